#pragma once

#include "game/model/displays/currency_display.h"

namespace game {

// A plus-amount that floats up from where it was earned. Its animation ends by calling Despawn.
class CurrencyAddDisplay : public CurrencyDisplay {
public:
    static Ref<CurrencyAddDisplay> Spawn(const CurrencyAmount& amount, const Ref<SceneObject>& parent,
                                         Vec3 localPosition);

    void DescribeMethods(Methods& m) override;

    void Despawn();

protected:
    Color GetTextColor(const CurrencyDefinition& definition) const override { return definition.BackgroundColor(); }
};

}  // namespace game

/*
 * Borrows a label from the shared pool, places it under the given parent, fills in the amount, and
 * later hands it back to the same pool.
 */
#include "game/hud/displays/currency_add_display.h"

#include "engine/core/fields.h"
#include "engine/core/methods.h"
#include "game/world/pools/pools.h"

namespace game {

REGISTER_TYPE(CurrencyAddDisplay);

Ref<CurrencyAddDisplay> CurrencyAddDisplay::Spawn(const CurrencyAmount& amount, const Ref<SceneObject>& parent,
                                                  Vec3 localPosition) {
    Pool& pool = Pools::CurrencyAddDisplays();
    // Spawns the pool's first template, which must carry a CurrencyAddDisplay, as the result is
    // used unchecked.
    const Ref<CurrencyAddDisplay> display =
        pool.Spawn(pool.FirstTemplate(), parent)->GetComponent<CurrencyAddDisplay>();
    display->GetTransform().SetLocalPosition(localPosition);
    display->SetCurrency(amount);
    return display;
}

void CurrencyAddDisplay::DescribeMethods(Methods& m) {
    // The animation reaches Despawn through this name.
    m("Despawn", this, &CurrencyAddDisplay::Despawn);
}

void CurrencyAddDisplay::Despawn() {
    Pools::CurrencyAddDisplays().Despawn(Object());
}

}  // namespace game

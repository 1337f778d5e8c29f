#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "game/model/modes/game_mode_definition.h"
#include "game/prelude.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// Fades a group out while any of the bar's items of the given currencies is on screen or on its way in or out, and
// back once they are all hidden: for what shares its place with items that the bar brings in only now and then, such
// as the coins while a gain flies to them. The fade out is over before an item starts to show; the group comes back
// only once the items have stayed away a moment, so that gains landing in quick batches do not make it blink.
class GivesWayToCurrencyItems : public Component {
public:
    void Describe(Fields& f) override;

    bool IsGivingWay() const { return _givingWay; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool AnyItemShown() const;
    void GiveWay(bool giveWay, float seconds);

    std::vector<GameModeCurrencyID> _currencies;
    // Unless set, the one on this object.
    Ref<CanvasGroup> _group;
    float _fadeOutDuration = 0.12f;
    float _fadeInDuration = 0.25f;
    // In unscaled seconds.
    float _returnDelay = 0.6f;
    double _itemsGoneSince = -1;
    bool _givingWay = false;
    Tween _fade;
};

}  // namespace game

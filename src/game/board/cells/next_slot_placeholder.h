#pragma once

#include "game/board/cells/fading_special_slot.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class Economy;

// At the root of a mode's look for the placeholder.
class NextSlotPlaceholderVisual : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Text> UnlockLevel;
};

// The locked cell behind the others, which tells the player level that brings the next one.
class NextSlotPlaceholder : public AFadingSpecialSlot {
public:
    int Priority() const override { return -100; }

private:
    float FadeSeconds() const override { return 2; }
    void OnCreated() override;
    void UpdateState();
    void OnGameModeChanged();
    void OnGameModeStartChanging();
    void OnPlayerLevelReached() { FadeVisible(false); }
    void StopListeningToEconomy();

    Ref<Economy> _economy;
};

}  // namespace game

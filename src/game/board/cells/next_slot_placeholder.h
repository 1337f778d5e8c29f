#pragma once

#include "framework/view/views/parent_view_behaviour.h"
#include "game/board/cells/special_slot.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class Economy;
class SlotManager;
class TemplateSwitcher;

// At the root of a mode's look for the placeholder.
class NextSlotPlaceholderVisual : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Text> UnlockLevel;
};

// The locked cell behind the others, which tells the player level that brings the next one.
class NextSlotPlaceholder : public ParentViewBehaviour, public ISpecialSlot {
public:
    void Describe(Fields& f) override;

    Transform& SlotTransform() const override { return GetTransform(); }
    int Priority() const override { return -100; }
    void SetVisible(bool visible) override;
    Tween FadeVisible(bool visible) override;

private:
    void OnCreated() override;
    void UpdateState();
    void SetActive(bool registered);
    void OnGameModeChanged();
    void OnGameModeStartChanging();
    void OnPlayerLevelReached() { FadeVisible(false); }
    void StopListeningToEconomy();

    Ref<CanvasGroup> _canvasGroup;
    Ref<TemplateSwitcher> _visualSwitcher;
    Ref<Economy> _economy;
};

}  // namespace game

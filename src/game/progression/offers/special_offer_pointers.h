#pragma once

#include "framework/view/views/parent_view_behaviour.h"
#include "game/board/cells/special_slot.h"
#include "game/model/events/game_events.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace framework {
enum class TimerState;
}

namespace game {

// What points the player to the running offer in the main mode, with its time left; a tap opens it. It is there
// exactly while the offer runs in the main mode, and goes as soon as the offer ends.
class ASpecialOfferPointer : public ParentViewBehaviour {
public:
    void Describe(Fields& f) override;

    void OnShowView(BaseParentViewBehaviour* parent) override;
    void OnHideView(BaseParentViewBehaviour* parent) override;

protected:
    virtual void SetPresent(bool present) = 0;
    virtual SpecialOfferSource Source() const = 0;

    void OnShow() override;
    void OnHide() override;

    void UpdateShowState();
    void Withdraw() { SetPresent(false); }
    void OnTimerStateChange(TimerState newState);
    void OnTimeChange(double seconds);
    void OnClicked();

    Ref<Button> OfferButton;
    Ref<Text> TimeText;
};

// The icon on the right of the HUD.
class SpecialOfferButton : public ASpecialOfferPointer {
protected:
    void SetPresent(bool present) override { Object().SetActive(present); }
    SpecialOfferSource Source() const override { return SpecialOfferSource::IconOnRight; }
};

// The cell after the board's cells, with the discount.
class SpecialOfferSlot : public ASpecialOfferPointer, public ISpecialSlot {
public:
    void Describe(Fields& f) override;

    int Priority() const override { return 100; }
    Transform& SlotTransform() const override { return GetTransform(); }
    void SetVisible(bool visible) override;
    Tween FadeVisible(bool visible) override;

protected:
    void SetPresent(bool present) override;
    SpecialOfferSource Source() const override { return SpecialOfferSource::InSlot; }

private:
    Ref<CanvasGroup> _canvasGroup;
    Ref<Text> _percentageText;
    bool _isRegistered = false;
};

}  // namespace game

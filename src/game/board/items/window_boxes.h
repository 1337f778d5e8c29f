#pragma once

#include "game/board/items/box_controller.h"

namespace framework {
struct WindowReturnData;
}

namespace game {

// Base of the boxes that hold no unit, and open a window when they are tapped.
template <class TDataSO, int Quality>
class AWindowBoxController : public ABaseBoxController<TDataSO> {
public:
    int GetBoxQuality(const TDataSO&) const override { return Quality; }
    bool IsCurrentlyDraggable() const override { return true; }
    bool IsCurrentlyClickable() const override { return true; }
    bool CanCurrentlyReceiveDragEvents() const override { return false; }
};

inline constexpr int GoldenBoxesForRating = 5;

// Asks the player to rate the game, and turns into golden boxes if they do.
class RateBoxController : public AWindowBoxController<RateBoxSO, BoxQuality::RateApp> {
public:
    void OnClicked() override;

private:
    void OnWindowClosed(const WindowReturnData& data);
};

// Opens the offer of a promotion code.
class PromoCodeBoxController : public AWindowBoxController<PromoCodeBoxSO, BoxQuality::PromoCode> {
public:
    void Describe(Fields& f) override;
    void OnClicked() override;
    void OnSpawned() override;

private:
    Ref<Transform> _alertIcon;
};

}  // namespace game

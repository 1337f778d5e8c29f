/*
 * Answers taps on the two boxes that open a window instead of holding a unit. The rating box gets
 * control back when its window closes, and pays out and asks for its own removal there. The
 * promotion box only opens its window, and pops in its alert icon on spawning.
 */
#include "game/board/items/window_boxes.h"

#include "engine/anim/tween_shortcuts.h"
#include "engine/core/fields.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/items/unit_box_manager.h"
#include "game/model/economy/economy.h"
#include "game/model/root/tavrin_game.h"

namespace game {

REGISTER_TYPE(RateBoxController);
REGISTER_TYPE(PromoCodeBoxController);

namespace {

constexpr float AlertPopSeconds = 0.5f;

}  // namespace

void RateBoxController::OnClicked() {
    TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::RateApp, {}, {this, &RateBoxController::OnWindowClosed});
}

void RateBoxController::OnWindowClosed(const WindowReturnData& data) {
    // Closing the window without a result counts as a no: the box stays.
    if (!data.Result.ValueOr(false)) return;
    GetGameMode()->Economy()->SetRateAppFinished(true);
    // Queued rather than placed, so a full board only delays the reward.
    GetGameMode()->UnitBoxManager()->RequestGoldenBoxDelivery(GoldenBoxesForRating, true);
    SignalRequestRemove.Dispatch(*this);
}

void PromoCodeBoxController::Describe(Fields& f) {
    AWindowBoxController::Describe(f);
    f("AlertIcon", _alertIcon);
}

void PromoCodeBoxController::OnClicked() {
    TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::PromoCode);
}

void PromoCodeBoxController::OnSpawned() {
    AWindowBoxController::OnSpawned();
    if (!_alertIcon) return;
    _alertIcon->SetLocalScale(0);
    TweenScale(*_alertIcon, 1, AlertPopSeconds).SetEase(Ease::OutBack);
}

}  // namespace game

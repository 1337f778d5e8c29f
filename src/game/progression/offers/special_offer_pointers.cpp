/*
 * Shows and hides the two pointers to a running offer as the offer's timer and the game mode
 * change. Between OnShowView() and OnHideView() a pointer listens to both and passes the outcome
 * to SetPresent(), which the button answers by switching its object on or off and the slot by
 * joining or leaving the board. Between OnShow() and OnHide() it also follows the remaining time
 * and the taps. A tap asks the manager again before it opens the window.
 */
#include "game/progression/offers/special_offer_pointers.h"

#include <stdexcept>

#include "engine/core/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "framework/core/format/date_time_helper.h"
#include "framework/view/helpers/ui_helpers.h"
#include "game/board/cells/slot_manager.h"
#include "game/model/modes/game_mode.h"
#include "game/progression/offers/special_offers_manager.h"

namespace game {
namespace {

constexpr float FadeSeconds = 0.5f;

bool IsOfferShowing() {
    const Ref<SpecialOffersManager> offers = SpecialOffersManager::Instance();
    // A running timer is not enough: the pack that it names may be gone from the list, and then
    // GetActiveOffer() is null.
    return offers && offers->IsOfferTimerRunning() && offers->GetActiveOffer() && GameMode::IsMainModeCurrent();
}

}  // namespace

REGISTER_TYPE(SpecialOfferButton);
REGISTER_TYPE(SpecialOfferSlot);

void ASpecialOfferPointer::Describe(Fields& f) {
    ParentViewBehaviour::Describe(f);
    f.Required("OfferButton", OfferButton)("TimeText", TimeText);
}

void ASpecialOfferPointer::OnShowView(BaseParentViewBehaviour* parent) {
    ParentViewBehaviour::OnShowView(parent);
    UpdateShowState();
    if (const Ref<TimerController> timer = SpecialOffersManager::SpecialOfferTimerRef()) {
        timer->SignalOnTimerStateChange.Add(this, &ASpecialOfferPointer::OnTimerStateChange);
    }
    // A change of mode takes the pointer away first and judges it again once it is done.
    // SpecialOfferSlot leaves the board of GameMode::Current(), so it has to go before another
    // mode's board takes that place.
    GameMode::OnGameModeStartChanging.Add(this, &ASpecialOfferPointer::Withdraw);
    GameMode::OnGameModeChanged.Add(this, &ASpecialOfferPointer::UpdateShowState);
}

void ASpecialOfferPointer::OnHideView(BaseParentViewBehaviour* parent) {
    if (const Ref<TimerController> timer = SpecialOffersManager::SpecialOfferTimerRef()) {
        timer->SignalOnTimerStateChange.Remove(this, &ASpecialOfferPointer::OnTimerStateChange);
    }
    GameMode::OnGameModeStartChanging.Remove(this, &ASpecialOfferPointer::Withdraw);
    GameMode::OnGameModeChanged.Remove(this, &ASpecialOfferPointer::UpdateShowState);
    ParentViewBehaviour::OnHideView(parent);
}

void ASpecialOfferPointer::OnShow() {
    ParentViewBehaviour::OnShow();
    if (const Ref<TimerController> timer = SpecialOffersManager::SpecialOfferTimerRef()) {
        timer->SignalOnTimeChange.Add(this, &ASpecialOfferPointer::OnTimeChange);
        // Filled in at once, so that the text does not wait for the timer's next report.
        OnTimeChange(timer->GetRemainingTimeInSeconds());
    }
    OfferButton->OnClick.Add(this, &ASpecialOfferPointer::OnClicked);
}

void ASpecialOfferPointer::OnHide() {
    if (const Ref<TimerController> timer = SpecialOffersManager::SpecialOfferTimerRef()) {
        timer->SignalOnTimeChange.Remove(this, &ASpecialOfferPointer::OnTimeChange);
    }
    if (OfferButton) OfferButton->OnClick.Remove(this, &ASpecialOfferPointer::OnClicked);
    ParentViewBehaviour::OnHide();
}

void ASpecialOfferPointer::UpdateShowState() {
    SetPresent(IsOfferShowing());
}

void ASpecialOfferPointer::OnTimerStateChange(TimerState newState) {
    // An expiry hides the pointer whatever its cause, so it also goes while PauseTimer() holds the
    // offer for a purchase, and comes back with Running when ResumeTimer() starts the timer again.
    switch (newState) {
        case TimerState::Running: UpdateShowState(); return;
        case TimerState::Undefined:
        case TimerState::NotRunning:
        case TimerState::Expired: SetPresent(false); return;
    }
    throw std::out_of_range(fmt::format("newState: {}", static_cast<int>(newState)));
}

void ASpecialOfferPointer::OnTimeChange(double seconds) {
    if (TimeText) TimeText->SetText(DateTimeHelper::TimeToStringHighest2(std::max(seconds, 0.0)));
}

// Only a running offer is ever opened from here: one that has ended has taken this away with it.
void ASpecialOfferPointer::OnClicked() {
    const Ref<SpecialOffersManager> offers = SpecialOffersManager::Instance();
    const OfferPack pack = offers && offers->IsOfferTimerRunning() ? offers->GetActiveOffer() : nullptr;
    if (!pack) return SetPresent(false);
    SpecialOffersManager::OpenSpecialOfferWindow(Source(), pack);
}

void SpecialOfferSlot::Describe(Fields& f) {
    ASpecialOfferPointer::Describe(f);
    f.Required("CanvasGroup", _canvasGroup)("PercentageText", _percentageText);
}

void SpecialOfferSlot::SetVisible(bool visible) {
    framework::SetVisible(*_canvasGroup, visible);
}

Tween SpecialOfferSlot::FadeVisible(bool visible) {
    // A fade still under way would go on writing to the same canvas group as the new one.
    KillTweens(*_canvasGroup);
    return TweenVisible(*_canvasGroup, visible, FadeSeconds, Ease::InOutCubic);
}

void SpecialOfferSlot::SetPresent(bool present) {
    const Ref<GameMode> mode = GameMode::Current();
    const Ref<SlotManager> board = mode ? mode->SlotManager() : nullptr;
    if (!board) return;
    if (present) {
        // Only UpdateShowState() passes true, after IsOfferShowing() has found the manager, so the
        // instance needs no test here.
        const OfferPack pack = SpecialOffersManager::Instance()->GetActiveOffer();
        if (_percentageText && pack) _percentageText->SetText(fmt::format("-{}%", pack->Discount()));
        board->RegisterSpecialSlot(*this);
    } else if (_isRegistered) {
        board->UnregisterSpecialSlot(*this);
    } else {
        // The slot is not on the board, so it hides itself.
        SetVisible(false);
    }
    _isRegistered = present;
}

}  // namespace game

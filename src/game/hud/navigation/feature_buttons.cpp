/*
 * Drives two navigation buttons. The quests button hides itself on Awake and looks at the board
 * again at each mode change: it shows at once if quests are unlocked, or else waits for the
 * board's signal through _waitingFor, which is set only while that subscription lasts. The lucky
 * wheel button listens while it is shown and is lit as long as the daily ad counter is above 0.
 */
#include "game/hud/navigation/feature_buttons.h"

#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"
#include "game/progression/lucky_wheel/lucky_wheel.h"
#include "game/progression/quests/quests_manager.h"

namespace game {

REGISTER_TYPE(QuestsButtonActivator);
REGISTER_TYPE(LuckyWheelButton);

void QuestsButtonActivator::Describe(Fields& f) {
    f("Animator", Animator);
}

void QuestsButtonActivator::Awake() {
    Object().SetActive(false);
    GameMode::OnGameModeChanged.Add(this, &QuestsButtonActivator::OnModeChanged);
    // A mode that was initialised before this subscription may have sent its signal already, so
    // its state is read directly.
    if (GameMode::Current() && GameMode::Current()->IsInitialized()) OnModeChanged();
}

void QuestsButtonActivator::OnDestroy() {
    GameMode::OnGameModeChanged.Remove(this, &QuestsButtonActivator::OnModeChanged);
    if (_waitingFor) _waitingFor->SignalOnQuestboardChanged.Remove(this, &QuestsButtonActivator::OnBoardChanged);
    Component::OnDestroy();
}

void QuestsButtonActivator::OnModeChanged() {
    // The wait for the previous board ends first, or its signal could reveal the button in a mode
    // it doesn't belong to.
    if (_waitingFor) _waitingFor->SignalOnQuestboardChanged.Remove(this, &QuestsButtonActivator::OnBoardChanged);
    _waitingFor = nullptr;
    const Ref<QuestsManager> board = GameMode::Current() ? GameMode::Current()->QuestsManager() : nullptr;
    if (!QuestsManager::IsAllowedInCurrentGameMode() || !board) {
        Object().SetActive(false);
    } else if (board->IsQuestsUnlocked()) {
        // Quests that were unlocked before come without the animation, which is kept for the end
        // of a wait.
        Object().SetActive(true);
    } else {
        _waitingFor = board;
        board->SignalOnQuestboardChanged.Add(this, &QuestsButtonActivator::OnBoardChanged);
    }
}

void QuestsButtonActivator::OnBoardChanged() {
    // One signal ends the wait, so later changes of the board don't set the trigger again.
    _waitingFor->SignalOnQuestboardChanged.Remove(this, &QuestsButtonActivator::OnBoardChanged);
    _waitingFor = nullptr;
    Appear();
}

void QuestsButtonActivator::Appear() {
    Object().SetActive(true);
    if (Animator) Animator->SetTrigger("Show");
}

void LuckyWheelButton::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f.Required("Button", Button)("Highlights", Highlights)("HighlightAnimator", HighlightAnimator);
}

void LuckyWheelButton::OnShow() {
    AViewBehaviour::OnShow();
    Button->OnClick.Add(this, &LuckyWheelButton::OnClick);
    LuckyWheel::AdsPerDay().SignalOnValueChanged.Add(this, &LuckyWheelButton::Apply);
    // The signal reports only changes, so the present count is applied by hand.
    Apply();
}

void LuckyWheelButton::OnHide() {
    Button->OnClick.Remove(this, &LuckyWheelButton::OnClick);
    LuckyWheel::AdsPerDay().SignalOnValueChanged.Remove(this, &LuckyWheelButton::Apply);
    AViewBehaviour::OnHide();
}

void LuckyWheelButton::OnClick() {
    TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::LuckyWheel);
}

void LuckyWheelButton::Apply() {
    const bool lit = LuckyWheel::AdsPerDay().GetCurrentValue() > 0;
    for (const auto& highlight : Highlights) {
        if (highlight) highlight->SetActive(lit);
    }
    if (HighlightAnimator) HighlightAnimator->SetEnabled(lit);
}

}  // namespace game

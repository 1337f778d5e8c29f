/*
 * Runs the prestige panel: what a reset would bring, the covers that block it, and the reset
 * itself. SetInitialState redraws the panel from PrestigeSystemManager and is called on opening,
 * on changes of the cooldown timer and after a reset. The reset button leads through AskToReset
 * and a confirmation window to OnConfirmationClosed, where the progress is given up. Two pooled
 * lists of lines, one for the board and one for the info popup, are cleared before each refill.
 */
#include "game/windows/prestige/prestige_display_controller.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/scene/pool.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "framework/view/helpers/ui_helpers.h"
#include "framework/view/timers/timers_in_window.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/hud/hints/hint_messages_manager.h"
#include "game/model/displays/currency_display.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"
#include "game/progression/prestige/prestige_system_manager.h"
#include "game/windows/confirmation/confirmation_window_setup.h"
#include "game/windows/prestige/prestige_conversion_entry.h"
#include "game/world/pools/pools.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(PrestigeDisplayController);

namespace {

// The list of all levels reaches this far beyond the best unit ever, without naming those.
constexpr int UndiscoveredLevels = 3;
// Caps the list in ToggleAllLevels, however high the best level is.
constexpr int HighestListedLevel = 50;

// Dereferenced without a check, so the service must be registered before the panel is used.
PrestigeSystemManager& Prestige() {
    return *AGame::Service<PrestigeSystemManager>();
}

}  // namespace

void PrestigeDisplayController::Lines::Show(std::span<const RestartPrestigeRewardUnitAmountTuple> tuples,
                                            int anonymousCount) {
    // Clearing first returns the old lines to the pool and also restarts the count that the
    // anonymous check below relies on.
    Clear();
    const Ref<GameMode> mode = GameMode::Current();
    const Ref<SceneObject>& original = mode->GameModeSkin()->PrestigeConversionEntryTemplate;
    // A mode without a line template ends up with an empty list.
    if (!original) return;
    for (const auto& tuple : tuples) {
        const Ref<SceneObject> line = Pools::PrestigeSystemEntry().Spawn(original, Parent);
        const bool anonymous = std::ssize(Spawned) < anonymousCount;
        line->GetComponent<PrestigeResetConversionEntryDisplay>()->Initialize(mode, tuple, anonymous);
        Spawned.push_back(line);
    }
}

void PrestigeDisplayController::Lines::Clear() {
    for (const Ref<SceneObject>& line : Spawned) Pools::PrestigeSystemEntry().Despawn(*line);
    // Despawned lines belong to the pool again; keeping them here would despawn them a second time
    // on the next call.
    Spawned.clear();
}

void PrestigeDisplayController::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f.Required("CurrentTools", _currentToolsAmountDisplay).Required("Reward", _youWillReceiveCurrencyDisplay);
    f.Required("NothingToShow", _nothingToShowHereText).Required("ProgressDisplay", _progressDisplay);
    f.Required("BoardLines", _boardLines.Parent).Required("ResetButton", _resetProgressButton);
    f.Required("Confirmation", _confirmationWindowSetup)("ResetSound", _resetSound);
    f.Required("CooldownCover", _cooldownCoverCanvasGroup).Required("CooldownHintButton", _cooldownHintButton);
    f.Required("CooldownTimer", _resetCooldownTimerController);
    f.Required("LockCover", _lockCoverCanvasGroup).Required("LockHintButton", _lockHintButton);
    f.Required("InfoButton", _carRewardsInfoButton)("InfoCloseButtons", _carRewardsCloseButtons);
    f.Required("InfoPopup", _carRewardsInfoPopup).Required("InfoLines", _allLevelLines.Parent);
}

void PrestigeDisplayController::OnCreated() {
    using Self = PrestigeDisplayController;
    _resetProgressButton->OnClick.Add(this, &Self::AskToReset);
    _cooldownHintButton->OnClick.Add(this, &Self::RefuseForNow);
    _lockHintButton->OnClick.Add(this, &Self::RefuseForNow);
    _carRewardsInfoButton->OnClick.Add(this, &Self::ToggleAllLevels);
    for (const Ref<Button>& button : _carRewardsCloseButtons) button->OnClick.Add(this, &Self::HideAllLevels);
    // The cooldown's start and end both redraw the panel, so its cover comes and goes without the
    // panel being opened again.
    _resetCooldownTimerController->SignalOnTimerStateChange.Add(this, &Self::SetInitialState);
}

void PrestigeDisplayController::Initialize(PrestigeSource source) {
    _source = source;
    SetInitialState();
}

void PrestigeDisplayController::SetInitialState() {
    const bool ready = Prestige().IsReadyToPrestige();
    _progressDisplay->SetActive(!ready);
    SetVisible(*_lockCoverCanvasGroup, !ready);
    SetVisible(*_cooldownCoverCanvasGroup, Prestige().IsCooldownRunning());
    // Each redraw also closes the info popup and frees its lines.
    HideAllLevels();

    const double reward = Prestige().CalculateCompletePrestigeCurrencyWorth();
    const double tools = Currency::Instance()->GetCurrency(CurrencyID::TownTools);
    _currentToolsAmountDisplay->SetCurrency(CurrencyID::TownTools, tools);
    _youWillReceiveCurrencyDisplay->SetCurrency(CurrencyID::TownTools, reward);

    const auto& tuples = Prestige().LatestCalculatedPrestigeRewardUnitsAmoutsTuples();
    _nothingToShowHereText->SetActive(tuples.empty());
    _boardLines.Show(tuples);
}

// Shared by the buttons on both covers and by a reset that would bring nothing; the hint appears
// at the reset button in each case.
void PrestigeDisplayController::RefuseForNow() {
    HintMessagesManager::SpawnRefusal(HintMessagesManager::TryAgainLaterTerm(), *_resetProgressButton);
}

void PrestigeDisplayController::AskToReset() {
    // A reward of 0 or less is refused here, before the player is asked to confirm giving up
    // progress for nothing.
    if (Prestige().LatestCalculatedReward() <= 0) return RefuseForNow();
    TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::Confirmation, _confirmationWindowSetup,
                                              {this, &PrestigeDisplayController::OnConfirmationClosed});
}

void PrestigeDisplayController::OnConfirmationClosed(const WindowReturnData& answer) {
    // Worked out before the reset, which changes the progress it is calculated from. The event
    // below needs the earlier figure, and a cancelled dialog sends it too, marked with IsCancel.
    const double tools = Prestige().CalculateCompletePrestigeCurrencyWorth();
    // A window closed without an answer counts as a no.
    const bool confirmed = answer.Result.ValueOr(false);
    if (confirmed) {
        Sound::Play(_resetSound);
        const double cooldown = Prestige().PrestigeSystemSettings()->CooldownTimeBetweenPrestigeProgressResets();
        _resetCooldownTimerController->StartTimer(cooldown);
        Prestige().HandlePrestigeProgressReset();
        // Needed after the reset, since a redraw set off by starting the timer would still have
        // shown the old progress.
        SetInitialState();
    }
    TavrinGame::Trigger(
        EventPrestigeDialogResult{.Source = _source, .IsCancel = !confirmed, .TownToolsReceived = tools});
}

void PrestigeDisplayController::ToggleAllLevels() {
    if (_carRewardsInfoPopup->IsActiveInHierarchy()) return HideAllLevels();
    _carRewardsInfoPopup->SetActive(true);
    const int bestEver = GameMode::Current()->Economy()->LifetimeLastUnitLevelDiscovered();
    // Looks a few levels past the best one: a best level of 12 lists up to 15.
    const int highest = std::min(bestEver + UndiscoveredLevels, HighestListedLevel);
    _allLevelLines.Show(Prestige().GetAllPossibleRewardsResetTuplesToCertainLevel(highest), UndiscoveredLevels);
}

void PrestigeDisplayController::HideAllLevels() {
    // The lines go back to the pool on closing, and ToggleAllLevels builds them anew from the
    // current best level.
    _allLevelLines.Clear();
    _carRewardsInfoPopup->SetActive(false);
}

}  // namespace game

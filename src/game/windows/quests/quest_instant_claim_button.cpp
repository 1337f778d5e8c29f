/*
 * Offers the best claimable quest reward, multiplied, in exchange for watching a video. Refresh
 * picks the quest through ChooseBest and shows or hides the button; it runs when the mode is
 * linked, the button is shown or the quest board changes. While a video plays, _isVideoInProgress
 * holds Refresh back, so the choice stays put until OnVideoWatched claims it and looks for the
 * next one. The video and event listeners last from OnShow to OnHide, and the board's listener
 * from linking to unlinking.
 */
#include "game/windows/quests/quest_instant_claim_button.h"

#include "engine/core/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text/text.h"
#include "game/hud/alerts/alert_hint.h"
#include "game/hud/buttons/video_button.h"
#include "game/model/displays/currency_display.h"
#include "game/model/events/game_events.h"
#include "game/model/root/tavrin_game.h"
#include "game/progression/quests/quest.h"
#include "game/progression/quests/quest_definition.h"
#include "game/progression/quests/quests_manager.h"

namespace game {

REGISTER_TYPE(QuestInstantClaimButton);

namespace {

// Diamonds beat any other currency whatever the amounts, so 5 diamonds win over 1000 coins.
// Otherwise the larger amount wins, and on a tie the earlier quest stays. Two different currencies
// that are not diamonds are compared by amount alone.
bool IsBetter(const CurrencyAmount& reward, const std::optional<CurrencyAmount>& best) {
    if (!best) return true;
    const bool diamonds = reward.ID == CurrencyID::Diamonds;
    const bool bestDiamonds = best->ID == CurrencyID::Diamonds;
    if (diamonds) return !bestDiamonds || reward.Value > best->Value;
    return !bestDiamonds && reward.Value > best->Value;
}

}  // namespace

void QuestInstantClaimButton::Describe(Fields& f) {
    AAutoGameModeBehaviour::Describe(f);
    f.Required("CanvasGroup", _canvasGroup).Required("VideoButton", _videoButton);
    f.Required("RewardDisplay", _rewardDisplay)("Alert", _alert)("CountText", _countText);
    f("Multiplier", _multiplier);
}

std::shared_ptr<Quest> QuestInstantClaimButton::ChooseBest(const std::vector<std::shared_ptr<Quest>>& quests,
                                                           int& unclaimed) {
    unclaimed = 0;
    std::shared_ptr<Quest> best;
    std::optional<CurrencyAmount> bestReward;
    for (const auto& quest : quests) {
        // Quests whose reward may not be multiplied are left out of the choice and also of the
        // count on the button.
        if (!quest->IsClaimable() || quest->IsFinished() || !quest->Definition()->AllowMultiplyReward) continue;
        ++unclaimed;
        const CurrencyAmount reward = quest->GetCompletionReward();
        if (IsBetter(reward, bestReward)) {
            best = quest;
            bestReward = reward;
        }
    }
    return best;
}

void QuestInstantClaimButton::Awake() {
    AAutoGameModeBehaviour::Awake();
    SetVisible(false);
}

void QuestInstantClaimButton::OnGameModeLinked() {
    _board = GetGameMode()->QuestsManager();
    if (_board) _board->SignalOnQuestboardChanged.Add(this, &QuestInstantClaimButton::Refresh);
    Refresh();
}

void QuestInstantClaimButton::OnGameModeWillUnlink() {
    if (_board) _board->SignalOnQuestboardChanged.Remove(this, &QuestInstantClaimButton::Refresh);
    _board = nullptr;
    // With the quest dropped, a video that ends after the mode is unlinked finds nothing to claim
    // and just hides the button.
    _linkedQuest = nullptr;
    SetVisible(false);
}

void QuestInstantClaimButton::OnShow() {
    AAutoGameModeBehaviour::OnShow();
    TavrinGame::EventAggregator()->Register<EventQuestCompleted>(this, &QuestInstantClaimButton::OnQuestCompleted);
    _videoButton->SignalVideoStarted.Add(this, [this] { _isVideoInProgress = true; });
    _videoButton->SignalVideoCanceled.Add(this, [this] { _isVideoInProgress = false; });
    _videoButton->SignalVideoWatched.Add(this, &QuestInstantClaimButton::OnVideoWatched);
    Refresh();
}

void QuestInstantClaimButton::OnHide() {
    // The aggregator may no longer exist when the button is hidden, so it is checked here though
    // not in OnShow.
    if (const auto events = TavrinGame::EventAggregator()) {
        events->Unregister<EventQuestCompleted>(this, &QuestInstantClaimButton::OnQuestCompleted);
    }
    _videoButton->SignalVideoStarted.RemoveAll(this);
    _videoButton->SignalVideoCanceled.RemoveAll(this);
    _videoButton->SignalVideoWatched.RemoveAll(this);
    SetVisible(false);
    AAutoGameModeBehaviour::OnHide();
}

void QuestInstantClaimButton::Refresh() {
    // A better quest may turn up during the video, but the player must get the reward that was on
    // show when it started.
    if (_isVideoInProgress) return;
    _multiplier = QuestVideoMultiplier(_multiplier);
    int unclaimed = 0;
    const bool hasBoard = _board && _board->IsReady() && QuestsManager::IsAllowedInCurrentGameMode();
    _linkedQuest = hasBoard ? ChooseBest(_board->ActiveQuests(), unclaimed) : nullptr;
    if (_linkedQuest) {
        if (_countText) _countText->SetText(std::to_string(unclaimed));
        const CurrencyAmount reward = _linkedQuest->GetCompletionReward();
        // A reward of 50 with a multiplier of 2 shows as 100.
        _rewardDisplay->SetCurrency(reward.ID, reward.Value * _multiplier);
    }
    SetVisible(_linkedQuest != nullptr);
}

void QuestInstantClaimButton::SetVisible(bool visible) {
    // The button is hidden through its canvas group and not by deactivating the object. At zero
    // alpha it would still catch taps, so input is switched off too.
    _canvasGroup->Alpha = visible ? 1.0f : 0.0f;
    _canvasGroup->Interactable = visible;
    _canvasGroup->BlocksRaycasts = visible;
    if (_alert) SetBadgeActive(_alert, visible);
}

// What flies in is the doubled reward; the claim adds the prestige bonus on top.
void QuestInstantClaimButton::OnVideoWatched() {
    // The flag is cleared first, or the Refresh at the end would return without doing anything.
    _isVideoInProgress = false;
    if (!_linkedQuest) return SetVisible(false);
    // The quest moves to a local variable before the claim. If claiming changes the board, Refresh
    // may run in the middle and link another quest, and the rest of this method must still work
    // with the one that was watched for.
    const auto quest = std::exchange(_linkedQuest, nullptr);
    // The amount is worked out before the claim, so it matches what the button displayed.
    const CurrencyAmount shown = quest->GetCompletionReward() * _multiplier;
    quest->Claim(_multiplier, "instantQuestClaim");
    TavrinGame::Trigger(EventRewardCurrencyReceived{.CurrencyAmount = shown, .SpriteSize = SpriteSize::RewardMinor});
    Refresh();
}

}  // namespace game

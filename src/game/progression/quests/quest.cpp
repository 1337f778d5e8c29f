/*
 * Counts a definition's signals into a saved state until the quest is claimable, then pays its
 * reward once. Initialize hooks Increment to the signal, Increment calls Complete at the goal, and
 * either Claim or Cancel ends the quest. These two share _isFinished, so whichever comes first
 * shuts out the other. The events carry shared_from_this, so a quest must be owned by a
 * shared_ptr, as Create makes it.
 */
#include "game/progression/quests/quest.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "game/model/economy/economy.h"
#include "game/model/engagement/engagement_time_tracker.h"
#include "game/model/modes/game_mode.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"
#include "game/progression/quests/quest_definition.h"

namespace game {

int QuestVideoMultiplier(int fallback) {
    const std::optional<int> remote = RemoteConfigFetcher::GetValueNow<int>("quest_reward_video_multiplier");
    if (!remote) return fallback;
    if (*remote >= 1) return *remote;
    Log::Warning("quest_reward_video_multiplier must be 1 or more; kept {}", fallback);
    return fallback;
}

void QuestStateSO::Describe(Fields& f) {
    f("q", Kind)("val", Count)("new", IsNew)("rew", Reward)("t_rec", ReceivedAt)("t_com", CompletedAt);
}

Quest::Quest(std::shared_ptr<AQuestDefinition> definition, std::shared_ptr<QuestStateSO> state)
    : _definition(std::move(definition)), _state(std::move(state)) {}

std::shared_ptr<Quest> Quest::Create(std::shared_ptr<AQuestDefinition> definition) {
    auto state = std::make_shared<QuestStateSO>();
    state->Kind = definition->Name;
    state->ReceivedAt = Engagement::Time();
    return std::make_shared<Quest>(std::move(definition), std::move(state));
}

void Quest::SetCurrentCount(int count) {
    _state->Count = count;
    _state->Save();
}

int Quest::RequiredCount() const {
    return _definition->RequiredCount;
}

float Quest::CurrentProgress() const {
    return static_cast<float>(CurrentCount()) / static_cast<float>(RequiredCount());
}

void Quest::MarkSeen() {
    if (!_state->IsNew) return;
    _state->IsNew = false;
    _state->Save();
}

bool Quest::Initialize() {
    _definition->Initialize();
    // A restored quest that has already reached its goal needs no more signals and is not hooked.
    if (!IsClaimable()) _definition->IncrementSignal.Add(this, &Quest::Increment);
    if (_definition->IsValid()) return true;
    // Cancel also undoes the hook and the definition's set-up, so a caller that gets false holds a
    // finished quest.
    Cancel(QuestCancelSourceType::DefinitionNotValid);
    return false;
}

void Quest::Terminate() {
    _definition->IncrementSignal.Remove(this, &Quest::Increment);
    _definition->Terminate();
}

void Quest::Increment() {
    if (IsClaimable()) return;
    SetCurrentCount(CurrentCount() + 1);
    // Tested again after the count has risen, so Complete runs on the very step that reaches the
    // goal.
    if (IsClaimable()) Complete();
    SignalStateChanged.Dispatch();
}

void Quest::Complete() {
    // A completion time that is already there is kept.
    if (!_state->CompletedAt) {
        _state->CompletedAt = Engagement::Time();
        _state->Save();
    }
    _definition->IncrementSignal.Remove(this, &Quest::Increment);
    TavrinGame::Trigger(EventQuestCompleted{.Quest = shared_from_this()});
}

CurrencyAmount Quest::GetCompletionReward() {
    // Computed once and saved, so the amount shown to the player is the one paid later, even if
    // Compute would give another by then.
    if (!_state->Reward) {
        _state->Reward = _definition->CompletionReward.Compute();
        _state->Save();
    }
    return *_state->Reward;
}

void Quest::Claim(int multiplier, const std::string& source) {
    if (_isFinished || !IsClaimable()) return;
    // Set before the payment and the event, so that a listener calling Claim or Cancel again gets
    // nowhere.
    _isFinished = true;
    const CurrencyAmount reward = GetCompletionReward();
    const Ref<GameMode> mode = GameMode::Current();
    const float bonus = mode ? mode->Economy()->PrestigeQuestBonusUpgrade() : 0.0f;
    // Multipliers below 2 count as 1. With a multiplier of 2 and a bonus of 0.25 the factor is
    // 2.5, which turns a reward of 40 into 100.
    const float factor = static_cast<float>(multiplier >= 2 ? multiplier : 1) * (1 + bonus);
    Currency::Instance()->AddCurrency(reward.ID, reward.Value * factor, true);
    Terminate();
    TavrinGame::Trigger(EventQuestClaimed{.Quest = shared_from_this(), .Source = source, .IsDoubled = multiplier > 1});
}

void Quest::Cancel(QuestCancelSourceType source) {
    if (_isFinished) return;
    _isFinished = true;
    Terminate();
    TavrinGame::Trigger(EventQuestCanceled{.Quest = shared_from_this(), .QuestCancelSource = source});
}

}  // namespace game

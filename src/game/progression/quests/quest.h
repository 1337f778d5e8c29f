#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/described.h"
#include "engine/core/signal.h"
#include "game/model/wallet/currency_amount.h"
#include "game/progression/quests/quest_events.h"

namespace game {

class AQuestDefinition;

// What a video multiplies a quest's reward by: the remote key quest_reward_video_multiplier, if it says 1 or more.
int QuestVideoMultiplier(int fallback);

// The saved state of one quest on the board.
class QuestStateSO : public Described {
public:
    void Describe(Fields& f) override;

    // The kind's name; empty when the kind no longer exists.
    std::optional<std::string> Kind;
    int Count = 0;
    bool IsNew = true;
    // Fixed the first time that it is shown or claimed.
    std::optional<CurrencyAmount> Reward;
    // The player's engaged seconds when the quest was given, and when it was complete.
    std::optional<std::int64_t> ReceivedAt;
    std::optional<std::int64_t> CompletedAt;

    Signal<> SignalRequestSave;
    void Save() { SignalRequestSave.Dispatch(); }
};

// One task on the quest board: a kind and its saved state. A quest counts until it is claimable, and is claimed or
// cancelled once; after that both do nothing.
class Quest : public Tracked, public std::enable_shared_from_this<Quest> {
public:
    Quest(std::shared_ptr<AQuestDefinition> definition, std::shared_ptr<QuestStateSO> state);
    // A new quest of a kind, given now.
    static std::shared_ptr<Quest> Create(std::shared_ptr<AQuestDefinition> definition);

    const std::shared_ptr<AQuestDefinition>& Definition() const { return _definition; }
    const std::shared_ptr<QuestStateSO>& State() const { return _state; }

    int CurrentCount() const { return _state->Count; }
    void SetCurrentCount(int count);
    int RequiredCount() const;
    float CurrentProgress() const;
    bool IsClaimable() const { return CurrentCount() >= RequiredCount(); }
    bool IsNew() const { return _state->IsNew; }
    void MarkSeen();
    // Claimed or cancelled.
    bool IsFinished() const { return _isFinished; }

    // Dispatched after every counted step.
    Signal<> SignalStateChanged;

    // Switches the kind on and starts counting. False for a kind that cannot exist any more: the quest is then
    // cancelled.
    bool Initialize();
    // Stops counting; the quest stays as it was.
    void Terminate();

    // Fixes the reward the first time that it is asked for.
    CurrencyAmount GetCompletionReward();
    // Pays the reward, times the multiplier when that is 2 or more, and the prestige quest bonus. Nothing unless it is
    // claimable and has not been claimed or cancelled.
    void Claim(int multiplier, const std::string& source);
    void Cancel(QuestCancelSourceType source);

private:
    void Increment();
    void Complete();

    std::shared_ptr<AQuestDefinition> _definition;
    std::shared_ptr<QuestStateSO> _state;
    bool _isFinished = false;
};

}  // namespace game

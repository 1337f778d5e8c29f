#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "framework/core/events/event_aggregator.h"
#include "game/model/modes/game_mode_term_selector.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency_amount.h"

namespace game {

// How a quest's reward is worked out: a fixed amount, or what the track would earn in a few minutes.
struct CurrencyReward {
    bool IsTimeSkip = false;
    CurrencyAmount Amount{CurrencyID::Diamonds, 3};
    float SkipMinutes = 2;
    int RoundToLeadingDigits = 2;
    double MinValue = 900;

    void Describe(Fields& f);
    void Check() const;
    // Of the current mode; a time skip without a track is worth its minimum.
    CurrencyAmount Compute() const;
};

// One kind of quest: what it counts, when it may be given, and where it sends the player to make progress. Kinds are
// shared assets; one is switched on while a quest of its kind is on the board, and then dispatches IncrementSignal once
// for every happening that it counts.
class AQuestDefinition : public Described {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    // Names the kind in the save file, so it must be unique and must never change.
    std::string Name;
    GameModeTermSelector TitleTerm;
    // Given PARAM1, the required count.
    GameModeTermSelector DescTerm;
    int RequiredCount = 3;
    CurrencyReward CompletionReward;
    bool AllowMultiplyReward = true;
    Signal<> IncrementSignal;

    void Initialize();
    void Terminate();
    bool IsInitialized() const { return _isInitialized; }

    // May a quest of this kind be given now?
    virtual bool IsViable() const = 0;
    // Can this kind exist in the present game at all? A saved quest of a kind that cannot is cancelled.
    virtual bool IsValid() const { return true; }
    virtual bool HasRedirect() const = 0;
    // A watch-video button stands in for the claim button until the quest is complete.
    virtual bool HasWatchAdButton() const { return false; }
    virtual void Redirect() {}
    // Quests of such kinds stay on the board through a prestige.
    virtual bool IsPrestigeRelated() const { return false; }

protected:
    virtual void InitializeInternal() = 0;
    virtual void TerminateInternal() = 0;

private:
    bool _isInitialized = false;
};

// A kind that counts one game event.
template <Event T>
class AEventBasedQuestDefinition : public AQuestDefinition {
protected:
    void InitializeInternal() override {
        TavrinGame::EventAggregator()->Register<T>(this, &AEventBasedQuestDefinition::OnEventTriggered);
    }
    void TerminateInternal() override {
        if (const auto events = TavrinGame::EventAggregator()) {
            events->Unregister<T>(this, &AEventBasedQuestDefinition::OnEventTriggered);
        }
    }
    virtual void OnEventTriggered(const T& /*event*/) { IncrementSignal.Dispatch(); }
};

}  // namespace game

/*
 * Plays experience as a queue of bar animations, of which only the front one runs. AddXP splits
 * what arrives into one full bar per level gained and a last partial fill. Each full bar ends by
 * opening the pop-up, which halts the queue; when the pop-up is done, the level is paid, the bar
 * is emptied and the queue goes on. The shown level and experience run ahead of the animations, as
 * they change when these are queued.
 */
#include "game/hud/experience/player_progress_display.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/hud/experience/level_up_pop_up.h"
#include "game/hud/experience/level_up_reward_display.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"

namespace game {
namespace {

constexpr float WhiteFillSeconds = 0.3f;
constexpr float MainFillSeconds = 0.5f;
constexpr float SecondsBetweenFills = 0.6f;
constexpr float SecondsAfterLevelUp = 0.15f;

float ShareOfLevel(int xp, const Economy& economy) {
    // 30 of 120 gives 0.25. A requirement of 0 counts as 1, which avoids a division by zero.
    return static_cast<float>(xp) / static_cast<float>(std::max(economy.GetPlayerNextLevelXPRequirement(), 1));
}

// The economy takes a stored 1 for a record that has never tracked rewards, and then forgives whatever is owed. A game
// that the bar has followed from its first level stores this in its place, until level 2 has been paid.
constexpr int NoLevelPaidYet = -1;

int LastLevelPaid(GameMode& mode) {
    Economy& economy = *mode.Economy();
    if (economy.GetPlayerLevel() == 1) economy.SetLastPlayerLevelRewardedFor(NoLevelPaidYet);
    // Reads the stored value itself to recognise the marker. Level 1 then counts as paid, so a
    // player at level 3 is still owed 2 and 3.
    if (mode.SaveData()->Economy()->LastPlayerLevelRewardedFor() == NoLevelPaidYet) return 1;
    return economy.LastPlayerLevelRewardedFor();
}

}  // namespace

REGISTER_TYPE(PlayerProgressDisplay);

void PlayerProgressDisplay::Describe(Fields& f) {
    AGameModeBehaviour::Describe(f);
    f.Required("MainFill", MainFill).Required("WhiteFill", WhiteFill).Required("LevelText", LevelText);
    f.Required("LevelUpPopUp", LevelUpPopUp)("NextLevelText", NextLevelText);
}

void PlayerProgressDisplay::ShowLevel(int level) {
    LevelText->SetText(std::to_string(level));
    if (NextLevelText) NextLevelText->SetText(std::to_string(level + 1));
}

void PlayerProgressDisplay::Initialize() {
    const Economy& economy = *GetGameMode()->Economy();
    const int lastRewarded = LastLevelPaid(*GetGameMode());
    _shownLevel = economy.GetPlayerLevel();
    // The label starts at the last paid level, and PayLevel moves it up as each pop-up ends.
    ShowLevel(std::min(lastRewarded, _shownLevel));
    if (lastRewarded >= _shownLevel) {
        _shownXP = economy.PlayerLevelXP();
        SetFills(ShareOfLevel(_shownXP, economy));
        return;
    }
    SetFills(0);
    // Paid up to 3 and now at 5, the player sees levels 4 and 5 played in turn.
    for (int level = lastRewarded + 1; level <= _shownLevel; ++level) QueueLevelUp(level);
    _shownXP = 0;
    // The shown level already equals the economy's, so this queues no further level, just the
    // closing fill.
    AddXP(economy.PlayerLevelXP());
}

void PlayerProgressDisplay::ResetState() {
    for (const Sequence& animation : std::exchange(_animationQueue, {})) animation.Kill();
    // Or a pop-up that ends after the same mode has come back would pay for a level that is about to be played again.
    LevelUpPopUp->Cancel();
    _lastIsInterruptible = false;
    // A cancelled pop-up never reaches OnPopUpFinished, so the pause must be lifted here or the
    // queue would stay stuck.
    _isPaused = false;
    _shownLevel = 0;
    _shownXP = 0;
    SetFills(0);
}

void PlayerProgressDisplay::AddXP(int xp) {
    const Economy& economy = *GetGameMode()->Economy();
    _shownXP += xp;
    // Say levels 1 and 2 need 100 and 200, and the economy is at level 2: 80 shown plus 150 makes
    // 230, which queues level 2 and leaves 130. The economy's level is the ceiling, so the bar
    // never announces a level that has not been gained.
    while (_shownLevel < economy.GetPlayerLevel() && _shownXP >= economy.GetPlayerLevelXPRequirement(_shownLevel)) {
        _shownXP -= economy.GetPlayerLevelXPRequirement(_shownLevel);
        QueueLevelUp(++_shownLevel);
    }
    // Interruptible, so a stream of small gains replaces this fill instead of lining up behind it.
    Enqueue(FillTo(ShareOfLevel(_shownXP, economy), SecondsBetweenFills), true);
}

void PlayerProgressDisplay::SetFills(float amount) {
    MainFill->SetFillAmount(amount);
    WhiteFill->SetFillAmount(amount);
}

Sequence PlayerProgressDisplay::FillTo(float amount, float gapSeconds) {
    return TweenSequence(*this)
        .Append(TweenFill(*WhiteFill, amount, WhiteFillSeconds).SetEase(Ease::InQuad))
        .AppendInterval(gapSeconds)
        .Append(TweenFill(*MainFill, amount, MainFillSeconds).SetEase(Ease::InQuad));
}

void PlayerProgressDisplay::QueueLevelUp(int level) {
    const Action show{this, [this, level] { ShowNewLevel(level); }};
    // The callback pauses this sequence, so the final interval runs only after the pop-up has
    // ended and the level is paid.
    Enqueue(FillTo(1, 0).AppendCallback(show).AppendInterval(SecondsAfterLevelUp), false);
}

void PlayerProgressDisplay::ShowNewLevel(int level) {
    _isPaused = true;
    // The sequence calling this is the front one. Paused, it cannot complete and leave the queue,
    // while _isPaused keeps Enqueue from starting it again.
    _animationQueue.front().Pause();
    const LevelUpContext context{level, GetGameMode(), GetGameMode()->Definition()};
    LevelUpPopUp->Activate(context, {this, [this, context] { OnPopUpFinished(context); }});
}

void PlayerProgressDisplay::OnPopUpFinished(const LevelUpContext& context) {
    // If another mode is current by now, the level stays unpaid and unrecorded, and the next
    // Initialize in its own mode finds it owed.
    if (GameMode::Current()->Definition() == context.GameModeDefinition) PayLevel(context.Level);
    _isPaused = false;
    PlayFirst();
}

void PlayerProgressDisplay::PayLevel(int level) {
    const std::shared_ptr<Economy> economy = GetGameMode()->Economy();
    using enum LevelUpRewardType;
    // Only the rewards that have a currency are added here; CurrencyRoleOf gives Undefined for
    // others.
    for (const LevelUpRewardType type : {Coins, Diamonds, TownTools}) {
        const double amount = economy->GetRewardByLevel(level, type);
        if (amount > 0)
            Currency::Instance()->AddCurrency(GameMode::GetGameModeCurrency(CurrencyRoleOf(type)), amount, true);
    }
    // Recorded before the level is announced, so listeners find it already marked as paid. This
    // also replaces the NoLevelPaidYet marker.
    economy->SetLastPlayerLevelRewardedFor(level);
    economy->SignalOnPlayerLevelChanged.Dispatch(level);
    TavrinGame::Trigger(EventProfileLvlIncreased{.NewLevel = level});
    ShowLevel(level);
    // The next animation fills the bar for the new level from empty.
    SetFills(0);
}

void PlayerProgressDisplay::Enqueue(const Sequence& animation, bool interruptible) {
    // Only the last entry can be interruptible, so one flag is enough. It outlives the animation
    // it describes, hence the check for an empty queue.
    if (_lastIsInterruptible && !_animationQueue.empty()) {
        _animationQueue.back().Kill();
        _animationQueue.pop_back();
    }
    // Created paused, as only PlayFirst may start an animation, and only at the front.
    animation.Pause().OnComplete({this, &PlayerProgressDisplay::OnAnimationComplete});
    _animationQueue.push_back(animation);
    _lastIsInterruptible = interruptible;
    PlayFirst();
}

void PlayerProgressDisplay::OnAnimationComplete() {
    // Only the front animation plays, so the one that has completed is the one removed.
    _animationQueue.pop_front();
    PlayFirst();
}

void PlayerProgressDisplay::PlayFirst() {
    if (!_isPaused && !_animationQueue.empty()) _animationQueue.front().Play();
}

}  // namespace game

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/model/modes/game_mode_behaviour.h"
#include "game/model/wallet/currency_amount.h"

namespace framework {
class TimerController;
enum class TimerState;
}  // namespace framework

namespace game {

class SlotController;

BOOST_DEFINE_ENUM_CLASS(PromoCodeSubmitFailType, WrongCode, CodeAlreadyUsed)

// Puts a chest with a code in it on the main board at a few hours of the day, one at a time, and pays what its code
// gives. A chest that finds no free cell waits for the next merge.
class CodeChestManager : public AAutoGameModeBehaviour {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    // Every code is good for now: the window submits none.
    void CheckCode(const std::string& userInput, const std::function<void(const CurrencyAmount&)>& onSuccess,
                   const std::function<void(PromoCodeSubmitFailType)>& onFail) const;
    // Takes the chest off the board and pays its reward; nothing without a chest.
    void ClaimCode();

    const std::vector<int>& RefreshHours() const { return _refreshHours; }

    // Seconds from `now` to the next of the hours; the first of them tomorrow when today's have passed.
    static double SecondsToNextHour(const std::vector<int>& hours, DateTime now);

private:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnGameModeLinked() override;
    void OnGameModeWillUnlink() override;

    void OnTimerStateChange(TimerState state);
    void TryPlaceChest();
    bool PlaceChest();
    void WaitForRoom(bool waiting);
    void OnMerge();
    void RestartTimer();
    Ref<SlotController> FindChest() const;

    bool _registerAsService = true;
    Ref<TimerController> _refreshTimer;
    std::vector<int> _refreshHours = {8, 14, 18};
    int _showFromCarLvl = 8;
    CurrencyAmount _currentReward = {CurrencyID::Diamonds, 5};
    // A chest is due and waits for a free cell; until then every merge tries again.
    bool _isSpawnPending = false;
};

}  // namespace game

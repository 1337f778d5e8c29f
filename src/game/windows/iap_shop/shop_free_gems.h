#pragma once

#include "framework/view/timers/timers_in_window.h"
#include "framework/view/windows/window_controller.h"
#include "game/model/root/mutual_exclusion_group.h"
#include "game/windows/rewards/multiply_reward.h"

namespace engine {
class Button;
}

namespace game {

class CurrencyController;
class CurrencyDisplay;

// How many diamonds are given away, and how often. The remote key shop_free_gems replaces it.
struct ShopFreeGemsConfig {
    void Describe(Fields& f);
    void CheckRemote() const;

    // Before the prestige bonus.
    int Amount = 3;
    float IntervalHrs = 8;
    // The unit level from which the main mode shows the badge.
    int MinUnitLvl = 9;
    // From 2 up, a video is offered for that many times the amount.
    int Multiplier = 0;
};

// The shop's card that gives a few diamonds once in every interval.
class ShopFreeGems : public AViewBehaviour {
public:
    static inline const std::string TimerID = "shop_free_gems";

    void Describe(Fields& f) override;
    void Check() const override;

private:
    void OnShow() override;
    void OnHide() override;

    CurrencyAmount Reward() const;
    bool IsWaiting() const { return _timerController->State() == TimerState::Running; }
    void Redraw();
    void OnClaimClicked();
    void OnFakeClaimClicked();
    void OnMultiplyWindowClosed(const WindowReturnData& data);
    void Claim(const CurrencyAmount& amount, std::optional<bool> adWatched);

    ShopFreeGemsConfig _config;
    MultiplyRewardPreset _multiplyReward;
    Ref<CurrencyDisplay> _amountDisplay;
    Ref<TimerControllerInWindow> _timerController;
    Ref<Button> _claimButton;
    // Stands in for the other during the wait.
    Ref<Button> _fakeClaimButton;
};

// Puts a badge on the currency bar's diamonds while free ones are waiting in the closed shop.
class ShopFreeGemsNotificationActivator : public Component, public IMutuallyExclusiveInstance {
public:
    void Describe(Fields& f) override;
    void Refresh();

    bool IsActiveMutex() const override;
    void SetActiveMutex(bool active) override;
    int GetPriorityForMutex() const override { return -5; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine KeepFresh();
    bool IsWanted() const;
    void SetWanted(bool wanted);

    ShopFreeGemsConfig _config;
    Ref<CurrencyController> _currencyController;
    Ref<SceneObject> _hintObject;
    bool _isMutexRegistered = false;
    RoutineHandle _refreshing;
};

}  // namespace game

/*
 * Gives out free diamonds on a timer and marks the currency bar when a gift can be had. The shop
 * card adds the diamonds and starts the timer, either at once or after the multiply window returns
 * a result. The badge component never talks to the card: the two meet in the timer named by
 * ShopFreeGems::TimerID, which the card starts and the badge looks up. Each keeps its own copy of
 * the config and asks for the remote values when it is shown or enabled.
 */
#include "game/windows/iap_shop/shop_free_gems.h"

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "framework/core/timers/timer_manager.h"
#include "framework/view/helpers/ui_helpers.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/hud/currencies/currency_controller.h"
#include "game/hud/hints/hint_messages_manager.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"

namespace game {
namespace {

// A change of timer, window, level or mode can take about this long to reach the badge; a change
// of the bar's currency calls Refresh directly.
constexpr float BadgeRefreshSeconds = 0.5f;

// `config` is a member of `owner`.
void AskForRemoteConfig(Component* owner, ShopFreeGemsConfig& config) {
    RemoteConfigFetcher::GetValue("shop_free_gems", {owner, [&config](const RemoteConfigValue& value) {
                                                         // An answer without a value leaves the config as it
                                                         // was, so the values set in the scene or the
                                                         // defaults stay in force.
                                                         if (value.HasValue())
                                                             config = value.TypedValue<ShopFreeGemsConfig>();
                                                     }});
}

}  // namespace

REGISTER_TYPE(ShopFreeGems);
REGISTER_TYPE(ShopFreeGemsNotificationActivator);

void ShopFreeGemsConfig::Describe(Fields& f) {
    f("amount", Amount)("interval_hrs", IntervalHrs)("min_lvl", MinUnitLvl)("multiplier", Multiplier);
}

void ShopFreeGemsConfig::CheckRemote() const {
    RequireAmounts(Amount, IntervalHrs);
}

void ShopFreeGems::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f("Config", _config)("MultiplyRewardContext", _multiplyReward);
    f.Required("AmountDisplay", _amountDisplay).Required("TimerController", _timerController);
    f.Required("ClaimButton", _claimButton)("FakeClaimButton", _fakeClaimButton);
}

void ShopFreeGems::Check() const {
    // The card reaches the timer through its controller, the badge through TimerManager by the
    // constant. With two different names the badge would stay up during the wait.
    Require(_timerController->TimerID() == TimerID, "the badge looks for the timer shop_free_gems");
}

void ShopFreeGems::OnShow() {
    AskForRemoteConfig(this, _config);
    _timerController->SignalOnTimerStateChange.Add(this, &ShopFreeGems::Redraw);
    _claimButton->OnClick.Add(this, &ShopFreeGems::OnClaimClicked);
    if (_fakeClaimButton) _fakeClaimButton->OnClick.Add(this, &ShopFreeGems::OnFakeClaimClicked);
    // The signal reports changes, so the state at the moment of showing has to be drawn by hand.
    Redraw();
}

void ShopFreeGems::OnHide() {
    _timerController->SignalOnTimerStateChange.RemoveAll(this);
    _claimButton->OnClick.RemoveAll(this);
    if (_fakeClaimButton) _fakeClaimButton->OnClick.RemoveAll(this);
}

CurrencyAmount ShopFreeGems::Reward() const {
    const float bonus = GameMode::Current()->Economy()->PrestigeFreeDiamondsBonusAmountUpgrade();
    // With the default Amount of 3 and a prestige bonus that rounds to 2, the reward is 5
    // diamonds.
    return {CurrencyID::Diamonds, RoundToEven(bonus) + _config.Amount};
}

void ShopFreeGems::Redraw() {
    _amountDisplay->SetCurrency(Reward());
    _claimButton->Object().SetActive(!IsWaiting());
}

void ShopFreeGems::OnClaimClicked() {
    // Asked again at the click, because the button is as fresh as the last Redraw.
    if (IsWaiting()) return;
    // The default Multiplier of 0 goes this way: no video is offered, and the empty optional tells
    // the event so, as distinct from a video that was declined.
    if (_config.Multiplier < 2) return Claim(Reward(), std::nullopt);

    _multiplyReward.Multiplier = _config.Multiplier;
    TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::MultiplyReward, _multiplyReward.GetContextInstance(Reward()),
                                              {this, &ShopFreeGems::OnMultiplyWindowClosed});
}

void ShopFreeGems::OnFakeClaimClicked() {
    HintMessagesManager::SpawnRefusal(HintMessagesManager::TryAgainLaterTerm(), *_fakeClaimButton);
}

void ShopFreeGems::OnMultiplyWindowClosed(const WindowReturnData& data) {
    const auto* result = data.Result.Find<MultiplyRewardResult>();
    // Closing the window without a result pays nothing and starts no timer, so the gift can still
    // be claimed.
    if (!result) return TavrinGame::Trigger(EventFreeGemsClaimResult{.IsCancel = true});
    Claim(result->Multiplied ? result->MultipliedRewardAmount : result->BaseRewardAmount, result->Multiplied);
}

void ShopFreeGems::Claim(const CurrencyAmount& amount, std::optional<bool> adWatched) {
    Currency::Instance()->AddCurrency(amount, GetCanvasPosition(_amountDisplay->GetTransform()), true);
    // The interval is in hours and the timer takes seconds: 8 hours become 28800.
    _timerController->StartTimer(_config.IntervalHrs * 60 * 60);
    TavrinGame::Trigger(EventFreeGemsClaimResult{.Gems = amount.Value, .AdWatched = adWatched});
}

void ShopFreeGemsNotificationActivator::Describe(Fields& f) {
    f("Config", _config).Required("CurrencyController", _currencyController).Required("HintObject", _hintObject);
}

bool ShopFreeGemsNotificationActivator::IsActiveMutex() const {
    return _hintObject && _hintObject->IsActiveSelf();
}

void ShopFreeGemsNotificationActivator::SetActiveMutex(bool active) {
    if (_hintObject) _hintObject->SetActive(active);
}

void ShopFreeGemsNotificationActivator::OnEnable() {
    AskForRemoteConfig(this, _config);
    _currencyController->SignalOnCurrencyIDChanged.Add(this, &ShopFreeGemsNotificationActivator::Refresh);
    _refreshing = StartRoutine(KeepFresh());
}

void ShopFreeGemsNotificationActivator::OnDisable() {
    // Leaves the mutex group, or hides the hint if it was not registered, so that a disabled badge
    // does not hold its place among the hints.
    SetWanted(false);
    _refreshing.Stop();
    if (_currencyController) _currencyController->SignalOnCurrencyIDChanged.RemoveAll(this);
}

// The diamonds stay in the bar for hours, while the timer, the shop, the level and the mode all change.
Routine ShopFreeGemsNotificationActivator::KeepFresh() {
    while (true) {
        Refresh();
        co_await RealSeconds(BadgeRefreshSeconds);
    }
}

void ShopFreeGemsNotificationActivator::Refresh() {
    SetWanted(IsWanted());
}

bool ShopFreeGemsNotificationActivator::IsWanted() const {
    const Ref<GameMode> mode = GameMode::Current();
    // The mode is tested for null here because the last line of the method reads its economy.
    if (_currencyController->GetCurrencyID() != GameModeCurrencyID::Rare || !mode || !mode->IsInitialized())
        return false;
    if (TimerManager::Active()->IsTimerRunning(ShopFreeGems::TimerID)) return false;
    if (TavrinGame::WindowMgr()->IsWindowOpened(WindowID::IAPShop)) return false;
    // The level limit holds in the main mode alone; in another mode the badge passes at any level.
    return !GameMode::IsMainModeCurrent() || mode->Economy()->LifetimeLastUnitLevelDiscovered() >= _config.MinUnitLvl;
}

void ShopFreeGemsNotificationActivator::SetWanted(bool wanted) {
    const Ref<MutualExclusionGroup> group = TavrinGame::HintMutexGroup();
    // Registers or unregisters on a change alone, and then leaves it to the group to show the
    // hint. Without a group the flag keeps its value, so a later Refresh tries again.
    if (group && wanted != _isMutexRegistered) {
        _isMutexRegistered = wanted;
        wanted ? group->RegisterView(*this) : group->UnregisterView(*this);
    } else if (!wanted) {
        SetActiveMutex(false);
    }
}

}  // namespace game

#include "game/board/track/offline_earnings.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/per_run.h"
#include "framework/core/timers/timer_manager.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/track/earning_area.h"
#include "game/board/track/track_events.h"
#include "game/hud/windows/window_contexts.h"
#include "game/hud/windows/window_extensions.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"

namespace game {

REGISTER_TYPE(OfflineEarnings);

namespace {

// Less than this is not worth a window, and neither is anything to a player who has never merged.
constexpr double MinAmountForWindow = 100;
constexpr int MinUnitLevelForWindow = 2;
// A claim waits for the window to be out of the way, and then flies in as several bursts.
constexpr float ClaimDelay = 0.3f;
constexpr int ClaimParts = 3;

struct SettingsInForce {
    OfflineEarningsSettings Values{.BaseMultiplier = 1, .VideoMultiplier = 2, .DiamondMultiplier = 3, .DiamondCost = 3};
};
PerRun<SettingsInForce> settings;

// A clock that has been set back gives 0.
double SecondsAway(GameMode& mode) {
    const TimeSpan away = TimerManager::Active()->GetCurrentDateTime() - mode.SaveData()->Earnings()->StartOffline();
    return std::max(away.TotalSeconds(), 0.0);
}

int MultiplierOf(OfflineEarningsResult choice) {
    switch (choice) {
        case OfflineEarningsResult::DoubledForVideo: return OfflineEarnings::Settings().VideoMultiplier;
        case OfflineEarningsResult::TripledForDiamonds: return OfflineEarnings::Settings().DiamondMultiplier;
        default: return 1;
    }
}

}  // namespace

void OfflineEarningsSettings::Describe(Fields& f) {
    f("BaseMultiplier", BaseMultiplier)("VideoMultiplier", VideoMultiplier);
    f("DiamondMultiplier", DiamondMultiplier)("DiamondCost", DiamondCost);
}

void OfflineEarningsSettings::CheckRemote() const {
    RequireAmounts(BaseMultiplier, VideoMultiplier, DiamondMultiplier, DiamondCost);
}

OfflineEarningsSettings& OfflineEarnings::Settings() {
    return settings->Values;
}

bool OfflineEarnings::IsEligible() {
    const Ref<GameMode> mode = GameMode::Current();
    return mode && TimerManager::Active() && SecondsAway(*mode) >= mode->Economy()->OfflineEarningsRewardThreshold();
}

double OfflineEarnings::Evaluate(GameMode& gameMode, double totalSeconds) {
    const double seconds = gameMode.Economy()->GetOfflineEarningsSimulatedSeconds(totalSeconds);
    const double rate = gameMode.EarningArea()->GetEarningsPerSec(false);
    return rate * (seconds * Settings().BaseMultiplier) * GetOfflineEarningsMultiplier(gameMode);
}

float OfflineEarnings::GetOfflineEarningsMultiplier(GameMode& gameMode) {
    const auto economy = gameMode.Economy();
    const auto workshopBonus = static_cast<float>(economy->GetUpgradeValue(WorkshopUpgradeType::Earnings));
    return 1 + workshopBonus + std::max(economy->PrestigeOfflineEarningsMaxHourlyBonusUpgrade(), 0.0f);
}

void OfflineEarnings::Awake() {
    AGameModeBehaviour::Awake();
    RemoteConfigFetcher::Override("offline_earnings_settings", this, Settings());
}

// The root's signals come whichever screen is showing, and after the timers have caught up with the clock.
void OfflineEarnings::Initialize() {
    TavrinGame::Instance()->SignalOnAppPause.Add(this, &OfflineEarnings::OnAppPause);
    TavrinGame::Instance()->SignalOnAppQuit.Add(this, &OfflineEarnings::Leave);
    ComputeOfflineEarnings();
}

void OfflineEarnings::ResetState() {
    Leave();
    TavrinGame::Instance()->SignalOnAppPause.RemoveAll(this);
    TavrinGame::Instance()->SignalOnAppQuit.RemoveAll(this);
}

// While the mode is played, the moment of leaving follows the clock, so that a session that ends without notice (a
// kill, a crash, a power cut) is paid as time away only from its last second or so on, like the wallet it goes with.
void OfflineEarnings::Update() {
    if (_isAway || !GetGameMode() || !TimerManager::Active()) return;
    const auto record = GetGameMode()->SaveData()->Earnings();
    record->SetStartOffline(TimerManager::Active()->GetCurrentDateTime(), DirtyFlag::WithinOneSecond);
}

void OfflineEarnings::OnAppPause(bool paused) {
    if (paused) {
        Leave();
    } else {
        ComputeOfflineEarnings();
    }
}

// A game that is closed after hours in the background was left when it went there.
void OfflineEarnings::Leave() {
    if (!std::exchange(_isAway, true)) StoreLeavingTime();
}

void OfflineEarnings::StoreLeavingTime() {
    if (!GetGameMode() || !TimerManager::Active()) return;
    const auto record = GetGameMode()->SaveData()->Earnings();
    record->SetStartOffline(TimerManager::Active()->GetCurrentDateTime());
    record->Save();
}

void OfflineEarnings::ComputeOfflineEarnings() {
    GameMode& mode = *GetGameMode();
    const double totalSeconds = SecondsAway(mode);
    _isAway = false;
    // With what is paid for it, at the end of this frame: the time away is paid once.
    mode.SaveData()->Earnings()->SetStartOffline(TimerManager::Active()->GetCurrentDateTime(), DirtyFlag::OnEndOfFrame);

    const auto economy = mode.Economy();
    if (totalSeconds >= economy->OfflineEarningsRewardThreshold()) {
        const double amount = Evaluate(mode, totalSeconds);
        if (amount > MinAmountForWindow && economy->LifetimeLastUnitLevelDiscovered() >= MinUnitLevelForWindow) {
            return OpenOfflineEarningsWindow({mode.PrimaryCurrency(), amount}, totalSeconds);
        }
    }
    const double plainAmount = totalSeconds * mode.EarningArea()->GetEarningsPerSec(true);
    Currency::Instance()->AddCurrency(mode.PrimaryCurrency(), plainAmount, Currency::NoFlyIn);
    Currency::Instance()->Save(DirtyFlag::OnEndOfFrame);
}

void OfflineEarnings::OpenOfflineEarningsWindow(CurrencyAmount amount, double totalSeconds) {
    const auto onClosed = [this, amount, totalSeconds](const WindowReturnData& data) {
        Claim(data.Result.ValueOr(OfflineEarningsResult::ClaimedBaseValue), amount, totalSeconds);
    };
    const OfflineEarningsContext context{.Amount = amount, .GameMode = GetGameMode()};
    TavrinGame::WindowExt()->EnqueuePopUp(WindowID::OfflineEarnings, context, {this, onClosed});
}

void OfflineEarnings::Claim(OfflineEarningsResult choice, CurrencyAmount base, double totalSeconds) {
    const int multiplier = MultiplierOf(choice);
    const CurrencyAmount amount = base * multiplier;
    const bool adWatched = choice == OfflineEarningsResult::DoubledForVideo;

    const auto payAfterwards = [this, amount](const WindowReturnData&) { Pay(amount); };
    const bool isBeingShown =
        adWatched && TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::ClaimCurrency, amount, {this, payAfterwards});
    if (!isBeingShown) Pay(amount);

    TavrinGame::Trigger(EventOfflineEarningsClaimed{.AdWatched = adWatched,
                                                    .RewardMultiplier = static_cast<float>(multiplier),
                                                    .OfflineDurationSeconds = totalSeconds});
}

// On the root, so that the claim is not lost if the main screen is put away meanwhile.
void OfflineEarnings::Pay(CurrencyAmount amount) {
    TavrinGame::Instance()->StartRoutine(PayRoutine(amount));
}

Routine OfflineEarnings::PayRoutine(CurrencyAmount amount) {
    co_await Seconds(ClaimDelay);
    for (int part = 0; part < ClaimParts; ++part) {
        Currency::Instance()->AddCurrency(amount.ID, amount.Value / ClaimParts, true);
    }
    OnOfflineEarningsClaimed.Dispatch(amount.Value);
}

}  // namespace game

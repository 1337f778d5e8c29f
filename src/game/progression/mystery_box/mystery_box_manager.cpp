/*
 * Draws and pays the rewards of a chain of sub-boxes, and pays the final bundle, for which a
 * completed chain gives a key. The reward of the next sub-box is drawn in advance and kept in the
 * app data. ClaimVideoBoxReward pays that record, moves the index on and draws the following one.
 * ClaimMysteryBox draws nothing but goes through the whole bundle. Both turn the entries of the
 * same reward tables into amounts, which may come from the built-in configuration or a remote one.
 */
#include "game/progression/mystery_box/mystery_box_manager.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/core/math/math_helper.h"
#include "game/board/items/unit_box_manager.h"
#include "game/board/track/boosts/speed_multiplier.h"
#include "game/board/track/earning_area.h"
#include "game/board/track/track_events.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"
#include "game/progression/prestige/prestige_system_manager.h"
#include "game/progression/rewards/rewards.h"
#include "game/progression/towns/town_manager.h"

namespace game {

REGISTER_TYPE(MysteryBoxManager);

namespace {

constexpr int TimeSkipLeadingDigits = 2;

int Whole(float value) {
    return SaturatingCast(static_cast<double>(value));
}

// From 0 to 1, both ends included.
float DrawThreshold() {
    // The shift keeps the top 24 bits of a 64-bit draw, as many as a float holds exactly. The
    // largest, 16777215, is divided by itself and gives exactly 1.
    return static_cast<float>(Random::Shared().Next() >> 40) / static_cast<float>((1 << 24) - 1);
}

}  // namespace

void MysteryBoxManager::Describe(Fields& f) {
    AServiceManager::Describe(f);
    f.Required("Rewards", _mysteryBoxSystemRewardsObject);
    f("OverrideDefaultWithRemoteConfig", _overrideDefaultWithRemoteConfig);
}

void MysteryBoxManager::Start() {
    if (!_overrideDefaultWithRemoteConfig) return;
    RemoteConfigFetcher::GetValue("townversion_mystery_box_rewards", {this, &MysteryBoxManager::OnRemoteTables});
}

void MysteryBoxManager::OnRemoteTables(const RemoteConfigValue& value) {
    // An answer without a value leaves the present tables in use.
    if (!value.HasValue()) return;
    // Tables that break a limit throw here, and the fetcher keeps the built-in ones with a warning. The answer is a
    // record of its own, so a later one never changes what an earlier reader was given.
    _mysteryBoxSystemRewardsObject = value.As<std::shared_ptr<MysteryBoxSystemRewardsObject>>();
}

bool MysteryBoxManager::AreTownsAvailable() {
    const Ref<PrestigeSystemManager> prestige = AGame::Service<PrestigeSystemManager>();
    // The service may be absent, which counts as having no towns.
    return TownManager::IsTownEnabled() && prestige && prestige->IsTownUnlocked();
}

double MysteryBoxManager::ComputeTimeSkipCoins(int minutes) {
    const Ref<ABaseEarningArea> area = ABaseEarningArea::Current();
    const double coins = area ? area->ComputeEarningsAfterTimeSkip(static_cast<float>(minutes)).Currency.Value : 0;
    // Rounded first and raised to the minimum afterwards, so the minimum itself is never rounded.
    // Earnings of 12,345 become 12,000, and with no earning area the 0 coins become
    // LeastTimeSkipCoins.
    return std::max(MathHelper::RoundToXLeadingDigits(coins, TimeSkipLeadingDigits), LeastTimeSkipCoins);
}

// Turns an entry into the final amount to be recorded. A time skip is recorded as coins, worked
// out from the earnings at the time of the draw, so later progress does not change a reward
// already drawn.
std::optional<MysteryBoxRecordsEntry> MysteryBoxManager::ComputeReward(const MysteryBoxRewardProbabilityPair& entry) {
    const float m = entry.MinRewardValue;
    const auto record = [&entry](double amount) { return MysteryBoxRecordsEntry{entry.RewardType, amount}; };
    switch (entry.RewardType) {
        case RewardType::TimeSkip: return record(ComputeTimeSkipCoins(Whole(m)));
        // One more than the whole part, so an entry of 4 gives 5 diamonds.
        case RewardType::Diamonds: return record(Whole(m) + 1);
        case RewardType::TownTools:
            if (!AreTownsAvailable()) return std::nullopt;
            return record(TownManager::GetSensibleTownToolsMysteryBoxReward(m).Value);
        case RewardType::Cars:
        case RewardType::SpeedUp: return record(Whole(m));
        // These types have no amount here and give no reward. They are listed instead of using a
        // default, so that the compiler can warn when a new type is not handled.
        case RewardType::Unit:
        case RewardType::EarningsMultiplier: break;
    }
    return std::nullopt;
}

std::optional<MysteryBoxRecordsEntry> MysteryBoxManager::DrawReward(const MysteryBoxRewardSubBox& table) {
    // The tables have passed their check: every draw takes an entry, and one that is not tools can be drawn, so a
    // game without towns draws again until it has that.
    for (;;) {
        const MysteryBoxRewardProbabilityPair* entry = table.PickEntry(DrawThreshold());
        if (!entry) return std::nullopt;
        // Drawing again keeps the proportions of the other entries. With tools at 20 percent and
        // two others at 50 and 30, a game without towns gets those two at 62.5 and 37.5 percent.
        if (entry->RewardType == RewardType::TownTools && !AreTownsAvailable()) continue;
        return ComputeReward(*entry);
    }
}

void MysteryBoxManager::GenerateNextReward() {
    AppDataSO& data = *GlobalData::AppData();
    const int index = data.SubMysteryBoxIndexToOpenNext();
    const auto& tables = _mysteryBoxSystemRewardsObject->SubBoxes;
    // An index outside the tables draws nothing and leaves the records as they are.
    if (index < 0 || index >= std::ssize(tables)) return;
    if (const auto reward = DrawReward(tables[static_cast<std::size_t>(index)])) {
        data.RecordMysteryBoxReward(*reward, index);
    }
}

MysteryBoxRecordsEntry MysteryBoxManager::ClaimVideoBoxReward() {
    AppDataSO& data = *GlobalData::AppData();
    // A save from elsewhere may stand outside the chain; it starts again at the first sub-box.
    if (data.SubMysteryBoxIndexToOpenNext() < 0 ||
        data.SubMysteryBoxIndexToOpenNext() >= MysteryBoxSystemRewardsObject::SubBoxCount) {
        data.SetSubMysteryBoxIndexToOpenNext(0);
    }
    const int index = data.SubMysteryBoxIndexToOpenNext();
    // Normally the reward was drawn after the previous claim. With no record yet, as on the first
    // claim, it is drawn now.
    if (!data.LatestRecordedMysteryRewards().at(static_cast<std::size_t>(index))) GenerateNextReward();
    // A copy, because the records are cleared below when the chain ends, while this one is still
    // to be returned. If no reward could be drawn, value throws here, before anything is paid or
    // counted.
    const MysteryBoxRecordsEntry record =
        data.LatestRecordedMysteryRewards().at(static_cast<std::size_t>(index)).value();

    const std::unique_ptr<IReward> reward =
        RewardFactory::BuildReward(record.RewardType, record.Amount, SpriteSize::RewardMinor);
    data.RecordMysteryBoxReward(record, index);
    reward->TryClaim(true);
    TavrinGame::Trigger(EventMysterySubBoxOpened{
        .Reward = record, .Definition = _mysteryBoxSystemRewardsObject->SubBoxes.at(static_cast<std::size_t>(index))});

    data.SetTotalMysteryBoxAdsWatched(data.TotalMysteryBoxAdsWatched() + 1);
    data.SetSubMysteryBoxIndexToOpenNext(index + 1);
    // The last sub-box gives a key and starts the chain over. The old records go too, or those of
    // the finished chain would pass for rewards already drawn in the new one.
    if (index + 1 == MysteryBoxSystemRewardsObject::SubBoxCount) {
        data.SetCurrentAmountOfMysteryBoxKeys(data.CurrentAmountOfMysteryBoxKeys() + 1);
        data.SetSubMysteryBoxIndexToOpenNext(0);
        data.SetLatestRecordedMysteryRewards({});
    }
    // Has to come after the index has moved, since GenerateNextReward reads from the app data
    // which sub-box to draw for.
    GenerateNextReward();
    return record;
}

// Returns only what went into the wallet. Delivered boxes and speed-up time appear in the final
// event alone.
std::vector<CurrencyAmount> MysteryBoxManager::ClaimMysteryBox() {
    std::vector<CurrencyAmount> added;
    std::map<RewardType, double> paid;
    Currency& wallet = *Currency::Instance();
    // The reported figure can differ from the amount added: a time skip adds coins but is reported
    // in minutes.
    const auto addCurrency = [&](RewardType type, CurrencyAmount amount, double reported) {
        wallet.AddCurrency(amount, true);
        added.push_back(amount);
        paid[type] = reported;
        TavrinGame::Trigger(
            EventRewardCurrencyReceived{.CurrencyAmount = amount, .SpriteSize = SpriteSize::RewardMinor});
    };

    GameMode& mode = *GameMode::Current();
    for (const MysteryBoxRewardProbabilityPair& entry : _mysteryBoxSystemRewardsObject->FinalBundle) {
        const float m = entry.MinRewardValue;
        switch (entry.RewardType) {
            case RewardType::TimeSkip: {
                // One minute more than the whole part, so an entry of 30 pays for 31 minutes.
                const int minutes = Whole(m) + 1;
                addCurrency(entry.RewardType, {mode.Economy()->PrimaryCurrency, ComputeTimeSkipCoins(minutes)},
                            minutes);
                break;
            }
            case RewardType::Diamonds: {
                const int diamonds = Whole(m) + 1;
                addCurrency(entry.RewardType, {CurrencyID::Diamonds, static_cast<double>(diamonds)}, diamonds);
                break;
            }
            case RewardType::TownTools:
                // Without towns the entry is simply left out. Nothing replaces it, unlike in
                // DrawReward, because the other entries of the bundle are paid anyway.
                if (AreTownsAvailable()) {
                    const CurrencyAmount tools = TownManager::GetSensibleTownToolsMysteryBoxReward(m);
                    addCurrency(entry.RewardType, tools, tools.Value);
                }
                break;
            case RewardType::Cars:
                mode.UnitBoxManager()->RequestGoldenBoxDelivery(Whole(m), true);
                paid[entry.RewardType] = Whole(m);
                break;
            case RewardType::SpeedUp: {
                SpeedMultiplier& speedUp = *mode.EarningArea()->DoubleSpeed;
                speedUp.AddTimeOrStart(static_cast<float>(Whole(m)));
                // Sent after the time has been added, so that IsNitro tells the state that results
                // from it.
                TavrinGame::Trigger(EventSpeedUpNotify{.IsNitro = speedUp.IsNitroActive()});
                paid[entry.RewardType] = Whole(m);
                break;
            }
            case RewardType::Unit:
            case RewardType::EarningsMultiplier: break;
        }
    }
    TavrinGame::Trigger(EventFinalMysteryBoxOpened{.Rewards = paid});
    GlobalData::AppData()->SetCurrentAmountOfMysteryBoxKeys(0);
    return added;
}

}  // namespace game

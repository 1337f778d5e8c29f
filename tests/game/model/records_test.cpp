/*
 * Checks that saved records come back unchanged after a restart and that their setters mark them
 * dirty when they should. Most tests hand ExpectSurvivesARestart a JSON text, which is read into
 * the live record, saved, loaded in a new run and compared through Plain. They then go on with the
 * loaded record, so the numbers expected further down come from that JSON. The last two tests
 * cover resetting one game mode and reading leaderboard settings from a remote value.
 */
#include <algorithm>
#include <locale>

#include "framework/core/saves/json_serializer.h"
#include "game/model/definitions/leaderboard_generation_settings.h"
#include "game/model/events/game_events.h"
#include "game/model/town/town_state_so.h"
#include "support/model_test.h"

namespace test {
namespace {

// With its keys sorted and all its numbers, protected or not, as doubles.
Value Plain(Value value) {
    // Integers and doubles of equal value would otherwise be written differently and fail the
    // comparison of texts.
    if (value.IsNumber()) return value.AsNumber();
    // A protected number is a map in JSON, told by its key: "v" for an SInt, "p1" for an SDouble.
    // This has to come before the map branch, which would keep the protected parts as they are.
    if (value.Find("v")) return static_cast<double>(JsonDataStorageUtils::Deserialize<SInt>(value.ToJson()));
    if (value.Find("p1")) return JsonDataStorageUtils::Deserialize<SDouble>(value.ToJson()).Value();
    if (value.IsList()) {
        for (Value& item : value.AsList()) item = Plain(item);
    } else if (value.IsMap()) {
        for (auto& [key, item] : value.AsMap()) item = Plain(item);
        // The comparison is one of texts, so entries that differ only in their order must be
        // brought into the same one.
        std::ranges::sort(value.AsMap(), {}, &Value::Entry::Key);
    }
    return value;
}

class RecordsTest : public ModelTest {
protected:
    // Every test starts with the main mode's records loaded, since the accessors below are used
    // straight away.
    RecordsTest() { RunToEnd(Saves().LoadAsync()); }

    // Looked up on each call, so that after a restart it gives the data of the present run.
    static GameModeSaveData& Saves() { return *GameModeSaveData::Main(); }

    void RestartAndLoad() {
        Restart();
        RunToEnd(Saves().LoadAsync());
    }

    // `json` has every key of the record, and no default value. `record` finds the record in the present run.
    void ExpectSurvivesARestart(const std::string& file, const auto& record, const std::string& json) {
        JsonSerializer serializer;
        // Fills the live record in place. MarkChanged then reports the change, so that the record
        // gets saved before the restart replaces it.
        ReadRecord(*record(), Value::ParseJson(json), serializer);
        record()->MarkChanged();
        RestartAndLoad();
        EXPECT_TRUE(ADataStorage::Exists(file));
        // Both sides pass through Plain, so the test does not depend on key order or on which
        // numbers are protected. The indented form makes a difference easy to find in the failure
        // message.
        EXPECT_EQ(Plain(ToValue(*record(), JsonSerializer())).ToJson(1), Plain(Value::ParseJson(json)).ToJson(1));
    }
};

TEST_F(RecordsTest, AppData) {
    const auto fresh = GlobalData::AppData();
    EXPECT_TRUE(fresh->MusicEnabled() && fresh->SoundsEnabled() && !fresh->VibrationsEnabled());
    EXPECT_EQ(fresh->LastPrestigeUnlockTime(), 0);
    // The guest name is made on the first call of PlayerName, so until then the field is null. The
    // second call has to return the same name, not draw another.
    EXPECT_TRUE(ToValue(*fresh)["_playerName"].IsNull());
    const std::string guest = fresh->PlayerName();
    EXPECT_THAT(guest, testing::MatchesRegex("Guest[0-9]{6}"));
    EXPECT_EQ(fresh->PlayerName(), guest);

    ExpectSurvivesARestart("appdata", GlobalData::AppData, R"({
        "_playerName": "Ada", "city_name": "Oslo", "_avatar": 1, "_appOpenCount": 2, "_auto": true,
        "_prestige_window_opened_before": true, "_city_opened_before": true, "_town_opened_before": true,
        "_prestige_rank": 3, "prstgT": null, "EnTime": {"rec": 4, "s": -1},
        "mystAds": 5, "_currentSubMysteryBoxOpenedIndex": 1, "_currentAmountOfMysteryBoxKeys": 6,
        "_latestRecordedMysteryRewards": [{"RewardType": 3, "Amount": 2.5}, null, null, null, null, null],
        "_vibrationsEnabled": true, "_musicEnabled": false, "_soundsEnabled": false, "_lowFPSModeEnabled": true,
        "_autoLogin": true, "_hasRemoveAds": true, "_numRewardedAdsWatched": 7, "interADs": 8,
        "_crossPromoCooldownRewarded": 9, "_crossPromoCooldownInterstitial": 10, "_crossPromoCooldownPopup": 11,
        "_crossPromotionCooldownRecord":
            {"a.b": {"AppPackageName": "a.b", "LastShow": "2027-01-01T01:00:00Z", "AppIsAlreadyDownloaded": true}},
        "_lastFeatureVisitDict": {"shop": {"_lastVisitTime": "2027-01-01T02:00:00Z", "_lastAlertTime": null,
                                           "_lastAlertSeenTime": null, "_lastAlertNumber": 12}},
        "_boughtSpecialOfferTimeStamps": {"x": "2027-01-01T03:00:00Z"}, "spec_count": {"x": 2, "y": 1},
        "_shownSpecialOfferTimeStamps": {"x": "2027-01-01T04:00:00Z"}, "spec_exp": {"x": 4},
        "_lastShownSpecialOfferTime": "2027-01-01T04:00:00Z", "spec_end": "x@5"})");

    const auto data = GlobalData::AppData();
    const auto avatarChanges = Collect<EventAvatarChanged>();
    // The loaded "_avatar" of 1 is already Female, so this is no change: no event is raised and
    // nothing is marked for saving.
    data->SetAvatarType(AvatarType::Female);
    EXPECT_TRUE(avatarChanges->empty() && !data->IsDirty());
    data->SetAvatarType(AvatarType::Male);
    EXPECT_TRUE(avatarChanges->size() == 1 && data->IsDirty());

    // The loaded counts are 2 for "x" and 1 for "y"; this purchase makes the total 4.
    data->RegisterSpecialOfferBought("z");
    EXPECT_EQ(data->GetTotalTimesSpecialOfferBought(), 4);
    // Exact equality needs LocalNow to give the same time here as at the purchase.
    EXPECT_EQ(data->TryGetSpecialOfferLastBoughtTime("z"), Time::LocalNow());
    EXPECT_EQ(data->GetNumTimesSpecialOfferExpired("x"), 4);
    EXPECT_EQ(data->SpecialOfferEndCounted(), "x@5");
}

TEST_F(RecordsTest, TownState) {
    ExpectSurvivesARestart("townstate", GlobalData::TownState, R"({
        "town_world_state_saved_data": {"currently_opened_town": 1, "towns": {"1": {
            "town_id": 1, "locks": [true, false], "status_level": 2, "status_points": 3,
            "tools_spend_after_town_completation_level": 4,
            "parcels": {"2": {"parcel_id": 2, "parcel_state": 3, "current_level": 5, "tools_spend_on_current_level": 6,
                              "is_maxed_out": true, "has_upg_btn_allowed": true, "has_pending_upgrade": true}}}}},
        "_prestigeEarningsPercentageUpgradeValue": 1, "_prestigeUnitPriceDiscountUpgradeValue": 2,
        "_prestigeSpeedUpgradeValue": 3, "_prestigeOfflineEarningsMaxHourlyBonusUpgradeValue": 4,
        "_prestigeAutoplayUpgradeValue": 5, "_prestigeTurboTimeUpgradeValue": 6,
        "_prestigeFreeDiamondsBonusAmountUpgradeValue": 7, "_prestigeUpgradesDiscountUpgradeValue": 8,
        "_prestigeQuestBonusUpgradeValue": 9})");

    const auto state = GlobalData::TownState();
    // Each upgrade value in the JSON equals the number of its enum entry, so two fields mixed up
    // in the lookup would show.
    for (int type = 1; type <= 9; ++type) EXPECT_EQ(state->PrestigeUpgradeValue(PrestigeUpgradeType(type)), type);
    // Lock 1 is the one loaded as false. Opening it changes a nested object, and the change has to
    // travel from the town through the world to the state.
    state->GetTownWorld()->GetTownStateSaveData(1)->UnlockLock(1);
    EXPECT_TRUE(state->IsDirty()) << "a loaded world is listened to";
}

TEST_F(RecordsTest, EconomyState) {
    // The values differ from the defaults on purpose: a field that is not saved would come back as
    // its default and fail the comparison. The count of units bought with diamonds is the largest
    // 32-bit int, for the overflow check below.
    ExpectSurvivesARestart("mainecostate", [] { return Saves().Economy(); }, R"({
        "UnitsBought": [3, 0, 1], "_numUnitsBoughtWithDiamonds": 2147483647, "_lastUnitLevelDiscovered": 4,
        "_lifetimeLastUnitLevelDiscovered": 9, "_highestLifetimeSlotsEarnings": 20, "_unitPriceMod": 0.9,
        "_earningsMod": 1.25, "_playerLevel": 6, "_lastLevelRewardedFor": 5, "_playerXP": 17,
        "_trackUpgradeBought": 1, "_discountUpgradeBought": 2, "_nitroUpgradeBought": 3,
        "_earningsUpgradeBought": 4, "_speedUpgradeBought": 5, "_exchangeUpgradeBought": 6,
        "_luckyBulletCount": 1, "_luckyGameIntroWon": true, "_rateAppShown": true,
        "_fullGameVersionDownloadRedirected": true, "_rateAppPostponedUntilLvl": 12, "_lastShopScrollerPos": 0.5})");

    const auto state = Saves().Economy();
    // The JSON numbers the first three upgrades 1 to 3 and the workshop ones 4 to 6, so workshop
    // type 1 must give level 4.
    for (int type = 1; type <= 3; ++type) {
        EXPECT_EQ(state->GetUpgradeLevelByType(UpgradeType(type)), type);
        EXPECT_EQ(state->GetUpgradeLevelByType(WorkshopUpgradeType(type)), type + 3);
    }
    EXPECT_EQ(state->CurrentLastUnitLevelDiscovered(), 4);
    // The count is already at its maximum, so one more purchase must leave it there and not wrap
    // to a negative number.
    state->RecordUnitBoughtWithDiamonds();
    EXPECT_EQ(state->NumUnitsBoughtWithDiamonds(), 2147483647);
    EXPECT_TRUE(ToValue(*state)["_playerLevel"].Find("v")) << "progress is written in protected form";
}

TEST_F(RecordsTest, Board) {
    // "$type" selects the class built for each content, and the null content is an empty cell that
    // has to stay in its place.
    ExpectSurvivesARestart("mainslotdata", [] { return Saves().Slots(); }, R"({"goldboxes": 2, "Slots": [
        {"_content": {"$type": "Unit", "Lvl": 4, "InUse": true}}, {"_content": null},
        {"_content": {"$type": "Box", "Time": 1, "Lvl": 3, "Q": 2}},
        {"_content": {"$type": "RateBox"}}, {"_content": {"$type": "PromoCodeBox"}}]})");

    const auto board = Saves().Slots();
    // Clears the flag first, so that each answer concerns only the change passed in.
    const auto marksTheBoard = [&](const auto& change) {
        board->ClearDirty();
        change();
        return board->IsDirty();
    };
    const auto cell = board->Slots[0];
    const auto unit = std::dynamic_pointer_cast<UnitSO>(cell->Content());
    EXPECT_TRUE(marksTheBoard([&] { unit->SetIsEarning(false); }));
    // Setting the content that is already there is no change.
    EXPECT_FALSE(marksTheBoard([&] { cell->SetContent(unit); }));
    EXPECT_TRUE(marksTheBoard([&] { cell->SetContent(nullptr); }));
    // The unit has left the board, so its changes must no longer reach it. If the cell went on
    // listening, this would mark the board.
    EXPECT_FALSE(marksTheBoard([&] { unit->SetIsEarning(true); }));
    // Creating slot 7 on a board with five does not mark it, but filling the new slot does, so the
    // slot must be connected to the board from the start.
    EXPECT_FALSE(marksTheBoard([&] { board->GetOrCreateSlot(7, false); }));
    EXPECT_TRUE(marksTheBoard([&] { board->Slots.at(7)->SetContent(unit); }));
    EXPECT_THROW(board->GetOrCreateSlot(-1, false), std::out_of_range);
}

TEST_F(RecordsTest, StatisticsAndOfflineTime) {
    // A fresh record counts the offline time from now; the second of tolerance covers the time
    // that passes between the two readings.
    EXPECT_NEAR((Time::UtcNow() - Saves().Earnings()->StartOffline()).TotalSeconds(), 0, 1);
    ExpectSurvivesARestart(
        "mainofflineearnings", [] { return Saves().Earnings(); }, R"({"startOffline": "2027-01-02T03:04:05.5Z"})");
    // Earnings of 1e40 lie beyond the range of a float, so the total has to be kept as a double
    // all the way.
    ExpectSurvivesARestart("mainstatistics", [] { return Saves().Statistics(); }, R"({
        "_playerName": "Ada", "_totalEarnings": 1e40, "_maxEarningsPerSec": 2, "_totalSpendings": 3,
        "_totalMergedUnits": 4, "_totalUnitsBought": 5, "_totalUpgradesBought": 6,
        "_freeUnitTimestamps": [{"Time": "2027-01-01T00:00:00Z", "Accepted": true}]})");

    const auto statistics = Saves().Statistics();
    const DateTime now = Time::UtcNow();
    // The window is open at its far end: the accepted entry exactly 24 hours old no longer counts,
    // the one 23 hours old does. The third is not accepted, so it is left out of the count, yet it
    // is still the last item.
    statistics->AddFreeUnitTimestamp(now.AddHours(-24), true);
    statistics->AddFreeUnitTimestamp(now.AddHours(-23), true);
    statistics->AddFreeUnitTimestamp(now.AddHours(-1), false);
    EXPECT_EQ(statistics->FreeUnitsTimestampsCount(), 1);
    EXPECT_EQ(statistics->GetLastItemInTimestamps(), now.AddHours(-1));
}

TEST_F(RecordsTest, AResetLeavesDefaultsAndNoFiles) {
    // Uses a mode other than main, so that the test can also show that the reset leaves main's
    // files alone.
    const Ref<GameModeSaveData> event = GameModeSaveData::GetSaveData("neon");
    RunToEnd(event->LoadAsync());
    event->Slots()->GetOrCreateSlot(0, true)->SetContent(std::make_shared<UnitSO>(5));
    event->Economy()->SetLifetimeLastUnitLevelDiscovered(5);
    // Spreads the changes over more than one frame, so the reset meets older changes as well as
    // ones made just before it.
    RunFrames();
    event->Economy()->SetPlayerLevel(3);
    event->Statistics()->SetTotalEarnings(100);
    event->Earnings()->SetStartOffline(Time::UtcNow());

    event->ResetProgress();
    EXPECT_TRUE(event->Slots()->Slots.empty());
    // Compares the whole record with a newly built one, so a field that the reset forgets is found
    // without being named here.
    EXPECT_EQ(ToValue(*event->Economy()), ToValue(EconomyStateSO()));
    EXPECT_EQ(event->Statistics()->TotalEarnings(), 0);

    // Gives a save that is still waiting the time to run; if the reset left one behind, it would
    // bring a file back.
    RunSeconds(2);
    Restart();
    for (const std::string kind : {"slotdata", "ecostate", "offlineearnings", "statistics"}) {
        EXPECT_FALSE(ADataStorage::Exists("neon" + kind)) << kind;
        EXPECT_TRUE(ADataStorage::Exists("main" + kind)) << kind;
    }
}

// While it lives, numbers are written the way of a device that has a decimal comma.
class CommaDecimals {
public:
    // The locale owns the facet and deletes it, so the bare new leaks nothing. std::locale::global
    // returns the locale that was in force, which the destructor puts back. Streams made in the
    // meantime use the comma.
    CommaDecimals() : _before(std::locale::global(std::locale(std::locale::classic(), new Punctuation))) {}
    ~CommaDecimals() { std::locale::global(_before); }

private:
    struct Punctuation : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    std::locale _before;
};

TEST_F(RecordsTest, LeaderboardSettingsTakeARemoteValueOnlyIfItReads) {
    // Has to come before the restart, so that the remote text is read and the curve is written
    // under the comma locale.
    const CommaDecimals device;
    // The EVENT value is a JSON string holding "{", which cannot be read as settings. The MAIN
    // value is readable but awkward: it names the other version, has an "x" for a number, and ends
    // the curve with a time that has no value.
    RestartWithRemote(R"({"EVENT_leaderboard_entities_data": "{", "MAIN_leaderboard_entities_data": {
        "leaderboard_version": "EVENT", "progression_curve_keyframes_export": "0/1/0.5/2/0.75/x/1/",
        "all_bot_entities_type_data": [{"bot_progression_behaviour_type": "TOP", "_population_size": 3}]}})");
    // Builds local settings with the curve "9/9/" and lets them fetch the value for their version,
    // so "9/9/" in the result means that the remote value was not taken.
    const auto fetched = [](const std::string& version) {
        auto settings = JsonDataStorageUtils::Deserialize<LeaderboardGenerationSettings>(
            R"({"progression_curve_keyframes_export": "9/9/", "leaderboard_version": ")" + version + "\"}");
        settings.FetchUpdatedVersionFromRemoteConfig();
        return settings;
    };

    EXPECT_EQ(fetched("EVENT").ExportCurveKeyframes(), "9/9/");
    // The curve is a list of time/value pairs. The unreadable "x" becomes 0, the lone 1 at the end
    // is dropped, and 0.5 keeps its point despite the comma locale.
    EXPECT_EQ(fetched("MAIN").ExportCurveKeyframes(), "0/1/0.5/2/0.75/0/");
    EXPECT_EQ(fetched("MAIN").GetCompletePopulationSize(), 3);
    // The version that asked stays in force, although the remote value says EVENT.
    EXPECT_EQ(fetched("MAIN").LeaderboardVersion(), LeaderboardVersion::MAIN);
}

}  // namespace
}  // namespace test

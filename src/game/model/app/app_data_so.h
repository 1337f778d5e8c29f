/*
 * Keeps one save record with the player's names and avatar, device switches, progress marks,
 * mystery box state, advert counters and special offer history. Plain values are read through
 * const getters, and their inline setters pass the field and the new value to Store instead of
 * assigning it themselves. The feature alert entries and the engagement time work differently:
 * callers change them in place, so marking the record as changed is left to those callers.
 * Describe covers the fields of each saved type, and OnFieldsChanged restores the fixed length of
 * the reward list.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "game/model/app/avatar_type.h"
#include "game/model/definitions/mystery_box_rewards.h"
#include "game/model/records/save_record.h"

namespace game {

// When another app was last promoted, on the game's clock.
struct CrossPromotionCooldownRecordEntry {
    std::string AppPackageName;
    // Not optional, unlike the times of a feature alert, so an entry made without a showing
    // carries DateTime's default value.
    DateTime LastShow;
    bool AppIsAlreadyDownloaded = false;

    void Describe(Fields& f);
};

// What a feature's alert badge remembers. Whoever changes it marks the app data as changed.
struct FeatureAlertData {
    // An empty time means that the event has not been noted yet; readers must test for that before
    // they compare times.
    std::optional<DateTime> LastVisitTime;
    std::optional<DateTime> LastAlertTime;
    std::optional<DateTime> LastAlertSeenTime;
    int LastAlertNumber = 0;

    void Describe(Fields& f);
};

// The time that the player has spent in the game. Its tracker marks the app data as changed.
struct EngagementTimeSO : Described {
    // Leaves out the running visit. With 600 seconds recorded and a tracking start of 1000, the
    // full time at Unix time 1030 is 600 + (1030 - 1000) = 630. The special values 0 and -1 of the
    // start must be ruled out before such a subtraction, or they would add decades.
    std::int64_t RecordedTimeSeconds = 0;
    // The Unix time from which the running visit is not recorded yet; 0 before the first visit, -1 between visits.
    std::int64_t TrackingStartTimestamp = 0;

    void Describe(Fields& f) override;
};

// The settings and records that belong to no game mode.
class AppDataSO : public ASaveRecord {
public:
    static constexpr bool DefaultVibrationsEnabledValue = false;
    // Sets both the initial length of the reward list and the length that OnFieldsChanged
    // restores, so the two agree.
    static constexpr int MysterySubBoxCount = 6;

    // Carries no value, so a listener reads the new name from the record itself.
    Signal<> SignalPlayerNameChanged;
    Signal<> SignalCityNameChanged;
    // Null in a save from before it was kept.
    std::shared_ptr<game::EngagementTimeSO> EngagementTimeSO;

    void Describe(Fields& f) override;
    // Code that indexes the rewards by sub-box relies on there being exactly six entries, whatever
    // list the fields held before. A list of four gains two empty entries at its end, and a list
    // of eight loses its last two.
    void OnFieldsChanged() override { _latestRecordedMysteryRewards.resize(MysterySubBoxCount); }
    void WriteDefaults() override;

    // ---- The player

    // Makes up a guest name for a player who has none.
    const std::string& PlayerName();
    void SetPlayerName(std::string name);
    const std::string& CityName() const { return _cityName; }
    void SetCityName(std::string name);
    // Inside the class this method's name hides the enum of the same name, so the type has to be
    // written with its namespace here and below.
    game::AvatarType AvatarType() const { return _avatarType; }
    void SetAvatarType(game::AvatarType avatar);

    // ---- Switches

    bool VibrationsEnabled() const { return _vibrationsEnabled; }
    void SetVibrationsEnabled(bool enabled) { Store(_vibrationsEnabled, enabled); }
    bool MusicEnabled() const { return _musicEnabled; }
    void SetMusicEnabled(bool enabled) { Store(_musicEnabled, enabled); }
    bool SoundsEnabled() const { return _soundsEnabled; }
    void SetSoundsEnabled(bool enabled) { Store(_soundsEnabled, enabled); }
    bool LowFPSModeEnabled() const { return _lowFPSModeEnabled; }
    void SetLowFPSModeEnabled(bool enabled) { Store(_lowFPSModeEnabled, enabled); }
    bool AutoLogin() const { return _autoLogin; }
    void SetAutoLogin(bool enabled) { Store(_autoLogin, enabled); }

    // ---- Progress

    int AppOpenCount() const { return _appOpenCount; }
    // Takes the new total and not a step: when the count is 4, one more opening is stored by
    // passing 5. The other counters in this class work the same way.
    void SetAppOpenCount(int count) { Store(_appOpenCount, count); }
    bool HasEverActivatedAutoMerge() const { return _hasEverActivatedAutoMerge; }
    void SetHasEverActivatedAutoMerge(bool activated) { Store(_hasEverActivatedAutoMerge, activated); }
    bool PrestigeWindowOpenedBefore() const { return _prestigeWindowOpenedBefore; }
    void SetPrestigeWindowOpenedBefore(bool opened) { Store(_prestigeWindowOpenedBefore, opened); }
    bool CityOpenedBefore() const { return _cityOpenedBefore; }
    void SetCityOpenedBefore(bool opened) { Store(_cityOpenedBefore, opened); }
    bool TownOpenedBefore() const { return _townOpenedBefore; }
    void SetTownOpenedBefore(bool opened) { Store(_townOpenedBefore, opened); }
    int PrestigeRank() const { return _prestigeRank; }
    void SetPrestigeRank(int rank) { Store(_prestigeRank, rank); }
    // The engaged time at which prestige last became available.
    std::optional<std::int64_t> LastPrestigeUnlockTime() const { return _lastPrestigeUnlockTime; }
    // Passing nullopt clears the time, while 0 is a real time: the very start of engaged time.
    void SetLastPrestigeUnlockTime(std::optional<std::int64_t> seconds) { Store(_lastPrestigeUnlockTime, seconds); }

    // Created on first use; the entry stays where it is for the run.
    FeatureAlertData& GetFeatureVisitData(const std::string& featureId) { return _lastFeatureVisitDict[featureId]; }

    // ---- The mystery box

    using MysteryRewards = std::vector<std::optional<MysteryBoxRecordsEntry>>;

    int TotalMysteryBoxAdsWatched() const { return _totalMysteryBoxAdsWatched; }
    void SetTotalMysteryBoxAdsWatched(int count) { Store(_totalMysteryBoxAdsWatched, count); }
    int SubMysteryBoxIndexToOpenNext() const { return _subMysteryBoxIndexToOpenNext; }
    void SetSubMysteryBoxIndexToOpenNext(int index) { Store(_subMysteryBoxIndexToOpenNext, index); }
    int CurrentAmountOfMysteryBoxKeys() const { return _currentAmountOfMysteryBoxKeys; }
    void SetCurrentAmountOfMysteryBoxKeys(int count) { Store(_currentAmountOfMysteryBoxKeys, count); }
    // One entry for each sub-box.
    const MysteryRewards& LatestRecordedMysteryRewards() const { return _latestRecordedMysteryRewards; }
    void SetLatestRecordedMysteryRewards(MysteryRewards rewards);
    MysteryBoxRecordsEntry RecordMysteryBoxReward(const MysteryBoxRecordsEntry& entry, int level);

    // ---- Adverts

    bool HasRemoveAds() const { return _hasRemoveAds; }
    void SetHasRemoveAds(bool removed) { Store(_hasRemoveAds, removed); }
    int NumRewardedAdsWatched() const { return _numRewardedAdsWatched; }
    void SetNumRewardedAdsWatched(int count) { Store(_numRewardedAdsWatched, count); }
    int NumInterstitialAdsWatched() const { return _numInterstitialAdsWatched; }
    void SetNumInterstitialAdsWatched(int count) { Store(_numInterstitialAdsWatched, count); }
    int CrossPromoCooldownRewarded() const { return _crossPromoCooldownRewarded; }
    // Must accept -1. The promotion code writes that when its window opens, and the count of that
    // same showing then raises it to 0. Clamping negative numbers here would leave the count at 1
    // and bring the next promotion one advert too early. The same holds for the two setters below.
    void SetCrossPromoCooldownRewarded(int count) { Store(_crossPromoCooldownRewarded, count); }
    int CrossPromoCooldownInterstitial() const { return _crossPromoCooldownInterstitial; }
    void SetCrossPromoCooldownInterstitial(int count) { Store(_crossPromoCooldownInterstitial, count); }
    int CrossPromoCooldownPopup() const { return _crossPromoCooldownPopup; }
    void SetCrossPromoCooldownPopup(int count) { Store(_crossPromoCooldownPopup, count); }

    // Returns a copy, so changing the result leaves the record as it was; changes go through the
    // two methods below.
    std::optional<CrossPromotionCooldownRecordEntry> GetCrossPromoCooldownRecordEntry(const std::string& app) const;
    // At `now` on the game's clock.
    void RecordCrossPromoCooldown(const std::string& app, DateTime now);
    void FlagCrossPromoEntryAsAlreadyDownloaded(const std::string& app);

    // ---- Special offers; their times are local ones

    std::optional<DateTime> LastShownSpecialOfferTime() const { return _lastShownSpecialOfferTime; }
    void SetLastShownSpecialOfferTime(std::optional<DateTime> time) { Store(_lastShownSpecialOfferTime, time); }
    std::optional<DateTime> TryGetSpecialOfferLastBoughtTime(const std::string& offerId) const;
    std::optional<DateTime> TryGetSpecialOfferLastShownTime(const std::string& offerId) const;
    int GetNumTimesSpecialOfferBought(const std::string& offerId) const;
    int GetNumTimesSpecialOfferExpired(const std::string& offerId) const;
    int GetTotalTimesSpecialOfferBought() const;
    void RegisterSpecialOfferBought(const std::string& offerId);
    void RegisterSpecialOfferExpired(const std::string& offerId);
    void RegisterSpecialOfferShown(const std::string& offerId);
    // Names the last offer whose end (an expiry or a purchase) has been counted, so that it is counted only once.
    const std::string& SpecialOfferEndCounted() const { return _specialOfferEndCounted; }
    // Only one name is held, so storing another end replaces it, and the former one can no longer
    // be recognised as counted. A caller compares with SpecialOfferEndCounted before it counts an
    // end, and stores the name along with the count.
    void SetSpecialOfferEndCounted(std::string offerEnd) { Store(_specialOfferEndCounted, std::move(offerEnd)); }

private:
    // Starts empty, whereas the city starts with a name. PlayerName may have to fill it in, which
    // is why that getter is not const and CityName is.
    std::string _playerName;
    std::string _cityName = "MyCity";
    game::AvatarType _avatarType = game::AvatarType::Male;

    bool _vibrationsEnabled = DefaultVibrationsEnabledValue;
    bool _musicEnabled = true;
    bool _soundsEnabled = true;
    bool _lowFPSModeEnabled = false;
    bool _autoLogin = false;

    int _appOpenCount = 0;
    bool _hasEverActivatedAutoMerge = false;
    bool _prestigeWindowOpenedBefore = false;
    bool _cityOpenedBefore = false;
    bool _townOpenedBefore = false;
    int _prestigeRank = 0;
    // Starts as an optional that holds 0, not as an empty one, so has_value() is true for a new
    // record. Code that tests for "no time" sees a difference between the two.
    std::optional<std::int64_t> _lastPrestigeUnlockTime = 0;
    // GetFeatureVisitData returns references into this map. std::map leaves its elements in place
    // when others are added; a vector or another container that moves its elements would leave
    // those references dangling. Asking for an unknown id adds a default entry, so even a plain
    // read can make the map grow.
    std::map<std::string, FeatureAlertData> _lastFeatureVisitDict;

    int _totalMysteryBoxAdsWatched = 0;
    int _subMysteryBoxIndexToOpenNext = 0;
    int _currentAmountOfMysteryBoxKeys = 0;
    // Has its full length from construction, before any save is read. An empty optional holds the
    // place of a sub-box without a recorded reward, so positions keep matching sub-boxes.
    MysteryRewards _latestRecordedMysteryRewards = MysteryRewards(MysterySubBoxCount);

    bool _hasRemoveAds = false;
    int _numRewardedAdsWatched = 0;
    int _numInterstitialAdsWatched = 0;
    // Counts adverts, not time. Each kind has its own counter, so a promotion shown as a pop-up
    // does not restart the wait of the rewarded or interstitial ones.
    int _crossPromoCooldownRewarded = 0;
    int _crossPromoCooldownInterstitial = 0;
    int _crossPromoCooldownPopup = 0;
    std::map<std::string, CrossPromotionCooldownRecordEntry> _crossPromotionCooldownRecord;

    // Local time, while the cross-promotion entries use the game's clock; comparing one with the
    // other would mix two clocks.
    std::optional<DateTime> _lastShownSpecialOfferTime;
    // Holds one time per offer id, so a later purchase can only replace the earlier time; how
    // often an offer was bought is kept in a map of its own below.
    std::map<std::string, DateTime> _boughtSpecialOfferTimeStamps;
    std::map<std::string, DateTime> _shownSpecialOfferTimeStamps;
    std::map<std::string, int> _numTimesSpecialOfferBought;
    std::map<std::string, int> _numTimesSpecialOfferExpired;
    std::string _specialOfferEndCounted;
};

}  // namespace game

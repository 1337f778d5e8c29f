/*
 * Keeps the player's persistent app state: profile, settings, counters, mystery box progress,
 * cross promotion cooldowns and special offer history. The Describe methods tie each saved key to
 * a member, and WriteDefaults puts a fresh set of values in place. Setters write through Store and
 * then, where others need to know, dispatch a signal or trigger an event. Lookups by app or offer
 * id go through one helper that never adds an entry, while the recording methods create entries on
 * first use.
 */
#include "game/model/app/app_data_so.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "game/model/events/game_events.h"
#include "game/model/records/statistics_so.h"
#include "game/model/root/tavrin_game.h"

namespace game {

namespace {

// A text that has not been chosen yet is saved as null.
template <class Text>
struct NullIfEmpty : Codec<Text> {
    // Only writing is replaced; the rest comes from Codec. An empty text becomes a null value,
    // while "Guest123456" is written unchanged.
    static Value Write(const Text& field, Writer&) { return field.empty() ? Value() : Value(field); }
};

// Returns a copy, or nullopt for an unknown key. Unlike operator[], it never inserts, so const
// queries can use it and asking about an id leaves no trace in the map.
template <class T>
std::optional<T> Find(const std::map<std::string, T>& entries, const std::string& key) {
    const auto found = entries.find(key);
    return found != entries.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace

void CrossPromotionCooldownRecordEntry::Describe(Fields& f) {
    f("AppPackageName", AppPackageName)("LastShow", LastShow)("AppIsAlreadyDownloaded", AppIsAlreadyDownloaded);
}

void FeatureAlertData::Describe(Fields& f) {
    f("_lastVisitTime", LastVisitTime)("_lastAlertTime", LastAlertTime)("_lastAlertSeenTime", LastAlertSeenTime);
    f("_lastAlertNumber", LastAlertNumber);
}

void EngagementTimeSO::Describe(Fields& f) {
    f("rec", RecordedTimeSeconds)("s", TrackingStartTimestamp);
}

// The strings are the saved keys and the second arguments the live members. Some differ, such as
// "prstgT" or "interADs". A member can be renamed freely, but a changed key no longer matches data
// saved under the old one.
void AppDataSO::Describe(Fields& f) {
    f.With<NullIfEmpty>("_playerName", _playerName)("city_name", _cityName)("_avatar", _avatarType);

    f("_vibrationsEnabled", _vibrationsEnabled)("_musicEnabled", _musicEnabled)("_soundsEnabled", _soundsEnabled);
    f("_lowFPSModeEnabled", _lowFPSModeEnabled)("_autoLogin", _autoLogin);

    f("_appOpenCount", _appOpenCount)("_auto", _hasEverActivatedAutoMerge)("EnTime", EngagementTimeSO);
    f("_prestige_window_opened_before", _prestigeWindowOpenedBefore);
    f("_city_opened_before", _cityOpenedBefore)("_town_opened_before", _townOpenedBefore);
    f("_prestige_rank", _prestigeRank)("prstgT", _lastPrestigeUnlockTime);
    f("_lastFeatureVisitDict", _lastFeatureVisitDict);

    // The second key is worded differently from its member: the value stored is the one held in
    // _subMysteryBoxIndexToOpenNext.
    f("mystAds", _totalMysteryBoxAdsWatched)("_currentSubMysteryBoxOpenedIndex", _subMysteryBoxIndexToOpenNext);
    f("_currentAmountOfMysteryBoxKeys", _currentAmountOfMysteryBoxKeys);
    f("_latestRecordedMysteryRewards", _latestRecordedMysteryRewards);

    f("_hasRemoveAds", _hasRemoveAds)("_numRewardedAdsWatched", _numRewardedAdsWatched);
    f("interADs", _numInterstitialAdsWatched)("_crossPromoCooldownRewarded", _crossPromoCooldownRewarded);
    f("_crossPromoCooldownInterstitial", _crossPromoCooldownInterstitial);
    f("_crossPromoCooldownPopup", _crossPromoCooldownPopup);
    f("_crossPromotionCooldownRecord", _crossPromotionCooldownRecord);

    f("_lastShownSpecialOfferTime", _lastShownSpecialOfferTime);
    f("_boughtSpecialOfferTimeStamps", _boughtSpecialOfferTimeStamps);
    f("_shownSpecialOfferTimeStamps", _shownSpecialOfferTimeStamps);
    f("spec_count", _numTimesSpecialOfferBought)("spec_exp", _numTimesSpecialOfferExpired);
    f("spec_end", _specialOfferEndCounted);
}

void AppDataSO::WriteDefaults() {
    TakeFieldsOf(AppDataSO());
    // Replaces the engagement record instead of resetting it in place, so a pointer taken earlier
    // still refers to the old record. The game:: prefix is needed because the member has the same
    // name as the type.
    EngagementTimeSO = std::make_shared<game::EngagementTimeSO>();
}

// Not const, because the first read may create the name. An empty name or the unset placeholder
// becomes "Guest" plus six digits, and later reads return that same name. The result refers to the
// member, so copy it if the old name is needed after a change.
const std::string& AppDataSO::PlayerName() {
    if (_playerName.empty() || _playerName == StatisticsSO::UnsetPlayerName) {
        _playerName = fmt::format("Guest{}", Random::Shared().Range(100000, 999999));
    }
    return _playerName;
}

// The name is stored before the signal goes out, so listeners that read it back get the new one.
// The signal is sent even when the name is the same as before.
void AppDataSO::SetPlayerName(std::string name) {
    Store(_playerName, std::move(name));
    SignalPlayerNameChanged.Dispatch();
}

void AppDataSO::SetCityName(std::string name) {
    Store(_cityName, std::move(name));
    SignalCityNameChanged.Dispatch();
}

void AppDataSO::SetAvatarType(game::AvatarType avatar) {
    // Choosing the current avatar again stores nothing and triggers no event.
    if (avatar == _avatarType) return;
    Store(_avatarType, avatar);
    TavrinGame::Trigger(EventAvatarChanged{.NewAvatar = avatar});
}

void AppDataSO::SetLatestRecordedMysteryRewards(MysteryRewards rewards) {
    // Forces one slot per sub box: a short list is padded with default entries and a long one is
    // cut. RecordMysteryBoxReward relies on these slots existing.
    rewards.resize(MysterySubBoxCount);
    Store(_latestRecordedMysteryRewards, std::move(rewards));
}

MysteryBoxRecordsEntry AppDataSO::RecordMysteryBoxReward(const MysteryBoxRecordsEntry& entry, int level) {
    // The level is a zero-based index, and at() throws std::out_of_range when there is no such
    // slot; a negative level fails the same way. The list is never grown here.
    Store(_latestRecordedMysteryRewards.at(level), entry);
    return entry;
}

std::optional<CrossPromotionCooldownRecordEntry> AppDataSO::GetCrossPromoCooldownRecordEntry(
    const std::string& app) const {
    return Find(_crossPromotionCooldownRecord, app);
}

void AppDataSO::RecordCrossPromoCooldown(const std::string& app, DateTime now) {
    // operator[] creates the entry on the first record for an app. On later ones only the name and
    // time are rewritten, so an already downloaded mark survives.
    CrossPromotionCooldownRecordEntry& entry = _crossPromotionCooldownRecord[app];
    entry.AppPackageName = app;
    Store(entry.LastShow, now);
}

void AppDataSO::FlagCrossPromoEntryAsAlreadyDownloaded(const std::string& app) {
    const auto entry = _crossPromotionCooldownRecord.find(app);
    // An app with no cooldown record is ignored, and no entry is created for it.
    if (entry != _crossPromotionCooldownRecord.end()) Store(entry->second.AppIsAlreadyDownloaded, true);
}

std::optional<DateTime> AppDataSO::TryGetSpecialOfferLastBoughtTime(const std::string& offerId) const {
    return Find(_boughtSpecialOfferTimeStamps, offerId);
}

std::optional<DateTime> AppDataSO::TryGetSpecialOfferLastShownTime(const std::string& offerId) const {
    return Find(_shownSpecialOfferTimeStamps, offerId);
}

// An offer never bought has no entry and counts as 0.
int AppDataSO::GetNumTimesSpecialOfferBought(const std::string& offerId) const {
    return Find(_numTimesSpecialOfferBought, offerId).value_or(0);
}

int AppDataSO::GetNumTimesSpecialOfferExpired(const std::string& offerId) const {
    return Find(_numTimesSpecialOfferExpired, offerId).value_or(0);
}

// Adds up purchases over all offers: counts of 2 and 1 give 3, and an empty map gives 0. Expired
// offers are not included.
int AppDataSO::GetTotalTimesSpecialOfferBought() const {
    int total = 0;
    for (const auto& [offerId, count] : _numTimesSpecialOfferBought) total += count;
    return total;
}

// The count grows with each purchase, but only the latest time is kept: after two purchases the
// count is 2 and the timestamp is the second one. Times are local, so compare them with local
// time.
void AppDataSO::RegisterSpecialOfferBought(const std::string& offerId) {
    ++_numTimesSpecialOfferBought[offerId];
    Store(_boughtSpecialOfferTimeStamps[offerId], Time::LocalNow());
}

void AppDataSO::RegisterSpecialOfferExpired(const std::string& offerId) {
    ++_numTimesSpecialOfferExpired[offerId];
    // The increment changes the map directly and no Store call follows it, so the change has to be
    // flagged here.
    MarkChanged();
}

void AppDataSO::RegisterSpecialOfferShown(const std::string& offerId) {
    // The clock is read once so that the offer's own time and the overall last shown time are
    // identical.
    const DateTime now = Time::LocalNow();
    _shownSpecialOfferTimeStamps[offerId] = now;
    SetLastShownSpecialOfferTime(now);
}

}  // namespace game

/*
 * Builds the list of other apps that may be promoted and keeps one of them ready with a picture.
 * Start asks for the settings and the store dictionary; the dictionary's callback leads to the
 * ordered list or the plain one, and each path ends in SetList, which starts the preload once the
 * global data is loaded. Update polls the two picture downloads, and Preselect stores the result
 * and signals it. Handing the app out empties that slot, so StartPreload must run again to fill
 * it. A separate deadline limits the low-funds pop-up.
 */
#include "game/model/cross_promo/cross_promotion_manager.h"

#include "engine/core/fields.h"
#include "engine/platform/device.h"
#include "engine/render/sprite.h"
#include "framework/core/root/game.h"
#include "framework/core/timers/timer_manager.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/modes/game_mode.h"
#include "game/model/modes/game_mode_definition.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/world/skins/game_mode_skin.h"
#include "services/adverts/ads.h"

namespace game {

REGISTER_TYPE(CrossPromotionManager);

namespace {

// A remote value that does not read keeps the default, says so, and leaves the other readers be.
template <class Read>
void Guarded(const std::string& key, const Read& read) {
    try {
        read();
    } catch (const std::exception& error) {
        Log::Warning("The remote value {} is left out: {}", key, error.what());
    }
}

DateTime GameNow() {
    // Cooldowns are measured on the timer manager's clock; the device's UTC time stands in while
    // no manager is active.
    const Ref<ITimerManager> timers = TimerManager::Active();
    return timers ? timers->GetCurrentDateTime() : Time::UtcNow();
}

}  // namespace

void CrossPromotionManager::Describe(Fields& f) {
    AServiceManager<CrossPromotionManager>::Describe(f);
    f.Required("Apps", _apps);
}

std::string CrossPromotionManager::OwnPrefix() {
    const auto main = GameMode::Main();
    return main && main->GameModeSkin ? main->GameModeSkin->EventGameModePrefix : std::string();
}

void CrossPromotionManager::Start() {
    RemoteConfigFetcher::GetValue("cross_promo_ad_cooldown_in_seconds",
                                  {this, [this](const RemoteConfigValue& value) {
                                       if (value.HasValue())
                                           Guarded("cross_promo_ad_cooldown_in_seconds",
                                                   [&] { _crossPromoAdCooldown = value.AsAmount<int>(); });
                                   }});
    RemoteConfigFetcher::GetValue("should_injected_ad_use_countdown",
                                  {this, [this](const RemoteConfigValue& value) {
                                       if (value.HasValue())
                                           Guarded("should_injected_ad_use_countdown",
                                                   [&] { _shouldInjectedAdUseCountdown = value.As<bool>(); });
                                   }});
    // The deadline has to exist before the interval's callback is registered, because that
    // callback shifts it instead of setting it.
    SetNextPopupTime();
    RemoteConfigFetcher::GetValue("popup_delay_seconds", {this, [this](const RemoteConfigValue& value) {
                                                              if (!value.HasValue()) return;
                                                              Guarded("popup_delay_seconds", [&] {
                                                                  const float interval = value.AsAmount<float>();
                                                                  // Shifting by the difference keeps the time already
                                                                  // waited: going from 120 to 300 seconds moves a
                                                                  // deadline at 500 to 680. The old interval is needed
                                                                  // here, so it is overwritten only afterwards.
                                                                  _nextPopupTime += interval - _intervalSeconds;
                                                                  _intervalSeconds = interval;
                                                              });
                                                          }});
    RemoteConfigFetcher::GetValue("cross_promotion_store_urls_dict",
                                  {this, [this](const RemoteConfigValue& value) {
                                       // A missing value goes on as empty text, so that the chain
                                       // still reaches SetList and the built-in apps get listed.
                                       OnStoreDictionary(value.HasValue() ? value.As<std::string>() : std::string());
                                   }});
}

// The store dictionary comes first; the remote apps are only read after it.
void CrossPromotionManager::OnStoreDictionary(const std::string& json) {
    if (!json.empty()) {
        Guarded("cross_promotion_store_urls_dict", [&] {
            // Entries gather in a local map that replaces the member only when all of them have
            // been read. One bad entry therefore leaves the earlier dictionary and its flag as
            // they were.
            std::map<std::string, EventCrossPromotionResourcePackage> read;
            const Value parsed = Value::ParseJson(json);
            for (const auto& [prefix, package] : parsed.AsMap()) {
                read[prefix] = EventCrossPromotionResourcePackage::FromJson(package);
            }
            _eventCrossPromotionUrlDict = std::move(read);
            _crossPromotionUrlDictFetched = true;
        });
    }
    // With no dictionary ever read, only the built-in apps are listed and neither remote list is
    // requested.
    if (!_crossPromotionUrlDictFetched) return SetList({});
    RemoteConfigFetcher::GetValue(
        "cross_promo_order",
        {this, [this](const RemoteConfigValue& order) {
             // An order wins over the plain list, which is requested only when no order has a
             // value. An order that fails to parse does not fall back to it.
             if (order.HasValue()) {
                 const std::string json = order.As<std::string>();
                 // BuildFromOrder needs the main mode's skin to recognise this game, hence the
                 // wait. The text is captured by copy because the callback may outlive this scope.
                 GameMode::DoWhenLoaded({this, [this, json] { BuildFromOrder(json); }});
                 return;
             }
             RemoteConfigFetcher::GetValue(
                 "cross_promotion_windows_resources_urls_list",
                 {this, [this](const RemoteConfigValue& list) {
                      std::vector<PromotedApp> remote;
                      if (list.HasValue()) {
                          Guarded("cross_promotion_windows_resources_urls_list", [&] {
                              const Value parsed = Value::ParseJson(list.As<std::string>());
                              for (const Value& entry : parsed.AsList()) {
                                  remote.push_back(std::make_shared<InjectedAdCrossPromotionResourcePackage>(
                                      InjectedAdCrossPromotionResourcePackage::FromJson(entry)));
                              }
                          });
                      }
                      // Runs after a missing or unreadable list too; entries read before a failing
                      // one are kept.
                      SetList(std::move(remote));
                  }});
         }});
}

void CrossPromotionManager::BuildFromOrder(const std::string& json) {
    std::vector<PromotedApp> remote;
    Guarded("cross_promo_order", [&] {
        const std::string own = OwnPrefix();
        const Value parsed = Value::ParseJson(json);
        for (const Value& item : parsed.AsList()) {
            const std::string id = item["ID"].AsText();
            const auto entry = _eventCrossPromotionUrlDict.find(id);
            // The ID is a key of the store dictionary. This game itself is skipped, and so is an
            // app without a store entry, since its address and pictures would be unknown.
            if (id == own || entry == _eventCrossPromotionUrlDict.end()) continue;
            const EventCrossPromotionResourcePackage& store = entry->second;
            // The order's item supplies what the store entry does not, such as the reward. The
            // assignments below then overwrite the store fields, so the dictionary has the last
            // word on them.
            auto package = std::make_shared<InjectedAdCrossPromotionResourcePackage>(
                InjectedAdCrossPromotionResourcePackage::FromJson(item));
            package->Name = store.AppName;
            package->AppPackage = store.AppPackage;
            package->GameIconUrl = store.AppIconUrl;
            package->MainGraphicUrl = store.MainGraphicUrl;
            package->HasVersion = store.HasFullVersion;
            package->StoreUrl = store.StoreUrl;
            package->HasOtherVersion = store.HasOtherFullVersion;
            package->OtherStoreUrl = store.OtherStoreUrl;
            remote.push_back(std::move(package));
        }
    });
    SetList(std::move(remote));
}

void CrossPromotionManager::SetList(std::vector<PromotedApp> remote) {
    _list.clear();
    for (const InjectedAdCrossPromotionResourcePackage& app : _apps->Apps) {
        // Each built-in app is copied, so that pictures assigned during the preload go into the
        // list's package and not into _apps.
        _list.push_back(std::make_shared<InjectedAdCrossPromotionResourcePackage>(app));
    }
    for (PromotedApp& package : remote) {
        // A reward from outside is believed only within bounds; an app with another one is not promoted.
        const std::optional<int> reward = CheckedReward(package->RewardCurrencyType, package->RewardCurrencyAmount);
        if (!reward || package->AppPackage.empty() || !package->StoreUrl.starts_with("https://")) {
            Log::Warning("The promoted app '{}' is left out: its reward or its store address is not acceptable",
                         package->Name);
            continue;
        }
        package->RewardCurrencyAmount = *reward;
        _list.push_back(std::move(package));
    }
    // Set before the callback is registered, because StartPreload returns at once without it.
    // Waiting for the global data matters as well: until then each app counts as under cooldown
    // and the preload would find none.
    _listFetched = true;
    GlobalData::DoWhenLoaded({this, [this] { StartPreload(); }});
}

bool CrossPromotionManager::IsPackageUnderCooldown(const std::string& appPackageName) const {
    // Without the global data the last showing is unknown, so the answer is the cautious one.
    if (!GlobalData::IsLoaded()) return true;
    const auto record = GlobalData::AppData()->GetCrossPromoCooldownRecordEntry(appPackageName);
    // An app with no record is free. With the default of 82800 seconds, one shown 22 hours ago
    // (79200) is held back, and one shown exactly 23 hours ago is free again.
    return record && (GameNow() - record->LastShow).TotalSeconds() < _crossPromoAdCooldown;
}

bool CrossPromotionManager::IsGameAlreadyDownloaded(const std::string& appPackageName) {
    return Device::IsApplicationInstalled(appPackageName);
}

bool CrossPromotionManager::IsAvailable(const InjectedAdCrossPromotionResourcePackage& package) const {
    // The device is asked last, and only about apps that pass the other two tests.
    return package.HasFullVersionForCurrentPlatform() && !IsPackageUnderCooldown(package.AppPackage) &&
           !IsGameAlreadyDownloaded(package.AppPackage);
}

PromotedApp CrossPromotionManager::GetFirstAvailableCrossPromotionPackage() const {
    // The list's order is the priority, so an available built-in app wins over any remote one.
    for (const PromotedApp& package : _list) {
        if (IsAvailable(*package)) return package;
    }
    return nullptr;
}

bool CrossPromotionManager::GetCrossPromotionResourcePackage(PromotedApp& package) {
    package = nullptr;
    if (!_listFetched || _list.empty()) return false;
    // The preselected app is looked at again: it may have been installed or shown since it was chosen.
    package = std::exchange(_preselected, nullptr);
    // The replacement comes straight from the list and may have no picture yet.
    if (!package || !IsAvailable(*package)) package = GetFirstAvailableCrossPromotionPackage();
    return static_cast<bool>(package);
}

void CrossPromotionManager::StartPreload() {
    if (!_listFetched) return;
    _preloading = GetFirstAvailableCrossPromotionPackage();
    // Downloads of an earlier round are dropped, so that their pictures cannot end up in the newly
    // chosen package.
    _iconDownload.reset();
    _pictureDownload.reset();
    if (!_preloading) return;
    // The list shares its packages, so a picture fetched in an earlier round is still there and
    // nothing needs downloading.
    if (_preloading->AppIcon || _preloading->MainPromoGraphic) return Preselect(_preloading);
    _iconDownload = std::make_unique<services::RemoteImage>(_preloading->GameIconUrl);
    _pictureDownload = std::make_unique<services::RemoteImage>(_preloading->MainGraphicUrl);
}

void CrossPromotionManager::Update() {
    // Idle until StartPreload has chosen a package, and again once Preselect has run.
    if (!_preloading) return;
    if (_iconDownload) {
        if (auto sprite = _iconDownload->Poll()) {
            _preloading->AppIcon = *sprite;
            _iconDownload.reset();
        }
    }
    if (_pictureDownload) {
        if (auto sprite = _pictureDownload->Poll()) {
            _preloading->MainPromoGraphic = *sprite;
            _pictureDownload.reset();
        }
    }
    // One picture of the two is enough to make the package ready.
    if (_preloading->AppIcon || _preloading->MainPromoGraphic) Preselect(_preloading);
}

// Taken by value on purpose: callers pass _preloading itself, which the first statement clears, so
// a reference would be null by the time it is stored.
void CrossPromotionManager::Preselect(PromotedApp package) {
    _preloading = nullptr;
    _preselected = std::move(package);
    // Sent last, so that listeners already find the preselected package in place.
    SignalOnPreloadReady.Dispatch();
}

bool CrossPromotionManager::TryShowInsufficientFundsPopupCrossPromotion() {
    if (Time::Unscaled() < _nextPopupTime) return false;
    const Ref<IAds> ads = AGame::Service<IAds>();
    // A refusal leaves the deadline alone, so the next call may try again at once; only a pop-up
    // that was shown restarts the interval.
    if (!ads || !ads->ShowPopupIfReady("_lowFunds")) return false;
    SetNextPopupTime();
    return true;
}

void CrossPromotionManager::SetNextPopupTime() {
    _nextPopupTime = Time::Unscaled() + _intervalSeconds;
}

std::optional<EventCrossPromotionResourcePackage> CrossPromotionManager::GetStoreListingResourcePackage(
    const std::string& prefix) const {
    if (!_crossPromotionUrlDictFetched) return std::nullopt;
    const auto found = _eventCrossPromotionUrlDict.find(prefix);
    if (found == _eventCrossPromotionUrlDict.end()) return std::nullopt;
    // The caller gets a copy, which a later reading of the dictionary does not touch.
    return found->second;
}

}  // namespace game

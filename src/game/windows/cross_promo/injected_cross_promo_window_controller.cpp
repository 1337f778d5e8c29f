/*
 * Presents one promoted app and waits for a single answer, download or close. Opening clears the
 * previous state, takes the pictures that the package already holds and creates downloads for the
 * others, which Update polls and counts. It also records the app's cooldown, so the promotion
 * counts as shown even if the player declines it. Both buttons and the back key share _answered:
 * the first answer sets it, and later ones are ignored until the window is prepared again.
 */
#include "game/windows/cross_promo/injected_cross_promo_window_controller.h"

#include "engine/core/fields.h"
#include "engine/platform/device.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/core/timers/timer_manager.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/cross_promo/cross_promo_ads.h"
#include "game/model/cross_promo/cross_promotion_manager.h"
#include "game/model/displays/currency_display.h"
#include "game/model/events/game_events.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"
#include "services/adverts/house/simulated_ad_countdown_close_button.h"

namespace game {

REGISTER_TYPE(InjectedCrossPromoWindowController);

void InjectedCrossPromoWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f.Required("GameName", _gameName).Required("MainImage", _mainImage).Required("ThumbImage", _thumbImage);
    f.Required("DownloadButton", _downloadButton).Required("CloseButton", _closeButton);
    f.Required("RewardDisplay", _rewardDisplay)("LoadingScreen", _loadingScreen);
}

void InjectedCrossPromoWindowController::PrepareToOpenWindow(const Payload& context) {
    const auto* promo = context.Find<InjectedCrossPromoContext>();
    if (!promo || !promo->Package) return;
    // A window used again starts from nothing: no picture or download of the app before.
    _mainDownload.reset();
    _thumbDownload.reset();
    _mainImage->SetSprite(nullptr);
    _thumbImage->SetSprite(nullptr);
    _answered = false;

    _resourcePackage = promo->Package;
    _source = promo->Source;
    // Counts the pictures in place, the main one and the icon, so 2 means that both are there.
    _numOfAssetsLoaded = 0;
    _gameName->SetText(_resourcePackage->Name);
    if (_resourcePackage->MainPromoGraphic) {
        _mainImage->SetSprite(_resourcePackage->MainPromoGraphic);
        ++_numOfAssetsLoaded;
    } else {
        _mainDownload = std::make_unique<services::RemoteImage>(_resourcePackage->MainGraphicUrl);
    }
    if (_resourcePackage->AppIcon) {
        _thumbImage->SetSprite(_resourcePackage->AppIcon);
        ++_numOfAssetsLoaded;
    } else {
        _thumbDownload = std::make_unique<services::RemoteImage>(_resourcePackage->GameIconUrl);
    }
    // With one picture in the package the count is 1 and the loading screen stays up until
    // CountImage reaches 2; with both it is hidden from the start.
    if (_loadingScreen) _loadingScreen->SetActive(_numOfAssetsLoaded < 2);

    const std::shared_ptr<AppDataSO> app = GlobalData::AppData();
    const auto record = app->GetCrossPromoCooldownRecordEntry(_resourcePackage->AppPackage);
    // An app without a record, or with one not flagged as downloaded, still earns the reward.
    // OnDownload sets that flag, so later showings of the same app pay nothing.
    _shouldRewardForDownloading = !(record && record->AppIsAlreadyDownloaded);
    _rewardDisplay->Object().SetActive(_shouldRewardForDownloading);
    if (_shouldRewardForDownloading) {
        _rewardDisplay->SetCurrency(_resourcePackage->RewardCurrencyType, _resourcePackage->RewardCurrencyAmount);
    }
    _url = _resourcePackage->GetStoreListingForCurrentPlatform();

    app->RecordCrossPromoCooldown(_resourcePackage->AppPackage, TimerManager::Active()->GetCurrentDateTime());
    app->SetDirty(DirtyFlag::OnEndOfFrame);
    // Without a manager the close button is started with no countdown.
    const Ref<CrossPromotionManager> manager = AGame::Service<CrossPromotionManager>();
    _closeButton->StartCountdown(manager && manager->ShouldInjectedAdUseCountdown());
}

void InjectedCrossPromoWindowController::OnShow() {
    _downloadButton->OnClick.Add(this, &InjectedCrossPromoWindowController::OnDownload);
    _closeButton->AssociatedButton()->OnClick.Add(this, &InjectedCrossPromoWindowController::OnClose);
}

// Downloads do not outlive the window.
void InjectedCrossPromoWindowController::OnHide() {
    _downloadButton->OnClick.RemoveAll(this);
    _closeButton->AssociatedButton()->OnClick.RemoveAll(this);
    _mainDownload.reset();
    _thumbDownload.reset();
}

void InjectedCrossPromoWindowController::Update() {
    if (_mainDownload) {
        // Poll gives nothing while the download runs. Once it has a result, the outer value says
        // that it is over and the inner one whether there is a picture. The result is held by
        // value, so the download can be dropped before the sprite is used.
        if (const auto sprite = _mainDownload->Poll()) {
            _mainDownload.reset();
            if (*sprite) {
                _mainImage->SetSprite(*sprite);
                CountImage();
            }
        }
    }
    if (_thumbDownload) {
        if (const auto sprite = _thumbDownload->Poll()) {
            _thumbDownload.reset();
            if (*sprite) {
                _thumbImage->SetSprite(*sprite);
                CountImage();
            }
        }
    }
}

void InjectedCrossPromoWindowController::CountImage() {
    if (++_numOfAssetsLoaded >= 2 && _loadingScreen) _loadingScreen->SetActive(false);
}

// Reports diamonds only: a reward of 500 in another currency gives 0 here, although OnDownload can
// still pay it.
int InjectedCrossPromoWindowController::GemReward() const {
    const bool diamonds = _resourcePackage && _resourcePackage->RewardCurrencyType == CurrencyID::Diamonds;
    return _shouldRewardForDownloading && diamonds ? _resourcePackage->RewardCurrencyAmount : 0;
}

// The address and the reward are checked before anything is paid, and the window closes whatever happens, so that a
// second tap can never pay again.
void InjectedCrossPromoWindowController::OnDownload() {
    if (_answered || !_resourcePackage) return;
    _answered = true;
    const std::optional<int> reward =
        CheckedReward(_resourcePackage->RewardCurrencyType, _resourcePackage->RewardCurrencyAmount);
    // An empty address, or one with another scheme, takes the last branch: the app is not flagged
    // as downloaded, so a later showing can still pay.
    const bool canOpen = _url.starts_with("https://");
    // The result is announced in either case, with 0 gems if the page cannot be opened or the
    // reward fails its check.
    TavrinGame::Trigger(EventCrossPromoResult{.Context = Context, .GemReward = canOpen && reward ? GemReward() : 0});
    if (canOpen) {
        const std::shared_ptr<AppDataSO> app = GlobalData::AppData();
        // The flag is set and saved before the payment, so an interruption between the two cannot
        // lead to a second reward for the same app. The save is immediate, unlike the deferred one
        // at opening, because the player is about to leave for the store page.
        app->FlagCrossPromoEntryAsAlreadyDownloaded(_resourcePackage->AppPackage);
        app->Save();
        // A failed reward check stops only the payment; the store page still opens.
        if (_shouldRewardForDownloading && reward) {
            Currency::Instance()->AddCurrency(_resourcePackage->RewardCurrencyType, *reward, true);
        }
        Device::OpenUrl(WithReferrer(_url, CrossPromotionManager::WindowMedium,
                                     CrossPromotionManager::OwnPrefix() + "_Window_CP" + _source));
    } else {
        Log::Warning("The promoted app '{}' has no store address; nothing is paid", _resourcePackage->Name);
    }
    CloseWindowImmediately();
}

void InjectedCrossPromoWindowController::HandleBackKeyPress() {
    if (_closeButton->AssociatedButton()->Object().IsActiveInHierarchy()) OnClose();
}

void InjectedCrossPromoWindowController::OnClose() {
    if (_answered) return;
    _answered = true;
    // A cancelled promotion reports the gems that were on offer, not gems paid; IsCancel tells the
    // two apart.
    TavrinGame::Trigger(EventCrossPromoResult{.Context = Context, .GemReward = GemReward(), .IsCancel = true});
    CloseWindow();
}

}  // namespace game

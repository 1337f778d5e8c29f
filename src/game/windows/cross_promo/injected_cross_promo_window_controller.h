#pragma once

#include <memory>
#include <string>

#include "game/hud/windows/window_controller_extended.h"
#include "game/model/cross_promo/cross_promo_packages.h"
#include "services/cross_promo/remote_image.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace services {
class SimulatedAdCountdownCloseButton;
}

namespace game {

class CurrencyDisplay;

// Another app of ours, in an advert's place: its picture, its icon and what downloading it pays. Download pays once
// and opens its store page; either button closes the window.
class InjectedCrossPromoWindowController : public WindowControllerExtended {
public:
    static constexpr const char* Context = "injected_ad_cross_promo";

    void Describe(Fields& f) override;

private:
    void PrepareToOpenWindow(const Payload& context) override;
    void OnShow() override;
    void OnHide() override;
    void Update() override;
    // Once the close button shows, the back key closes as it does.
    void HandleBackKeyPress() override;

    void OnDownload();
    void OnClose();
    int GemReward() const;
    void CountImage();

    Ref<Text> _gameName;
    Ref<Image> _mainImage;
    Ref<Image> _thumbImage;
    Ref<Button> _downloadButton;
    Ref<services::SimulatedAdCountdownCloseButton> _closeButton;
    Ref<CurrencyDisplay> _rewardDisplay;
    Ref<SceneObject> _loadingScreen;

    std::string _url;
    std::string _source;
    int _numOfAssetsLoaded = 0;
    PromotedApp _resourcePackage;
    bool _shouldRewardForDownloading = true;
    bool _answered = false;
    std::unique_ptr<services::RemoteImage> _mainDownload;
    std::unique_ptr<services::RemoteImage> _thumbDownload;
};

}  // namespace game

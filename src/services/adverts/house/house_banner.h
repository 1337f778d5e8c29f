#pragma once

#include "services/adverts/house/house_advert.h"
#include "services/adverts/mediation/mediation_sdk.h"

namespace engine {
class Camera;
}

namespace services {

// The banner, in a strip of the screen that the game's cameras leave free, so that it never covers anything.
// A hidden banner keeps its strip: the game would otherwise jump each time a window opens or closes.
class HouseBanner : public Component {
public:
    void Describe(Fields& f) override;

    void SetAdvert(const HouseAdvert& advert) { _view->Show(advert); }
    void Show(SdkBannerSize size, SdkBannerPosition position);
    void Hide();
    // Gives the strip back to the game.
    void Remove();

private:
    void OnDisable() override;

    Ref<Camera> _camera;
    Ref<HouseAdvertView> _view;
    // As shares of the screen's height.
    float _height = 0.06f;
    float _largeHeight = 0.11f;
};

}  // namespace services

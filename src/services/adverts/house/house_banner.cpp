/*
 * Divides the screen between the banner's camera and the game. Show cuts the strip out of the game
 * area, Hide switches off only the view, and Remove deactivates the object, whose OnDisable
 * returns the whole screen.
 */
#include "services/adverts/house/house_banner.h"

#include "engine/core/fields.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace services {

REGISTER_TYPE(HouseBanner);

void HouseBanner::Describe(Fields& f) {
    f.Required("Camera", _camera).Required("View", _view)("Height", _height)("LargeHeight", _largeHeight);
}

void HouseBanner::Show(SdkBannerSize size, SdkBannerPosition position) {
    const float height = size == SdkBannerSize::Large ? _largeHeight : _height;
    const bool atTop = position == SdkBannerPosition::Top;
    // At a height of 0.06, a top banner starts at 0.94 and the game at 0; a bottom one starts at 0
    // and the game at 0.06.
    _camera->Viewport = {0, atTop ? 1 - height : 0, 1, height};
    Screen::SetGameArea({0, atTop ? 0 : height, 1, 1 - height});
    Object().SetActive(true);
    _view->Object().SetActive(true);
}

void HouseBanner::Hide() {
    _view->Object().SetActive(false);
}

void HouseBanner::Remove() {
    Object().SetActive(false);
}

void HouseBanner::OnDisable() {
    Screen::SetGameArea({0, 0, 1, 1});
}

}  // namespace services

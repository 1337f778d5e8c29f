/*
 * Registers the mock advert types, describes their preload settings and builds an overlay that
 * blocks the screen. The providers' load and show methods all end in Refuse, which throws
 * std::logic_error.
 */
#include "services/adverts/mock/mock_adverts.h"

#include <stdexcept>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace services {

REGISTER_TYPE(MockAdverts);
REGISTER_TYPE(MockInterstitialAds);
REGISTER_TYPE(MockRewardedVideoAds);

void AMockProvider::Describe(Fields& f) {
    f("AutoPreload", AutoPreload)("AutoPreloadDelay", AutoPreloadDelay);
    f("ReloadAfterShown", ReloadAfterShown)("VirtualLoadTime", VirtualLoadTime);
}

void AMockProvider::Refuse() {
    throw std::logic_error("Mock adverts are not implemented in this build");
}

Ref<SceneObject> MockUtils::ShowBlockingOverlay(Color color) {
    const Ref<SceneObject> blocker = SceneObject::Create("ScreenBlocker");
    blocker->AddComponent<Canvas>([](Canvas& canvas) { canvas.Mode = RenderMode::Overlay; });
    // The blocker outlives a scene change, so the caller has to destroy it.
    blocker->KeepAcrossScenes();

    const Ref<Image> image = SceneObject::Create("Image", blocker)->AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(true);
    // Anchors from 0 to 1 with zero offsets stretch the image over its whole parent.
    image->GetTransform().SetAnchors(Vec2(0), Vec2(1));
    image->GetTransform().SetOffsets(Vec2(0), Vec2(0));
    return blocker;
}

}  // namespace services

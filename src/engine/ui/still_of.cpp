/*
 * Swaps a live object for a flat picture of itself and back. The object is drawn into a page of
 * the screen's size, a sibling showing that page is laid over the camera's whole view, and the
 * object is switched off but not destroyed, so that RemoveStill can switch it on again.
 */
#include "engine/ui/still_of.h"

#include <memory>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/image.h"

namespace engine {

Ref<SceneObject> ReplaceWithStill(SceneObject& what, const Camera& camera) {
    const Ref<Transform> parent = what.GetTransform().Parent();
    if (!parent) return nullptr;

    // As large as the screen, in its pixels, so that the picture is the original to the pixel where it stood.
    const int width = Screen::Width();
    const int height = Screen::Height();
    auto page = std::make_shared<RenderTexture>(width, height);
    DrawList list;
    list.Begin(camera.WorldToClip(), PixelRect{0, 0, width, height});
    DrawOrder(what.GetTransform()).Draw(list);
    list.End();
    page->Draw(list);

    const Mat4 clipToWorld = glm::inverse(camera.WorldToClip());
    // Opposite corners of the view, from clip space through the world to the parent's space.
    // Nothing divides by w, so this counts on a projection without perspective.
    const Vec3 low = parent->InverseTransformPoint(Vec3(clipToWorld * Vec4(-1, -1, 0, 1)));
    const Vec3 high = parent->InverseTransformPoint(Vec3(clipToWorld * Vec4(1, 1, 0, 1)));
    Ref<SceneObject> still = SceneObject::Create(what.Name() + "Still", Ref<SceneObject>(&parent->Object()));
    still->SetLayer(what.Layer());
    still->SetSiblingIndex(what.SiblingIndex() + 1);
    Transform& placed = still->GetTransform();
    placed.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    placed.SetSizeDelta(Vec2(high - low));
    // Corners (-100, -50) and (300, 250) give a size of 400 by 300, placed at (100, 100).
    placed.SetLocalPosition(Vec3((Vec2(low) + Vec2(high)) / 2.0f, 0));
    still->AddComponent<Image>()->SetSprite(
        std::make_shared<Sprite>(page, Rect(0, 0, static_cast<float>(width), static_cast<float>(height))));
    what.SetActive(false);
    return still;
}

void RemoveStill(Ref<SceneObject>& still, SceneObject& what) {
    // The caller's reference is emptied first, so a second call only activates the object.
    if (still) std::exchange(still, nullptr)->DestroyNow();
    what.SetActive(true);
}

}  // namespace engine

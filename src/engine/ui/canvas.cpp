/*
 * Fits root canvases to the view of their camera, and settles which canvas draws a piece of
 * interface and in what order. Enabled canvases stand in the list of CanvasSystem, which refits
 * them as the frame runs. Questions about camera, scale and sorting climb the chain of parent
 * canvases: RootCanvas goes to the top, while SortingCanvas stops at the first one that overrides
 * sorting. AllSorted keeps the canvases that are their own SortingCanvas and orders them by
 * SortKey.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <limits>

#include "engine/core/fields.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/engine.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/raycast.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/screen_geometry.h"

namespace engine {

// Keeps the enabled canvases fitted to their cameras.
class CanvasSystem : public System {
public:
    static CanvasSystem& Current() { return Engine::Use<CanvasSystem>(); }

    void Run(FramePhase phase) override {
        // Once for a screen that has changed, and once for cameras that the frame has moved.
        if (phase == FramePhase::Input || phase == FramePhase::Simulate) FitAll();
    }

    void FitAll() {
        // By index: whatever hears of a new size may enable a canvas.
        for (std::size_t i = 0; i < Canvases.size(); ++i) Canvases[i]->FitToCamera();
    }

    // In the order of enabling, which settles ties in AllSorted because the sort there is stable.
    std::vector<Ref<Canvas>> Canvases;
};

namespace {

Ref<Camera> LastScreenCamera() {
    Ref<Camera> last;
    for (const Ref<Camera>& camera : Engine::Use<RenderSystem>().SortedCameras()) {
        if (!camera->TargetTexture) last = camera;
    }
    return last;
}

// The smallest size of that aspect which holds the reference size.
Vec2 SizeHolding(Vec2 reference, float aspect) {
    // For a reference of 1080 x 1920, an aspect of 0.5 gives 1080 x 2160 and one of 0.75 gives
    // 1440 x 1920: one axis is kept and the other grows.
    return glm::max(reference, Vec2(reference.y * aspect, reference.x / aspect));
}

// What decides which canvas is in front, most significant first.
auto SortKey(const Ref<Canvas>& canvas) {
    const Ref<Camera> camera = canvas->GetCamera();
    const float distance = camera ? camera->WorldToViewportPoint(canvas->GetTransform().Position()).z : 0;
    // The distance is negated so that the farther canvas sorts first and the nearer one ends up in
    // front.
    return std::tuple(camera ? camera->Depth : 0, canvas->SortingLayer, canvas->SortingOrder, -distance);
}

}  // namespace

REGISTER_TYPE(Canvas);
REGISTER_TYPE(CanvasScaler);

void Canvas::Describe(Fields& f) {
    Renderer::Describe(f);
    f("Mode", Mode)("Camera", WorldCamera)("PlaneDistance", PlaneDistance)("OverrideSorting", _overrideSorting);
}

std::vector<Ref<Canvas>> Canvas::AllSorted() {
    std::vector<Ref<Canvas>> sorted = CanvasSystem::Current().Canvases;
    std::erase_if(sorted, [](const Ref<Canvas>& canvas) { return canvas->SortingCanvas() != canvas; });
    std::ranges::stable_sort(sorted, {}, SortKey);
    return sorted;
}

void Canvas::ForceUpdateAll() {
    CanvasSystem::Current().FitAll();
    Layout::Update();
}

Ref<Canvas> Canvas::ParentCanvas() const {
    // The answer, null included, holds until ChangedOnPath gives another number. The first call
    // always searches, as _parentFoundAt is still empty.
    if (_parentFoundAt != Object().ChangedOnPath()) {
        _parentFoundAt = Object().ChangedOnPath();
        const Ref<SceneObject> above = Object().Parent();
        _parent = above ? above->GetComponentInParent<Canvas>() : nullptr;
    }
    return _parent;
}

Ref<Canvas> Canvas::RootCanvas() const {
    const Ref<Canvas> parent = ParentCanvas();
    return parent ? parent->RootCanvas() : const_cast<Canvas*>(this);
}

Ref<Canvas> Canvas::SortingCanvas() const {
    const Ref<Canvas> parent = ParentCanvas();
    // With B inside A and C inside B, an override on B makes B the answer for both B and C.
    return parent && !_overrideSorting ? parent->SortingCanvas() : const_cast<Canvas*>(this);
}

void Canvas::SetOverrideSorting(bool overrides) {
    if (std::exchange(_overrideSorting, overrides) == overrides) return;
    // Goes all the way to the root, since which canvas above draws this part depends on the
    // overrides in between.
    for (Ref<Canvas> above = ParentCanvas(); above; above = above->ParentCanvas()) above->_contents.Invalidate();
}

Ref<Camera> Canvas::GetCamera() const {
    const Ref<Canvas> root = RootCanvas();
    // An overlay ignores WorldCamera and takes the last camera in sorted order that draws to the
    // screen.
    if (root->Mode == RenderMode::Overlay) return LastScreenCamera();
    if (root->WorldCamera) return root->WorldCamera;
    const Ref<Camera> main = Camera::Main();
    return main ? main : LastScreenCamera();
}

float Canvas::ScaleFactor() const {
    return ScreenBounds(RootCanvas()->GetTransform(), {0, 0, 1, 1}).Width;
}

void Canvas::Draw(DrawList& list) {
    _contents.Draw(list);
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    // Its graphics then belong to the canvas it sorts with, and must not be drawn a second time.
    if (SortingCanvas() != this) return false;
    const Ref<Canvas> root = RootCanvas();
    if (root->WorldCamera || root->Mode == RenderMode::Overlay) return GetCamera() == &camera;
    return camera.SeesLayer(Object().Layer());
}

void Canvas::Awake() {
    if (IsRootCanvas()) Object().GetOrAddComponent<GraphicRaycaster>();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    CanvasSystem::Current().Canvases.emplace_back(this);
    EventSystem::Current();
    FitToCamera();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    std::erase(CanvasSystem::Current().Canvases, this);
}

void Canvas::FitToCamera() {
    if (Mode == RenderMode::World || ParentCanvas()) return;
    // Written at every fit, so another layer set on an overlay does not last.
    if (Mode == RenderMode::Overlay) SortingLayer = std::numeric_limits<int>::max();

    // The size is set even without a camera, which may only wake after the canvas and its children.
    const Ref<Camera> camera = GetCamera();
    const float aspect = camera ? camera->Aspect() : Screen::Size().x / Screen::Size().y;
    // A screen without width or height gives 0, infinity or NaN, which would spoil the size and
    // the divisions below.
    if (!std::isnormal(aspect)) return;
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    const Vec2 size = SizeHolding(scaler ? scaler->ReferenceSize : CanvasScaler::UsualSize, aspect);
    Transform& transform = GetTransform();
    // With the pivot in the middle, the position set at the end is that of the canvas's centre.
    transform.SetPivot(Vec2(0.5f));
    transform.SetSize(size);
    if (!camera) return;

    const Transform& eye = camera->GetTransform();
    const float parentScale = transform.Parent() ? transform.Parent()->WorldScale().y : 1;
    // With a view 10 high at PlaneDistance, a canvas 1920 high and a parent scale of 2, this is 10
    // / 1920 / 2, and the canvas comes out 10 high in the world.
    transform.SetLocalScale(camera->ViewSizeAt(PlaneDistance).y / size.y / parentScale);
    transform.SetRotation(eye.Rotation());
    transform.SetPosition(eye.Position() + eye.Rotation() * Vec3(0, 0, PlaneDistance));
}

void CanvasScaler::Describe(Fields& f) {
    f("ReferenceSize", ReferenceSize);
}

void CanvasScaler::Check() const {
    // FitToCamera divides by the height that comes from this size, so it must not be 0.
    Require(ReferenceSize.x > 0 && ReferenceSize.y > 0, "ReferenceSize must be above 0");
}

}  // namespace engine

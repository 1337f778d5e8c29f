/*
 * Turns the scene into a sorted draw list and converts points between world, viewport and screen.
 * Collect gathers and sorts the renderers, then lets them draw into the camera's one list, which
 * Render clears for and sends to the target. The projection and the point conversions share
 * ViewSizeAt and WorldToView or the same transform, so a change to one of these must keep picture
 * and picking in step.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <tuple>
#include <utility>

#include "engine/core/fields.h"
#include "engine/core/guard.h"
#include "engine/platform/screen.h"
#include "engine/render/gl.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr int LayerCount = 32;

// In content a mask is the list of its layers.
template <class Mask>
struct LayerList : Codec<Mask> {
    // The layers 0 and 3 give the mask 1 | 8 = 9, and an empty list sees no layer. A value that is
    // not a list is read as the plain mask.
    static void Read(Mask& field, const Value& value, Reader& reader) {
        if (!value.IsList()) return Codec<Mask>::Read(field, value, reader);
        field = 0;
        for (const Value& layer : value.AsList()) {
            if (layer.AsInteger() < 0 || layer.AsInteger() >= LayerCount) layer.Fail("a layer is from 0 to 31");
            field |= 1u << layer.AsInteger();
        }
    }
};

}  // namespace

REGISTER_TYPE(Camera);

// TargetTexture, IsCovered and a set aspect are not described here: they are state for code to
// set, not content.
void Camera::Describe(Fields& f) {
    f("Orthographic", Orthographic)("OrthographicSize", OrthographicSize)("FieldOfView", FieldOfView);
    f("NearPlane", NearPlane)("FarPlane", FarPlane)("Depth", Depth)("IsMain", IsMain)("Viewport", Viewport);
    f("Clears", Clears)("BackgroundColor", BackgroundColor).With<LayerList>("CullingMask", CullingMask);
    f("UsesWholeScreen", UsesWholeScreen)("KeepsStill", KeepsStill)("StillSortingLayer", StillSortingLayer);
    f("StillSortingOrder", StillSortingOrder);
}

// Each condition is put as what must hold, so a value that is not a number fails too.
void Camera::Check() const {
    Require(OrthographicSize > 0, "OrthographicSize must be above 0");
    Require(FieldOfView > 0 && FieldOfView < 180, "FieldOfView must lie between 0 and 180");
    Require(NearPlane < FarPlane, "NearPlane must be less than FarPlane");
}

std::vector<Ref<Camera>> Camera::All() {
    return Engine::Use<RenderSystem>().SortedCameras();
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : Engine::Use<RenderSystem>().SortedCameras()) {
        if (camera->IsMain) return camera;
    }
    return nullptr;
}

void Camera::OnEnable() {
    Engine::Use<RenderSystem>().Cameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(Engine::Use<RenderSystem>().Cameras, this);
}

void Camera::Render(const Material* replacement) {
    const DrawList* list = Collect();
    if (!list) return;
    gl::SetTarget(TargetTexture ? TargetTexture.get() : Graphics::ScreenTarget());
    if (Clears) gl::Clear(list->Viewport(), BackgroundColor);
    gl::Draw(*list, replacement);
}

const DrawList* Camera::Collect(bool tracksChanges) {
    Engine::Use<RenderSystem>().RunWorkBeforeDrawing();
    const PixelRect viewport = PixelViewport();
    // Put this way, an aspect that is not a number also ends here, before anything is cleared or
    // drawn.
    if (viewport.IsEmpty() || !(Aspect() > 0)) return nullptr;

    FindVisible();
    _list.Begin(WorldToClip(), viewport, tracksChanges);
    // Compares by the same layer and order that FindVisible sorts by first, so the still renderers
    // always form the front part of the list.
    const auto isStill = [&](const Renderer& renderer) {
        return std::pair(renderer.SortingLayer, renderer.SortingOrder) <=
               std::pair(StillSortingLayer, StillSortingOrder);
    };
    for (const Visible& visible : _visible) {
        if (!visible.Source) continue;
        // Called for every renderer above the limit, but the list keeps only the first mark.
        if (KeepsStill && !isStill(*visible.Source)) _list.MarkStillEnd();
        // Clip and opacity belong to the list and would otherwise carry over from the renderer
        // before.
        _list.SetClip(std::nullopt);
        _list.SetOpacity(1);
        Guarded(*visible.Source, [&] { visible.Source->Draw(_list); });
    }
    // Takes effect only if no renderer lay above the limit: then all that was drawn is still.
    if (KeepsStill) _list.MarkStillEnd();
    _list.End();
    return &_list;
}

void Camera::FindVisible() {
    _visible.clear();
    // With nothing visible, Collect still returns a list, though an empty one, so that Render can
    // do its clear.
    if (IsCovered) return;
    const Mat4 toView = WorldToView();
    for (const Ref<Renderer>& renderer : Engine::Use<RenderSystem>().Renderers) {
        if (!renderer->IsSeenBy(*this)) continue;
        const float distance = (toView * Vec4(renderer->GetTransform().Position(), 1)).z;
        // A distance that is not a number would break the ordering that the sort relies on, so it
        // counts as 0.
        _visible.push_back({renderer, std::isnan(distance) ? 0 : distance, _visible.size()});
    }
    std::ranges::sort(_visible, {}, [](const Visible& visible) {
        // Within a layer and order the farthest comes first, and nearer ones paint over it. The
        // index settles ties in the order of Renderers, as this sort is not stable.
        return std::tuple(visible.Source->SortingLayer, visible.Source->SortingOrder, -visible.Distance, visible.Index);
    });
}

Rect Camera::TargetArea() const {
    if (TargetTexture) return Rect::FromMinMax({0, 0}, Vec2(TargetTexture->Width(), TargetTexture->Height()));
    const Rect share = UsesWholeScreen ? Rect{0, 0, 1, 1} : Screen::GameArea();
    return Rect::FromMinMax(share.Min() * Screen::Size(), share.Max() * Screen::Size());
}

// Half the width of a 1920 by 1080 target gives 960 / 1080, about 0.89. A view without height
// counts as square.
float Camera::Aspect() const {
    if (_aspect) return *_aspect;
    const Vec2 size = Viewport.Size() * TargetArea().Size();
    return size.y > 0 ? size.x / size.y : 1;
}

PixelRect Camera::PixelViewport() const {
    // The edges are rounded, not the size, so that two viewports that meet leave no gap.
    const Rect shown = Viewport.Intersection({0, 0, 1, 1});
    const Rect area = TargetArea();
    // On a target 101 pixels wide, viewports that meet at 0.3 both round 30.3 to 30: one ends
    // where the other begins.
    const glm::ivec2 min = glm::round(area.Min() + shown.Min() * area.Size());
    const glm::ivec2 max = glm::round(area.Min() + shown.Max() * area.Size());
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// With a field of view of 90 degrees, the view at distance 10 is 20 high, as tan 45° is 1. An
// orthographic view has one size at every distance.
Vec2 Camera::ViewSizeAt(float distance) const {
    const float halfHeight = Orthographic ? OrthographicSize : distance * std::tan(FieldOfView * DegreesToRadians / 2);
    return Vec2(Aspect(), 1) * (2 * halfHeight);
}

// The camera's own scale plays no part.
Mat4 Camera::WorldToView() const {
    const Transform& transform = GetTransform();
    // The inverse of the camera's placement: a point is first moved by the negated position, then
    // turned back. For a unit quaternion the conjugate is the inverse.
    return glm::translate(glm::mat4_cast(glm::conjugate(transform.Rotation())), -transform.Position());
}

Mat4 Camera::WorldToClip() const {
    // A frustum is given by its extent on the near plane, hence the size there; the orthographic
    // box ignores the distance.
    const Vec2 half = ViewSizeAt(NearPlane) / 2.0f;
    const Mat4 projection = Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearPlane, FarPlane)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, NearPlane, FarPlane);
    return projection * WorldToView();
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec3 view = WorldToView() * Vec4(world, 1);
    // View space has its origin in the middle of the view, viewport space in the corner, hence the
    // half. In a view 20 wide, a point 5 to the right lands at 0.75.
    return {Vec2(view) / ViewSizeAt(view.z) + 0.5f, view.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    const Vec3 view((Vec2(viewport) - 0.5f) * ViewSizeAt(viewport.z), viewport.z);
    return GetTransform().Position() + GetTransform().Rotation() * view;
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& screen) const {
    const Rect area = TargetArea();
    // Undoes ViewportToScreenPoint step by step: pixels to a share of the target, then to a share
    // of the viewport. For a viewport over the right half of a 1920 wide target, pixel 1440 is
    // 0.75 of the target and 0.5 of the viewport.
    return {((Vec2(screen) - area.Min()) / area.Size() - Viewport.Min()) / Viewport.Size(), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& viewport) const {
    const Rect area = TargetArea();
    return {area.Min() + (Viewport.Min() + Vec2(viewport) * Viewport.Size()) * area.Size(), viewport.z};
}

// Joins the same screen point on the near and far planes, which suits both projections:
// orthographic rays come out parallel, perspective ones spread. Check keeps the planes apart, so
// there is a direction to normalize.
Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, NearPlane});
    return {origin, glm::normalize(ScreenToWorldPoint({screen, FarPlane}) - origin)};
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

class Material;
class Renderer;
class RenderTexture;

struct Ray {
    Vec3 Origin{0};
    Vec3 Direction{0, 0, 1};
};

// Draws the renderers that it sees, looking along its transform's +z with +y up. There is no depth buffer: order alone
// decides what is in front.
class Camera : public Component {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    // The enabled cameras, in the order in which they draw: by rising depth.
    static std::vector<Ref<Camera>> All();
    // The first enabled camera that is marked as the main one, if any.
    static Ref<Camera> Main();

    // Draws now, enabled or not. With a replacement, everything is drawn with that material.
    void Render(const Material* replacement = nullptr);
    // Only finds what it would draw now, and keeps its meshes in a list that stays valid until the next call; none if
    // it would draw nothing at all. With `tracksChanges`, the list keeps what a frame must be compared by.
    const DrawList* Collect(bool tracksChanges = false);

    // Width over height of the view: that of the viewport, unless one has been set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect.reset(); }

    bool SeesLayer(int layer) const { return (CullingMask >> layer & 1) != 0; }
    // The viewport in pixels of the target.
    PixelRect PixelViewport() const;
    // Width and height of the view, in world units, at a distance from the camera.
    Vec2 ViewSizeAt(float distance) const;
    Mat4 WorldToClip() const;

    // Screen points count pixels from the bottom left and viewport points run from 0 to 1 across the viewport; the z
    // of both is the distance in front of the camera.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 ScreenToViewportPoint(const Vec3& screen) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    Ray ScreenPointToRay(const Vec2& screen) const;

    bool Orthographic = true;
    float OrthographicSize = 9.6f;  // half the height of the view
    float FieldOfView = 60;         // vertical, in degrees
    float NearPlane = 0.1f;
    float FarPlane = 1000;
    float Depth = 0;
    bool IsMain = false;
    bool Clears = false;  // fills its viewport with the background colour first
    Color BackgroundColor{0, 0, 0, 1};
    std::uint32_t CullingMask = ~0u;  // a bit for each layer that it sees
    Rect Viewport{0, 0, 1, 1};
    bool UsesWholeScreen = false;  // otherwise the viewport is a part of Screen::GameArea
    // What it shows is wholly hidden by what is drawn after it, such as a window that covers the screen: it draws only
    // its clear, and the pages of what it shows are not drawn.
    bool IsCovered = false;
    // Drawing on the screen, it keeps a picture of what it draws in the sorting layers below this one and in this one
    // up to this sorting order, with what the cameras before it draw, and draws again in each frame only what lies
    // above (docs/rendering.md).
    bool KeepsStill = false;
    int StillSortingLayer = 0;
    int StillSortingOrder = std::numeric_limits<int>::max();
    std::shared_ptr<RenderTexture> TargetTexture;  // none: the screen

private:
    struct Visible {
        Ref<Renderer> Source;
        float Distance;
        std::size_t Index;
    };

    void OnEnable() override;
    void OnDisable() override;
    void FindVisible();
    // The pixels of the target that the viewport is measured in.
    Rect TargetArea() const;
    Mat4 WorldToView() const;

    std::optional<float> _aspect;
    // Kept from frame to frame for their memory.
    std::vector<Visible> _visible;
    DrawList _list;
};

}  // namespace engine

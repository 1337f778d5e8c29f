#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw_order.h"

namespace engine {

// Camera: the canvas places and scales itself to fill its camera's view. World: it stays where its transform puts it.
// Overlay: it fills the screen in front of everything else.
BOOST_DEFINE_ENUM_CLASS(RenderMode, Camera, World, Overlay)

// The root of a piece of interface: draws the graphics below it, parents before children and siblings in order.
// Inside another canvas it only switches its part on and off, unless it overrides sorting.
class Canvas : public Renderer {
public:
    void Describe(Fields& f) override;

    // The enabled canvases that are sorted by themselves, from back to front.
    static std::vector<Ref<Canvas>> AllSorted();
    // Fits all canvases and runs all layout now, instead of at the end of the frame.
    static void ForceUpdateAll();

    bool IsRootCanvas() const { return RootCanvas() == this; }
    Ref<Canvas> RootCanvas() const;
    // The canvas whose place in the sorting this one shares: itself, if it is a root or overrides sorting.
    Ref<Canvas> SortingCanvas() const;
    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides);

    // The root's WorldCamera, or else the main camera, or else any.
    Ref<Camera> GetCamera() const;
    // Screen pixels to one unit of the root canvas.
    float ScaleFactor() const;

    DrawOrder& Contents() { return _contents; }
    void Draw(DrawList& list) override;
    bool IsSeenBy(const Camera& camera) const override;
    bool DrawsDescendants() const override { return true; }

    // These three count only on a root canvas. Without a camera of its own, it is drawn by all that see its layer.
    RenderMode Mode = RenderMode::Camera;
    Ref<Camera> WorldCamera;
    float PlaneDistance = 10;

private:
    friend class CanvasSystem;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    Ref<Canvas> ParentCanvas() const;
    void FitToCamera();

    bool _overrideSorting = false;
    DrawOrder _contents{*this};
    mutable Ref<Canvas> _parent;
    mutable std::optional<std::uint64_t> _parentFoundAt;
};

// Beside a root canvas, gives it another reference size than the usual one.
class CanvasScaler : public Component {
public:
    static constexpr Vec2 UsualSize{1080, 1920};

    void Describe(Fields& f) override;
    void Check() const override;

    // The canvas is scaled so that this much just fits, and is longer along the other axis.
    Vec2 ReferenceSize = UsualSize;
};

}  // namespace engine

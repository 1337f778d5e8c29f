#pragma once

#include <array>
#include <memory>
#include <optional>

#include "fx/core/fast_update.h"

namespace engine {
class Camera;
class Canvas;
class Sprite;
}  // namespace engine

namespace fx {

// The layout that a canvas was made for, and how far it may be stretched. Lengths are in pixels.
class CanvasScalerSettings : public Described {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    float RefrenceWidth = 540;
    float RefrenceHeight = 960;
    // Strips of the screen that stay free.
    float ShiftYTop = 0;
    float ShiftYBottom = 0;
    float DefaultZ = 90;
    // Of width to height. On a screen beyond these, the layout no longer fills it.
    float MaximumAspectRatio = 2.3f;
    float MinimumAspectRatio = 1.5f;
    bool BlackBorder = false;
};

// Where the layout lies on the screen, in pixels.
struct CanvasFit {
    static CanvasFit Of(const CanvasScalerSettings& settings, Vec2 screen);

    Vec2 ScreenSize{0};
    Vec2 CanvasScale{1};
    Vec2 DefaultOffset{0};  // the screen left over on each side
    float ShiftY = 0;
};

// Stretches a world-space canvas over the screen, under a camera that it sets to one unit a pixel.
class CanvasScalerCustom : public UpdateInEditorCore {
public:
    void Describe(Fields& f) override;

    void Refresh();
    const CanvasFit& Fit() const { return _fit; }

    // The one that woke last.
    static inline PerRunRef<CanvasScalerCustom> Instance;
    // Of the last refresh of any; empty before the first.
    static inline PerRun<std::optional<Vec3>> LastCanvasScale;

    std::shared_ptr<CanvasScalerSettings> Settings;

private:
    enum Side { Top, Bottom, Left, Right };

    void Awake() override { Instance = this; }
    void Start() override { Refresh(); }
    void OnUpdate() override;
    void OnDestroy() override;

    void RenderBars();
    void PlaceBar(Side side, Vec2 size, Vec2 direction);
    Ref<SceneObject> MakeBar(Side side);
    void RemoveBar(Side side);
    void RemoveBars();

    Ref<Canvas> _canvas;
    Ref<Camera> _camera;
    CanvasFit _fit;
    std::array<Ref<SceneObject>, 4> _bars;
    std::shared_ptr<Sprite> _barSprite;
};

}  // namespace fx

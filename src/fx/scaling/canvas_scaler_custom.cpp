/*
 * Fits a canvas of a fixed reference size to a screen of another shape. CanvasFit::Of does the
 * arithmetic from the settings and a screen size alone, and touches no object. Refresh applies the
 * result to the camera, the canvas and the black bars, which cover what the layout leaves over.
 * The last fit stays in _fit, where OnUpdate compares its screen size with the present one and
 * RenderBars reads the scale, offset and shift.
 */
#include "fx/scaling/canvas_scaler_custom.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "fx/core/registration.h"

namespace fx {
namespace {

constexpr const char* BarNames[] = {"~Top", "~Bottom", "~Left", "~Right"};
constexpr int BarSortingOrder = 100;

}  // namespace

REGISTER_FX_TYPE(CanvasScalerSettings);
REGISTER_FX_TYPE(CanvasScalerCustom);

void CanvasScalerSettings::Describe(Fields& f) {
    f("RefrenceWidth", RefrenceWidth)("RefrenceHeight", RefrenceHeight)("ShiftYTop", ShiftYTop);
    f("ShiftYBottom", ShiftYBottom)("DefaultZ", DefaultZ)("MaximumAspectRatio", MaximumAspectRatio);
    f("MinimumAspectRatio", MinimumAspectRatio)("BlackBorder", BlackBorder);
}

// CanvasFit::Of divides by the reference size and by MinimumAspectRatio, so none of them may be 0.
void CanvasScalerSettings::Check() const {
    Require(RefrenceWidth > 0 && RefrenceHeight > 0, "the reference size must be above 0");
    Require(MinimumAspectRatio > 0 && MinimumAspectRatio <= MaximumAspectRatio,
            "MinimumAspectRatio must be above 0, and at most MaximumAspectRatio");
}

CanvasFit CanvasFit::Of(const CanvasScalerSettings& settings, Vec2 screen) {
    const Vec2 reference(settings.RefrenceWidth, settings.RefrenceHeight);
    // At least one pixel of height is kept, or strips as tall as the screen would make the aspect
    // infinite or negative.
    const Vec2 usable(screen.x, std::max(1.0f, screen.y - settings.ShiftYBottom - settings.ShiftYTop));
    const float aspect = usable.x / usable.y;

    Vec2 scale = usable / reference;
    if (aspect > settings.MaximumAspectRatio) {
        // With the default settings, a screen of 1920 by 600 has an aspect of 3.2. The x scale
        // drops from 3.56 to 2.56, so the layout is 1380 wide, 2.3 times its height, with 270 left
        // over on each side.
        scale.x *= settings.MaximumAspectRatio / aspect;
    } else if (aspect < settings.MinimumAspectRatio) {
        // Here the height gives way: a screen of 900 by 1000 gets a y scale of 0.625, so the
        // layout is 600 high, which is 900 / 1.5.
        scale.y = reference.x / reference.y / settings.MinimumAspectRatio * scale.x;
    }

    // The layout moves only as far as it has to, to leave the strips free.
    const Vec2 offset = (screen - scale * reference) / 2.0f;
    // Positive is up. A bottom strip of 100 with 50 already left over needs a shift of 50; with
    // 100 or more left over it needs none.
    const float shift =
        std::max(0.0f, settings.ShiftYBottom - offset.y) - std::max(0.0f, settings.ShiftYTop - offset.y);
    return {screen, scale, offset, shift};
}

void CanvasScalerCustom::Describe(Fields& f) {
    f("_Canvas", _canvas)("_Camera", _camera).Required("Settings", Settings);
}

void CanvasScalerCustom::Refresh() {
    // Stored before the checks, so that a missing camera or canvas is logged once for each screen
    // size and not in every update.
    _fit.ScreenSize = Screen::Size();
    if (!_camera) return Log::Warning("Camera object not setup");
    if (!_canvas) return Log::Warning("Canvas object not setup");

    _fit = CanvasFit::Of(*Settings, Screen::Size());
    _camera->OrthographicSize = _fit.ScreenSize.y / 2;
    const Vec3 scale(_fit.CanvasScale, _fit.CanvasScale.y);
    *LastCanvasScale = scale;
    _canvas->GetTransform().SetLocalScale(scale);
    _canvas->GetTransform().SetLocalPosition({0, _fit.ShiftY, Settings->DefaultZ});
    if (Settings->BlackBorder) {
        RenderBars();
    } else {
        RemoveBars();
    }
}

// Unlike a phone's screen, a window can be resized.
void CanvasScalerCustom::OnUpdate() {
    // Only the screen size is watched, so changed settings show after the next call of Refresh.
    if (Screen::Size() != _fit.ScreenSize) Refresh();
}

void CanvasScalerCustom::OnDestroy() {
    UpdateInEditorCore::OnDestroy();
    RemoveBars();
}

void CanvasScalerCustom::RenderBars() {
    const Vec2 scale = _fit.CanvasScale;
    const Vec2 offset = _fit.DefaultOffset;
    // The shift takes from one bar what it adds to the other: with 50 left over and a shift of 50,
    // the top bar vanishes and the bottom one is 100 pixels high. Dividing by the scale turns
    // pixels into layout units.
    PlaceBar(Top, Vec2(_fit.ScreenSize.x, offset.y - _fit.ShiftY) / scale, {0, 1});
    PlaceBar(Bottom, Vec2(_fit.ScreenSize.x, offset.y + _fit.ShiftY) / scale, {0, -1});
    // The side bars are only as high as the layout, because the top and bottom ones span the full
    // width and cover the corners.
    PlaceBar(Left, {offset.x / scale.x, Settings->RefrenceHeight}, {-1, 0});
    PlaceBar(Right, {offset.x / scale.x, Settings->RefrenceHeight}, {1, 0});
}

void CanvasScalerCustom::PlaceBar(Side side, Vec2 size, Vec2 direction) {
    constexpr float roundingError = 0.01f;
    if (std::min(size.x, size.y) < roundingError) return RemoveBar(side);

    if (!_bars[side]) _bars[side] = MakeBar(side);
    const Vec2 reference(Settings->RefrenceWidth, Settings->RefrenceHeight);
    _bars[side]->GetTransform().SetLocalScale({size, 1});
    // The centre lies half a layout plus half a bar out, so the edges meet: a right bar 100 wide
    // beside a layout of 540 sits at 320 and spans 270 to 370.
    _bars[side]->GetTransform().SetLocalPosition({direction * (reference + size) / 2.0f, Settings->DefaultZ});
}

Ref<SceneObject> CanvasScalerCustom::MakeBar(Side side) {
    // One black pixel serves all the bars, and is made when the first is needed.
    if (!_barSprite) {
        const auto pixel = std::make_shared<Texture>(Bitmap(1, 1, Color::Black()));
        _barSprite = std::make_shared<Sprite>(pixel, Rect{0, 0, 1, 1}, Vec2(0.5f), 1);
    }
    const Ref<SceneObject> bar = SceneObject::Create(BarNames[side], Object());
    bar->AddComponent<SpriteRenderer>([this](SpriteRenderer& renderer) {
        renderer.Sprite = _barSprite;
        renderer.Color = Color::Black();
        renderer.SortingOrder = BarSortingOrder;
    });
    return bar;
}

void CanvasScalerCustom::RemoveBar(Side side) {
    // The slot is emptied as well, so removing twice does nothing and PlaceBar can make a new bar
    // later.
    if (const Ref<SceneObject> bar = std::exchange(_bars[side], nullptr)) bar->Destroy();
}

void CanvasScalerCustom::RemoveBars() {
    for (const Side side : {Top, Bottom, Left, Right}) RemoveBar(side);
}

}  // namespace fx

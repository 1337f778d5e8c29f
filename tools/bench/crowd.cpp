/*
 * Measures how long frames take with a screen full of images and labels. RunCrowd sets up an
 * engine on a virtual clock and goes through two ways of drawing, with a new Crowd for each. Every
 * crowd is measured twice: first while its labels change and some images move, then after
 * StandStill has stopped the movement. The order matters, as killed tweens are not started again.
 */
#include "bench/crowd.h"

#include <fmt/core.h>

#include <cstdlib>
#include <optional>

#include "bench/frame_meter.h"
#include "engine/anim/tween_shortcuts.h"
#include "engine/core/clock.h"
#include "engine/platform/process.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/scene/assets.h"
#include "engine/scene/engine.h"
#include "engine/scene/pack.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_style.h"

namespace bench {
namespace {

using namespace engine;

constexpr Vec2 ScreenSize{540, 960};
// Enough for the shaders to be compiled, the glyphs drawn and every buffer grown.
constexpr int WarmUpFrames = 30;

// The canvas is as big as the screen, so a unit is a pixel.
class Crowd {
public:
    Crowd() {
        _camera->AddComponent<Camera>();
        _canvas->AddComponent<CanvasScaler>()->ReferenceSize = ScreenSize;
        _canvas->AddComponent<Canvas>();
        AddImages();
        AddLabels();
    }

    // To be called once before each frame. The counter runs on from label to label, so with 100
    // labels each one moves by 100 * 123,457 modulo a million, or 345,700, from one frame to the
    // next.
    void ChangeLabels() {
        for (const Ref<Text>& label : _labels) {
            // A step that gives every label a new number in every frame, and changes most digits.
            _counter = (_counter + 123'457) % 1'000'000;
            label->SetText(fmt::format("{:06}", _counter));
        }
    }

    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;
    // Stops the tweens before the objects that they move are destroyed.
    ~Crowd() {
        StandStill();
        _canvas->DestroyNow();
        _camera->DestroyNow();
    }

    void StandStill() {
        for (const Tween& tween : _tweens) tween.Kill();
    }

private:
    // Spreads the cells of a grid over the screen.
    Ref<SceneObject> AddCell(int index, glm::ivec2 grid, Vec2 size) {
        const Ref<SceneObject> object = SceneObject::Create("Cell", _canvas);
        // Runs from 0 to 1 along each axis, so the grid needs at least two columns and two rows,
        // or this divides by zero. In a grid of 40 x 50, cell 41 is in column 1 and row 1, at 1/39
        // and 1/49.
        const Vec2 share = Vec2(index % grid.x, index / grid.x) / Vec2(grid - 1);
        object->GetTransform().SetSize(size);
        // Takes the cell's own size off the screen's, so that the outermost cells end at the
        // edges: for a width of 24, x goes from -258 to 258.
        object->GetTransform().SetAnchoredPosition((share - 0.5f) * (ScreenSize - size));
        return object;
    }

    // Makes 2000 half transparent images, of which every fourth moves, 500 in all. They are 24
    // wide but only about 13 apart, so neighbours overlap and have to be blended.
    void AddImages() {
        constexpr glm::ivec2 Grid{40, 50};
        const auto sprite = Assets::Load<Sprite>("ui/art/currency/coin.svg");
        for (int i = 0; i < Grid.x * Grid.y; ++i) {
            const Ref<Image> image = AddCell(i, Grid, {24, 24})->AddComponent<Image>();
            image->SetSprite(sprite);
            image->SetAlpha(0.5f);
            if (i % 4 != 0) continue;
            Transform& transform = image->GetTransform();
            const Vec2 target = transform.AnchoredPosition() + Vec2(20, 0);
            // Loops without end, to and fro, until StandStill kills it.
            _tweens.push_back(TweenAnchoredMove(transform, target, 1).SetLoops(-1, LoopType::Yoyo));
        }
    }

    void AddLabels() {
        constexpr glm::ivec2 Grid{5, 20};
        for (int i = 0; i < Grid.x * Grid.y; ++i) {
            const Ref<Text> label = AddCell(i, Grid, {100, 24})->AddComponent<Text>();
            label->SetStyle(Assets::Load<TextStyle>("text/plain"));
            label->SetFontSize(14);
            _labels.push_back(label);
        }
    }

    Ref<SceneObject> _camera = SceneObject::Create("Camera");
    Ref<SceneObject> _canvas = SceneObject::Create("Canvas");
    std::vector<Tween> _tweens;
    std::vector<Ref<Text>> _labels;
    int _counter = 0;
};

// The warm-up frames run the same work but are not measured. In the still runs they also keep the
// first frames after the change out of the figures.
void Report(std::string_view name, int frames, const std::function<void()>& frame) {
    for (int i = 0; i < WarmUpFrames; ++i) frame();
    FrameMeter meter;
    for (int i = 0; i < frames; ++i) meter.Add(FrameMeter::Time(frame));
    meter.Print(name);
}

}  // namespace

void RunCrowd(const CrowdOptions& options) {
    // Stays empty when neither variable is set, and the benchmark then runs without a window.
    // Declared before the engine, so it is destroyed after it.
    std::optional<Window> window;
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) {
        window.emplace(Window::Options{.Title = "Crowd", .WaitsForDisplay = false});
    }
    // The engine keeps a pointer to this clock, so the clock has to outlive it. Each tick advances
    // it by a sixtieth of a second however long the frame took, so the tweens take the same steps
    // on a slow machine as on a fast one.
    VirtualClock clock;
    Engine engine({.Packs = {Pack::Open(InstalledPack("content"))}, .ScreenSize = ScreenSize, .TimeSource = &clock});
    const auto tick = [&] {
        clock.Advance(1.0 / 60);
        engine.Tick(Engine::Drawing::Draw);
    };

    // Side by side: each frame drawn whole, then only where it changed.
    for (const bool onlyChanges : {false, true}) {
        Graphics::SetRedrawsOnlyChanges(onlyChanges);
        const std::string_view drawn = onlyChanges ? "" : " whole";
        // Destroyed at the end of each pass, so the second way of drawing starts from the same
        // scene as the first, with the counter back at zero.
        Crowd crowd;
        Report(fmt::format("crowd{}", drawn), options.Frames, [&] {
            crowd.ChangeLabels();
            tick();
        });
        crowd.StandStill();
        Report(fmt::format("still{}", drawn), options.Frames, tick);
    }
    if (!options.Shot.empty()) Graphics::CaptureScreen().SavePng(options.Shot);
}

}  // namespace bench

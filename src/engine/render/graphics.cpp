#include "engine/render/graphics.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/per_run.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/frame_damage.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader_program.h"
#include "engine/render/stored_texture.h"

namespace engine {
namespace {

bool isCapturing = false;
bool redrawsOnlyChanges = true;

// A texture of the screen's size, made again when the screen or the context changes.
class ScreenTexture {
public:
    // True when it has just been made, and so holds nothing yet.
    bool Follow() {
        Window::Require();
        if (_texture && _texture->Width() == Screen::Width() && _texture->Height() == Screen::Height() &&
            _context == Window::ContextId()) {
            return false;
        }
        _texture = std::make_unique<RenderTexture>(Screen::Width(), Screen::Height(), 0, true);
        _context = Window::ContextId();
        return true;
    }
    RenderTexture& operator*() {
        Follow();
        return *_texture;
    }

private:
    std::unique_ptr<RenderTexture> _texture;
    int _context = 0;
};

ScreenTexture offscreen;

// What one camera that draws on the screen adds to a frame.
struct Step {
    const DrawList* List;
    std::optional<Color> Clear;
};

// The frame that was drawn last, kept so that the next one need only be drawn where it differs.
struct KeptFrame {
    ScreenTexture Texture;
    FrameDamage Damage;
    std::vector<Step> Steps;
    std::vector<std::uint64_t> BatchKeys;
    bool IsShown = false;  // on the window as well
    // Whether showing a frame leaves the window's back buffer as it was, so that the next one can be drawn there
    // without a copy; asked once for each context.
    std::optional<bool> WindowKeepsPixels;
    int WindowContext = 0;
};

// A new run of the engine begins with nothing kept: its first frame must not be measured against one of the run before.
PerRun<KeptFrame> kept;

KeptFrame& Kept() {
    return *kept;
}

constexpr Color Black{0, 0, 0, 1};

PixelRect WholeScreen() {
    return {0, 0, Screen::Width(), Screen::Height()};
}

void DrawCameras() {
    RenderSystem& system = Engine::Use<RenderSystem>();
    system.RunWorkBeforeDrawing();
    gl::SetTarget(Graphics::ScreenTarget());
    gl::Clear(WholeScreen(), Black);
    // By index: work that a camera finds waiting may bring other cameras along.
    for (std::size_t i = 0; i < system.SortedCameras().size(); ++i) system.Cameras[i]->Render();
}

std::uint64_t KeyOf(const Color& color) {
    const float channels[] = {color.R, color.G, color.B, color.A};
    return Fingerprint().AddBytesOf(std::span<const float>(channels)).Value();
}

// Tells the damage what each batch of a list depends on beyond its meshes. False if that cannot be told.
bool AddToDamage(FrameDamage& damage, const DrawList& list, std::vector<std::uint64_t>& batchKeys) {
    Fingerprint listPrint;
    listPrint.AddBytesOf(std::span<const float>(&list.WorldToClip()[0][0], 16)).Add(list.Viewport());
    batchKeys.clear();
    for (const DrawList::Batch& batch : list.Batches()) {
        const Material& material = *batch.With.Material;
        const ShaderProgram& program = material.GetShader().Program(material.Keywords(), 0);
        if (program.ReadsBackdrop()) return false;
        Fingerprint print = listPrint;
        print.Add(material.Fingerprint()).Add(batch.With.Texture->Version());
        if (program.ReadsTime()) print.Add(std::bit_cast<std::uint64_t>(Time::Unscaled()));
        batchKeys.push_back(print.Value());
    }
    for (const DrawList::Drawn& drawn : list.DrawnMeshes()) {
        damage.Add(drawn.Covers, Fingerprint().Add(drawn.Key).Add(batchKeys[drawn.Batch]).Value(), drawn.Hides);
    }
    return true;
}

// Has the cameras find what they draw, draws the render textures among them, and settles what must be drawn again.
std::span<const PixelRect> CollectFrame(KeptFrame& kept) {
    RenderSystem& system = Engine::Use<RenderSystem>();
    system.RunWorkBeforeDrawing();
    const bool isNew = kept.Texture.Follow();
    kept.Steps.clear();
    for (std::size_t i = 0; i < system.SortedCameras().size(); ++i) {
        Camera& camera = *system.Cameras[i];
        if (camera.TargetTexture) {
            camera.Render();
        } else if (const DrawList* list = camera.Collect(true)) {
            kept.Steps.push_back({list, camera.Clears ? std::optional(camera.BackgroundColor) : std::nullopt});
        }
    }

    FrameDamage& damage = kept.Damage;
    damage.Begin(WholeScreen());
    if (isNew) damage.DamageAll();
    damage.Add(WholeScreen(), KeyOf(Black));
    for (const Step& step : kept.Steps) {
        if (step.Clear) damage.Add(step.List->Viewport(), KeyOf(*step.Clear));
        // Only an opaque colour is filled in as clearing would.
        if (step.Clear && step.Clear->A < 1) damage.DamageAll();
        if (!AddToDamage(damage, *step.List, kept.BatchKeys)) damage.DamageAll();
    }
    return damage.Finish();
}

// What the mask fills its areas with: each part in the colour that the cameras' clears would leave it, where no camera
// drawn before the one that clears it there reaches; the clears that it cannot take are filled after it.
struct MaskFill {
    std::vector<PixelRect> Areas;
    std::vector<Color> Colors;
    std::vector<bool> FillsAfterMask;  // for each step

    // Gives the parts of the areas inside a viewport its clear colour, splitting those that cross its edge.
    void Clear(const PixelRect& viewport, const Color& color) {
        for (std::size_t i = 0, count = Areas.size(); i < count; ++i) {
            const PixelRect area = Areas[i];
            const PixelRect in = area.Intersection(viewport);
            if (in.IsEmpty()) continue;
            const Color was = Colors[i];
            Areas[i] = in;
            Colors[i] = color;
            const int areaRight = area.X + area.Width, areaTop = area.Y + area.Height;
            const int inRight = in.X + in.Width, inTop = in.Y + in.Height;
            const PixelRect outside[] = {{area.X, area.Y, area.Width, in.Y - area.Y},
                                         {area.X, inTop, area.Width, areaTop - inTop},
                                         {area.X, in.Y, in.X - area.X, in.Height},
                                         {inRight, in.Y, areaRight - inRight, in.Height}};
            for (const PixelRect& part : outside) {
                if (part.IsEmpty()) continue;
                Areas.push_back(part);
                Colors.push_back(was);
            }
        }
    }
};

// Whether anything of the steps before `step` can draw into its viewport before it clears.
bool IsReachedBefore(const std::vector<Step>& steps, std::size_t step, const std::vector<bool>& fillsAfterMask) {
    const PixelRect& viewport = steps[step].List->Viewport();
    for (std::size_t i = 0; i < step; ++i) {
        const PixelRect& before = steps[i].List->Viewport();
        // Nothing is drawn outside a list's viewport.
        const PixelRect both = before.Intersection(viewport);
        if (both.IsEmpty()) continue;
        if (fillsAfterMask[i]) return true;
        for (const DrawList::Batch& batch : steps[i].List->Batches()) {
            if (!batch.Covers.Intersection(both).IsEmpty()) return true;
        }
    }
    return false;
}

// All of the screen, or only the areas, each step cut to them by a mask.
void DrawSteps(const std::vector<Step>& steps, std::span<const PixelRect> areas) {
    if (areas.size() == 1 && areas.front() == WholeScreen()) {
        gl::Clear(WholeScreen(), Black);
        for (const Step& step : steps) {
            if (step.Clear) gl::Clear(step.List->Viewport(), *step.Clear);
            gl::DrawWithin(*step.List, areas);
        }
        return;
    }

    // Keeps its memory from one frame to the next.
    static MaskFill fill;
    fill.Areas.assign(areas.begin(), areas.end());
    fill.Colors.assign(areas.size(), Black);
    fill.FillsAfterMask.assign(steps.size(), false);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i].Clear) continue;
        if (IsReachedBefore(steps, i, fill.FillsAfterMask)) {
            fill.FillsAfterMask[i] = true;
        } else {
            fill.Clear(steps[i].List->Viewport(), *steps[i].Clear);
        }
    }
    gl::MaskTo(fill.Areas, fill.Colors);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (fill.FillsAfterMask[i]) gl::FillMasked(steps[i].List->Viewport(), *steps[i].Clear);
        gl::DrawWithin(*steps[i].List, areas);
    }
    gl::Unmask();
}

// Draws the frame into the kept texture, or the window, and answers how many of its pixels that took: none if nothing
// changed.
int DrawChanges(KeptFrame& kept, bool intoWindow = false) {
    const std::span<const PixelRect> areas = CollectFrame(kept);
    if (areas.empty()) return 0;
    gl::SetTarget(intoWindow ? nullptr : &*kept.Texture);
    DrawSteps(kept.Steps, areas);
    int pixels = 0;
    for (const PixelRect& area : areas) pixels += area.Width * area.Height;
    gl::Statistics().PixelsDrawn += pixels;
    return pixels;
}

}  // namespace

void Graphics::DrawFrame() {
    Window& window = Window::Require();
    if (!redrawsOnlyChanges) {
        DrawCameras();
        const gl::Calls calls;
        window.Present();
        StoredTexture::ReleaseUnused();
        return;
    }

    KeptFrame& kept = Kept();
    if (window.TakeExposed()) kept.IsShown = false;
    if (kept.WindowContext != Window::ContextId()) {
        kept.WindowContext = Window::ContextId();
        kept.WindowKeepsPixels.reset();
        kept.Damage.Forget();
    }
    const bool intoWindow = kept.WindowKeepsPixels.value_or(false);
    const bool changed = DrawChanges(kept, intoWindow) > 0;
    if (changed || !kept.IsShown) {
        const gl::Calls calls;
        if (window.IsHidden()) {
            window.Present();
        } else if (intoWindow) {
            window.Present();
        } else {
            (*kept.Texture).CopyToWindow();
            if (kept.WindowKeepsPixels) {
                window.Present();
            } else {
                // Software GL usually shows a frame by copying it, and keeps the back buffer; if it does, and the
                // window can be masked, later frames are drawn straight into it.
                const Bitmap drawn = gl::ReadWindow();
                window.Present();
                kept.WindowKeepsPixels =
                    std::ranges::equal(gl::ReadWindow().Pixels(), drawn.Pixels()) && gl::WindowHasStencil();
            }
        }
        kept.IsShown = true;
    }
    StoredTexture::ReleaseUnused();
}

Bitmap Graphics::CaptureScreen() {
    struct Capturing {
        Capturing() { isCapturing = true; }
        ~Capturing() { isCapturing = false; }
    } const capturing;
    DrawCameras();
    return (*offscreen).ReadPixels();
}

void Graphics::SetRedrawsOnlyChanges(bool onlyChanges) {
    redrawsOnlyChanges = onlyChanges;
    DamageAll();
}

bool Graphics::RedrawsOnlyChanges() {
    return redrawsOnlyChanges;
}

void Graphics::DamageAll() {
    Kept().Damage.Forget();
    Kept().IsShown = false;
}

RedrawComparison Graphics::CompareRedraw() {
    KeptFrame& kept = Kept();
    // What is compared is the kept texture, so the window must no longer be drawn into instead.
    if (kept.WindowKeepsPixels.value_or(false)) kept.Damage.Forget();
    kept.WindowKeepsPixels = false;
    const FrameStatistics before = gl::Statistics();
    RedrawComparison comparison{.PixelsRedrawn = DrawChanges(kept)};
    comparison.PixelsCovered = gl::Statistics().PixelsCovered - before.PixelsCovered;
    comparison.PixelsScissored = gl::Statistics().PixelsScissored - before.PixelsScissored;
    kept.IsShown = false;
    const Bitmap partial = (*kept.Texture).ReadPixels();

    RenderTexture& whole = *offscreen;
    gl::SetTarget(&whole);
    const PixelRect screen[] = {WholeScreen()};
    DrawSteps(kept.Steps, screen);
    const Bitmap full = whole.ReadPixels();

    for (int y = 0; y < full.Height(); ++y) {
        for (int x = 0; x < full.Width(); ++x) {
            if (partial.At(x, y) == full.At(x, y)) continue;
            ++comparison.DifferingPixels;
            if (!comparison.FirstDifference) comparison.FirstDifference = glm::ivec2(x, y);
        }
    }
    return comparison;
}

void Graphics::BeforeNextDraw(Action work) {
    Engine::Use<RenderSystem>().WorkBeforeDrawing.push_back(std::move(work));
}

FrameStatistics Graphics::TakeStatistics() {
    return std::exchange(gl::Statistics(), {});
}

RenderTexture* Graphics::ScreenTarget() {
    // The pixels of a hidden window belong to nobody, and it cannot follow the size of the screen.
    return isCapturing || Window::Require().IsHidden() ? &*offscreen : nullptr;
}

}  // namespace engine

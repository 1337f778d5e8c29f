#include "engine/render/graphics.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/per_run.h"
#include "engine/core/refill.h"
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
    // Gives its memory back; it is made again, holding nothing, when next followed.
    void Release() { _texture.reset(); }
    bool IsMade() const { return _texture != nullptr; }

private:
    std::unique_ptr<RenderTexture> _texture;
    int _context = 0;
};

ScreenTexture offscreen;

// What one camera that draws on the screen adds to a frame.
struct Step {
    const DrawList* List;
    std::optional<Color> Clear;
    const gl::StillSplit* Split = nullptr;
};

PixelRect WholeScreen();

// Tiles of the screen that are yet to be drawn again.
class PendingTiles {
public:
    void Add(std::span<const PixelRect> areas) {
        Follow();
        ForEachIn(areas, [](std::uint8_t& tile) { tile = 1; });
    }
    void Clear() { _tiles.clear(); }
    bool AnyWithin(std::span<const PixelRect> areas) {
        Follow();
        bool any = false;
        ForEachIn(areas, [&](std::uint8_t& tile) { any = any || tile != 0; });
        return any;
    }
    // Those within the areas, as rectangles (runs along rows) which are no longer pending.
    std::span<const PixelRect> TakeWithin(std::span<const PixelRect> areas) {
        Follow();
        _taken.clear();
        _marks.assign(_tiles.size(), 0);
        ForEachIn(areas, [&](std::uint8_t& tile) {
            if (tile) _marks[static_cast<std::size_t>(&tile - _tiles.data())] = 1;
            tile = 0;
        });
        constexpr int Tile = FrameDamage::TileSize;
        for (int row = 0; row < _rows; ++row) {
            const std::uint8_t* const marks = _marks.data() + static_cast<std::size_t>(row) * _columns;
            for (int column = 0; column < _columns;) {
                const auto* next = static_cast<const std::uint8_t*>(std::memchr(marks + column, 1, _columns - column));
                if (!next) break;
                column = static_cast<int>(next - marks);
                const int first = column;
                while (column < _columns && marks[column]) ++column;
                _taken.push_back(
                    PixelRect{first * Tile, row * Tile, (column - first) * Tile, Tile}.Intersection(WholeScreen()));
            }
        }
        return _taken;
    }

private:
    void Follow() {
        constexpr int Tile = FrameDamage::TileSize;
        const int columns = (Screen::Width() + Tile - 1) / Tile;
        const int rows = (Screen::Height() + Tile - 1) / Tile;
        if (columns == _columns && rows == _rows && !_tiles.empty()) return;
        _columns = columns;
        _rows = rows;
        _tiles.assign(static_cast<std::size_t>(columns) * rows, 1);
    }
    template <class Visit>
    void ForEachIn(std::span<const PixelRect> areas, Visit visit) {
        constexpr int Tile = FrameDamage::TileSize;
        for (const PixelRect& area : areas) {
            const PixelRect seen = area.Intersection(WholeScreen());
            if (seen.IsEmpty()) continue;
            for (int row = seen.Y / Tile; row <= (seen.Y + seen.Height - 1) / Tile; ++row) {
                for (int column = seen.X / Tile; column <= (seen.X + seen.Width - 1) / Tile; ++column) {
                    visit(_tiles[static_cast<std::size_t>(row) * _columns + column]);
                }
            }
        }
    }

    int _columns = 0;
    int _rows = 0;
    std::vector<std::uint8_t> _tiles;
    std::vector<std::uint8_t> _marks;
    std::vector<PixelRect> _taken;
};

// A picture of what lies under what moves: what the cameras draw up to the still end of the first camera that keeps
// one, and in each tile only up to the first of those meshes there that changed since the frame before, with damage
// of its own. A frame on the screen then starts from it in each damaged tile, and draws only the rest.
struct StillPicture {
    ScreenTexture Texture;
    FrameDamage Damage;
    std::vector<Step> Steps;
    // Those that the screen's frame draws over it.
    std::vector<Step> Above;
    // Where it changed and has not been drawn again: only the tiles that a frame on the screen draws need be.
    PendingTiles Pending;
    std::vector<std::uint64_t> BatchKeys;
    std::vector<std::uint64_t> OtherBatchKeys;
    std::vector<std::uint8_t> Resident;  // for each batch of the camera's list, whether its page is on the device
    std::vector<PixelRect> LetGo;        // what the picture holds of pages that are not
    // For each Drawn of the camera's list before its still end, whether it moved since the frame before.
    std::vector<std::uint8_t> IsMoving;
    StillShare Share;
    gl::StillSplit IntoPicture;
    gl::StillSplit OverPicture;
    // The keys of the meshes before the still end, in this frame and the one before, and for each the number of
    // frames in a row that it has been drawn, up to as many as settle it.
    std::vector<std::uint64_t> Keys;
    std::vector<int> Frames;
    std::vector<int> FramesBefore;
    KeyIndex KeysBefore;
    bool IsUsed = false;  // in this frame
};

// The frame that was drawn last, kept so that the next one need only be drawn where it differs.
struct KeptFrame {
    ScreenTexture Texture;
    FrameDamage Damage;
    std::vector<Step> Steps;
    std::vector<std::uint64_t> BatchKeys;
    StillPicture Still;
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

// What each batch of a list depends on beyond its meshes. False if that cannot be told.
bool FindBatchKeys(const DrawList& list, std::vector<std::uint64_t>& batchKeys) {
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
    return true;
}

std::uint64_t KeyOf(const DrawList::Drawn& drawn, std::span<const std::uint64_t> batchKeys) {
    return Fingerprint().Add(drawn.Key).Add(batchKeys[drawn.Batch]).Value();
}

// Tells the damage the meshes of a list, and the hides only `withHides`. False if that cannot be told.
bool AddToDamage(FrameDamage& damage, const DrawList& list, std::vector<std::uint64_t>& batchKeys,
                 bool withHides = true) {
    if (!FindBatchKeys(list, batchKeys)) return false;
    for (const DrawList::Drawn& drawn : list.DrawnMeshes()) {
        damage.Add(drawn.Covers, KeyOf(drawn, batchKeys), withHides ? drawn.Hides : PixelRect{});
    }
    return true;
}

// Calls `visit` with the index of each tile of the screen that the pixels reach.
template <class Visit>
void ForEachTile(const PixelRect& pixels, Visit visit) {
    constexpr int Tile = FrameDamage::TileSize;
    const PixelRect seen = pixels.Intersection(WholeScreen());
    if (seen.IsEmpty()) return;
    const int columns = (Screen::Width() + Tile - 1) / Tile;
    for (int row = seen.Y / Tile; row <= (seen.Y + seen.Height - 1) / Tile; ++row) {
        for (int column = seen.X / Tile; column <= (seen.X + seen.Width - 1) / Tile; ++column) {
            visit(static_cast<std::size_t>(row) * columns + column);
        }
    }
}

// Splits the frame's steps at the still end of the one that keeps a still picture, finds which of that camera's meshes
// the picture holds, and settles where it must be drawn again.
void CollectStill(StillPicture& still, const std::vector<Step>& steps, std::optional<std::size_t> keepsStill) {
    still.IsUsed = keepsStill.has_value();
    still.Steps.clear();
    still.Above.clear();
    const auto forget = [&] {
        still.IsUsed = false;
        still.Texture.Release();
        still.Damage.Forget();
        still.Pending.Clear();
        still.KeysBefore.Clear();
    };
    if (!keepsStill) return forget();
    const Step& split = steps[*keepsStill];
    const DrawList& list = *split.List;
    // A list that reads what was drawn before it is drawn over black, as without a picture.
    if (!FindBatchKeys(list, still.BatchKeys)) return forget();
    const std::span<const DrawList::Drawn> drawn = list.DrawnMeshes();
    const std::size_t stillEnd = std::min(*list.StillEnd(), drawn.size());

    // A mesh before the still end that has not been there for some frames in a row is taken as moving; the list shares
    // what it added before the end between the picture and what goes over it from that. What changes now and then (a
    // flag waving a few times a second) so stays over the picture, rather than going into it and out again, which
    // would draw the picture again each time, in draw calls of its own.
    constexpr int FramesToSettle = 12;
    static_assert(DrawList::MostFramesHeld < FramesToSettle, "what creeps on would settle into the picture");
    constexpr int Tile = FrameDamage::TileSize;
    still.Share.Target = WholeScreen();
    still.Share.Columns = (Screen::Width() + Tile - 1) / Tile;
    still.Share.DrawnOverFrom.resize(static_cast<std::size_t>(still.Share.Columns) *
                                     ((Screen::Height() + Tile - 1) / Tile));
    still.Keys.clear();
    still.Frames.clear();
    Refill(still.IsMoving, stillEnd, std::uint8_t{0});
    for (std::size_t i = 0; i < stillEnd; ++i) {
        const std::uint64_t key = KeyOf(drawn[i], still.BatchKeys);
        // Nothing was kept before the first frame.
        const int before = still.FramesBefore.empty() ? -1 : still.KeysBefore.Take(key);
        const int frames =
            before >= 0 ? std::min(still.FramesBefore[static_cast<std::size_t>(before)] + 1, FramesToSettle) : 1;
        still.Keys.push_back(key);
        still.Frames.push_back(frames);
        still.IsMoving[i] = frames < FramesToSettle ? 1 : 0;
    }
    still.KeysBefore.Fill(still.Keys.size(), [&](std::size_t i) { return still.Keys[i]; });
    std::swap(still.Frames, still.FramesBefore);
    still.Share.Moving = still.IsMoving;
    list.ShareStill(still.Share);

    FrameDamage& damage = still.Damage;
    damage.Begin(WholeScreen());
    if (still.Texture.Follow()) damage.DamageAll();
    damage.Add(WholeScreen(), KeyOf(Black));
    // What the cameras before it draw is all in the picture.
    for (std::size_t i = 0; i < *keepsStill; ++i) {
        const Step& step = steps[i];
        if (step.Clear) damage.Add(step.List->Viewport(), KeyOf(*step.Clear));
        if (step.Clear && step.Clear->A < 1) damage.DamageAll();
        if (!AddToDamage(damage, *step.List, still.OtherBatchKeys)) damage.DamageAll();
    }
    if (split.Clear) damage.Add(list.Viewport(), KeyOf(*split.Clear));
    if (split.Clear && split.Clear->A < 1) damage.DamageAll();
    // A page that was let go since it was drawn into the picture is drawn again, and so loaded again, where a frame
    // shows it, as it would be without the picture.
    still.Resident.clear();
    for (const DrawList::Batch& batch : list.Batches()) {
        const auto* page = dynamic_cast<const StoredTexture*>(batch.With.Texture);
        still.Resident.push_back(!page || page->IsResident() ? 1 : 0);
    }
    still.LetGo.clear();
    for (const StillShare::Unit& unit : still.Share.Still) {
        const DrawList::Drawn& of = drawn[static_cast<std::size_t>(unit.Drawn)];
        if (still.Resident[of.Batch] == 0) still.LetGo.push_back(unit.Pixels);
        const bool isWhole = unit.Pixels == of.Covers && still.Share.WhollyStill[unit.Drawn] != 0;
        damage.Add(unit.Pixels,
                   Fingerprint().Add(KeyOf(of, still.BatchKeys)).Add(unit.Pixels).Add(still.Resident[of.Batch]).Value(),
                   isWhole ? of.Hides : PixelRect{});
    }

    still.IntoPicture = {.Share = &still.Share, .IsPicture = true};
    still.OverPicture = {.Share = &still.Share, .IsPicture = false};
    still.Steps.assign(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(*keepsStill));
    still.Steps.push_back({split.List, split.Clear, &still.IntoPicture});
    still.Above.push_back({split.List, std::nullopt, &still.OverPicture});
    still.Above.insert(still.Above.end(), steps.begin() + static_cast<std::ptrdiff_t>(*keepsStill) + 1, steps.end());
}

// Has the cameras find what they draw, draws the render textures among them, and settles what must be drawn again.
std::span<const PixelRect> CollectFrame(KeptFrame& kept) {
    RenderSystem& system = Engine::Use<RenderSystem>();
    // A still picture that no camera keeps any more goes before the work that runs ahead of drawing, which may load
    // pages for a moment (a new unit's parts, as its window opens), rather than after it.
    if (kept.Still.Texture.IsMade() &&
        std::ranges::none_of(system.SortedCameras(), [](const Ref<Camera>& camera) { return camera->KeepsStill; })) {
        kept.Still.Texture.Release();
        if (!system.WorkBeforeDrawing.empty()) RenderTexture::HandBackReleased();
    }
    system.RunWorkBeforeDrawing();
    const bool isNew = kept.Texture.Follow();
    kept.Steps.clear();
    std::optional<std::size_t> keepsStill;
    for (std::size_t i = 0; i < system.SortedCameras().size(); ++i) {
        Camera& camera = *system.Cameras[i];
        if (camera.TargetTexture) {
            camera.Render();
        } else if (const DrawList* list = camera.Collect(true)) {
            if (!keepsStill && list->StillEnd()) keepsStill = kept.Steps.size();
            kept.Steps.push_back({list, camera.Clears ? std::optional(camera.BackgroundColor) : std::nullopt});
        }
    }
    CollectStill(kept.Still, kept.Steps, keepsStill);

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
    // The screen draws what the picture holds of a page that was let go, so that the page is drawn, and loaded, again.
    static std::uint64_t frame = 0;
    ++frame;
    for (const PixelRect& pixels : kept.Still.LetGo) damage.Add(pixels, Fingerprint().Add(frame).Add(pixels).Value());
    return damage.Finish();
}

// What the mask fills its areas with: each part in the colour that the cameras' clears would leave it, where no camera
// drawn before the one that clears it there reaches; the clears that it cannot take are filled after it.
// None is the still picture's pixels.
struct MaskFill {
    std::vector<PixelRect> Areas;
    std::vector<std::optional<Color>> Colors;
    std::vector<bool> FillsAfterMask;  // for each step

    // Gives the parts of the areas inside a viewport its clear colour, splitting those that cross its edge.
    void Clear(const PixelRect& viewport, const Color& color) {
        for (std::size_t i = 0, count = Areas.size(); i < count; ++i) {
            const PixelRect area = Areas[i];
            const PixelRect in = area.Intersection(viewport);
            if (in.IsEmpty()) continue;
            const std::optional<Color> was = Colors[i];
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

// For each step, what the steps after it paint opaque whatever lies under it (a window's backdrop over the board):
// none of it need be drawn there. A list shared with a still picture tells nothing, as a pass draws only part of it.
class HiddenByLater {
public:
    void Find(const std::vector<Step>& steps) {
        _hides.clear();
        _counts.assign(steps.size(), 0);
        for (std::size_t i = steps.size(); i-- > 0;) {
            _counts[i] = _hides.size();
            // Nothing comes before the first.
            if (steps[i].Split || i == 0) continue;
            for (const DrawList::Drawn& drawn : steps[i].List->DrawnMeshes()) {
                if (!drawn.Hides.IsEmpty()) _hides.push_back(drawn.Hides);
            }
        }
    }
    std::span<const PixelRect> After(std::size_t step) const { return std::span(_hides).first(_counts[step]); }

private:
    std::vector<PixelRect> _hides;
    std::vector<std::size_t> _counts;
};

// One for drawing the steps and counting their calls, which never overlap, so that what it holds grows to what the
// frames need while they settle and then stays.
HiddenByLater& Hidden() {
    static HiddenByLater hidden;
    return hidden;
}

// All of the screen, or only the areas, each step cut to them by a mask; from black, or from a still picture of what
// lies under the steps.
void DrawSteps(const std::vector<Step>& steps, std::span<const PixelRect> areas, Texture* still = nullptr) {
    HiddenByLater& hidden = Hidden();
    hidden.Find(steps);
    if (areas.size() == 1 && areas.front() == WholeScreen()) {
        if (still) {
            gl::CopyFrom(*still, areas);
        } else {
            gl::Clear(WholeScreen(), Black);
        }
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i].Clear) gl::Clear(steps[i].List->Viewport(), *steps[i].Clear);
            gl::DrawWithin(*steps[i].List, areas, steps[i].Split, hidden.After(i));
        }
        return;
    }

    // Keeps its memory from one frame to the next.
    static MaskFill fill;
    Refill(fill.Areas, areas);
    Refill(fill.Colors, areas.size(), still ? std::nullopt : std::optional(Black));
    Refill(fill.FillsAfterMask, steps.size(), false);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i].Clear) continue;
        if (IsReachedBefore(steps, i, fill.FillsAfterMask)) {
            fill.FillsAfterMask[i] = true;
        } else {
            fill.Clear(steps[i].List->Viewport(), *steps[i].Clear);
        }
    }
    gl::MaskTo(fill.Areas, fill.Colors, still);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (fill.FillsAfterMask[i]) gl::FillMasked(steps[i].List->Viewport(), *steps[i].Clear);
        gl::DrawWithin(*steps[i].List, areas, steps[i].Split, hidden.After(i));
    }
    gl::Unmask();
}

// The draw calls of drawing the steps within the areas, with the mask and the clears.
int CallsOf(const std::vector<Step>& steps, std::span<const PixelRect> areas) {
    HiddenByLater& hidden = Hidden();
    hidden.Find(steps);
    int calls = 1;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        calls += (steps[i].Clear ? 1 : 0) + gl::CallsWithin(*steps[i].List, areas, steps[i].Split, hidden.After(i));
    }
    return calls;
}

// Brings the still picture up to date within the areas. Given the frame's steps as drawn without the picture, it
// keeps to a budget of draw calls: where bringing the picture up to date and drawing the frame over it would take more
// than a frame may, and drawing the frame without the picture fewer, the picture is left until a quieter frame, and
// false says that this one must be drawn without it.
bool DrawStill(StillPicture& still, std::span<const PixelRect> areas,
               const std::vector<Step>* withoutPicture = nullptr) {
    constexpr int MostDrawCalls = 25;
    if (!still.Pending.AnyWithin(areas)) return true;
    const auto isOverBudget = [&](std::span<const PixelRect> stale) {
        const int calls = withoutPicture ? CallsOf(still.Steps, stale) + CallsOf(still.Above, areas) : 0;
        return calls > MostDrawCalls && CallsOf(*withoutPicture, areas) < calls;
    };
    // Once the picture is drawn into, all of it that is pending goes in the same pass where the budget allows. Left,
    // it would be drawn a few tiles at a time as moving things reach them, in a pass of its own in frame after frame:
    // once a board's ground and scenery have settled into the picture, the petals on the wind did that in most frames.
    const PixelRect whole[] = {WholeScreen()};
    std::span<const PixelRect> stale = still.Pending.TakeWithin(whole);
    if (isOverBudget(stale)) {
        still.Pending.Add(stale);
        stale = still.Pending.TakeWithin(areas);
        if (isOverBudget(stale)) {
            still.Pending.Add(stale);
            return false;
        }
    }
    for (const PixelRect& area : stale) gl::Statistics().PixelsDrawnInStill += area.Width * area.Height;
    gl::SetTarget(&*still.Texture);
    DrawSteps(still.Steps, stale);
    return true;
}

// Draws the frame into the kept texture, or the window, and answers how many of its pixels that took: none if nothing
// changed.
int DrawChanges(KeptFrame& kept, bool intoWindow = false) {
    const std::span<const PixelRect> areas = CollectFrame(kept);
    StillPicture& still = kept.Still;
    bool isOverStill = still.IsUsed;
    if (still.IsUsed) {
        still.Pending.Add(still.Damage.Finish());
        isOverStill = DrawStill(still, areas, &kept.Steps);
    }
    if (areas.empty()) return 0;
    gl::SetTarget(intoWindow ? nullptr : &*kept.Texture);
    if (isOverStill) {
        DrawSteps(still.Above, areas, &*still.Texture);
    } else {
        DrawSteps(kept.Steps, areas);
    }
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
                const bool hasStencil = gl::WindowHasStencil();
                if (hasStencil) gl::MarkWindowStencil();
                window.Present();
                kept.WindowKeepsPixels = std::ranges::equal(gl::ReadWindow().Pixels(), drawn.Pixels()) && hasStencil;
                // A mask need not clear the stencil if it stays too; asking draws over the frame, which then goes back.
                if (*kept.WindowKeepsPixels) {
                    gl::WindowStencilIsKept();
                    (*kept.Texture).CopyToWindow();
                }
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
    Kept().Still.Damage.Forget();
    Kept().Still.Pending.Clear();
    Kept().IsShown = false;
}

RedrawComparison Graphics::CompareRedraw() {
    KeptFrame& kept = Kept();
    // What is compared is the kept texture, so the window must no longer be drawn into instead.
    if (kept.WindowKeepsPixels.value_or(false)) kept.Damage.Forget();
    kept.WindowKeepsPixels = false;
    const FrameStatistics before = gl::Statistics();
    RedrawComparison comparison{.PixelsRedrawn = DrawChanges(kept)};
    comparison.PixelsRedrawnInStill = gl::Statistics().PixelsDrawnInStill - before.PixelsDrawnInStill;
    comparison.PixelsCovered = gl::Statistics().PixelsCovered - before.PixelsCovered;
    comparison.PixelsScissored = gl::Statistics().PixelsScissored - before.PixelsScissored;
    kept.IsShown = false;
    const Bitmap partial = (*kept.Texture).ReadPixels();

    // Drawn whole the same way, and then from black without the still picture.
    RenderTexture& whole = *offscreen;
    gl::SetTarget(&whole);
    const PixelRect screen[] = {WholeScreen()};
    StillPicture& still = kept.Still;
    if (still.IsUsed) {
        DrawStill(still, screen);
        gl::SetTarget(&whole);
        DrawSteps(still.Above, screen, &*kept.Still.Texture);
    } else {
        DrawSteps(kept.Steps, screen);
    }
    const Bitmap full = whole.ReadPixels();
    const auto compare = [&](const Bitmap& other, int& differing, std::optional<glm::ivec2>& first) {
        for (int y = 0; y < full.Height(); ++y) {
            for (int x = 0; x < full.Width(); ++x) {
                if (partial.At(x, y) == other.At(x, y)) continue;
                ++differing;
                if (!first) first = glm::ivec2(x, y);
            }
        }
    };
    compare(full, comparison.DifferingPixels, comparison.FirstDifference);
    if (!still.IsUsed) return comparison;
    gl::SetTarget(&whole);
    DrawSteps(kept.Steps, screen);
    compare(whole.ReadPixels(), comparison.DifferingWithoutStill, comparison.FirstDifferenceWithoutStill);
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

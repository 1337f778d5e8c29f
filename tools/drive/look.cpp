#include "drive/look.h"

#include "drive/look_game.h"
#include "drive/session.h"
#include "engine/render/bitmap.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/events/raycast.h"
#include "engine/ui/layout/keep_clear.h"
#include "engine/ui/may_overlap.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/screen_geometry.h"
#include "engine/ui/text/text.h"

namespace drive {
namespace {

Value Controls() {
    Value::List controls;
    for (const Ref<Control>& control : Scenes::FindComponents<Control>()) {
        if (!control->IsReachable()) continue;
        const Rect bounds = ScreenBounds(control->GetTransform());
        Value entry = CentreOf(control->GetTransform());
        entry.AsMap().insert(entry.AsMap().begin(), {"path", control->Object().Path()});
        entry.Set("w", RoundToInt(bounds.Width));
        entry.Set("h", RoundToInt(bounds.Height));
        if (const Ref<Graphic> target = control->TargetGraphic()) {
            const Rect hit = ScreenBounds(target->GetTransform(), target->HitRect());
            entry.Set("hitW", RoundToInt(hit.Width));
            entry.Set("hitH", RoundToInt(hit.Height));
        }
        controls.push_back(std::move(entry));
    }
    return controls;
}

Value Texts() {
    Value::List texts;
    for (const Ref<Text>& text : Scenes::FindComponents<Text>()) {
        if (!text->IsVisible() || text->GetText().empty()) continue;
        Value entry = CentreOf(text->GetTransform());
        entry.AsMap().insert(entry.AsMap().begin(), {"path", text->Object().Path()});
        entry.Set("text", text->GetText());
        entry.Set("fits", text->Fits());
        texts.push_back(std::move(entry));
    }
    return texts;
}

// A text or a control as the player sees it.
struct Shown {
    Ref<SceneObject> Object;
    Rect Bounds;
};

std::map<const Graphic*, int> DrawingOrder() {
    std::map<const Graphic*, int> order;
    for (const Ref<Canvas>& canvas : Canvas::AllSorted()) {
        for (const Graphic* graphic : canvas->Contents().Graphics()) order.emplace(graphic, std::ssize(order));
    }
    return order;
}

bool AreRelated(const SceneObject& a, const SceneObject& b) {
    return a.IsWithin(b) || b.IsWithin(a);
}

// Whether something that catches touches is drawn over the whole of the text, as a window's backdrop is. A layer that
// takes a tap anywhere and says that it lies on the rest, as a tutorial's does, counts only if asked to. A picture that
// keeps texts clear never hides one: it is paired with the texts under it instead.
bool IsCovered(const Text& text, const Rect& bounds, const std::map<const Graphic*, int>& order, bool byTapLayers) {
    const auto textAt = order.find(&text);
    if (textAt == order.end()) return false;
    for (const RaycastHit& hit : RaycastAll(bounds.Center())) {
        const Ref<Graphic> cover = hit.Object->GetComponent<Graphic>();
        const auto coverAt = cover ? order.find(cover.Get()) : order.end();
        if (coverAt == order.end() || coverAt->second < textAt->second) break;
        if (AreRelated(*hit.Object, text.Object()) || (!byTapLayers && MayOverlap::Applies(*hit.Object))) continue;
        if (hit.Object->GetComponent<KeepsTextsClear>()) continue;
        const Rect covered = ScreenBounds(cover->GetTransform());
        if (covered.Intersection(bounds) == bounds) return true;
    }
    return false;
}

// The part of an area that the masks above it let through.
Rect Unmasked(const SceneObject& object, Rect area) {
    for (Ref<SceneObject> at = object.Parent(); at; at = at->Parent()) {
        if (const auto mask = at->GetComponent<RectMask>(); mask && mask->IsEnabled()) {
            area = area.Intersection(ScreenBounds(at->GetTransform(), mask->Opening()));
        }
    }
    return area;
}

// Shown for the pairs of texts and controls. A tutorial's tap-anywhere layer hides what lies under it from them, but
// not from the pictures that keep texts clear, which are drawn over that layer: those go into `underFigures`.
std::vector<Shown> ShownTextsAndControls(const std::map<const Graphic*, int>& order,
                                         std::vector<std::pair<Shown, int>>& underFigures) {
    std::vector<Shown> shown;
    for (const Ref<Text>& text : Scenes::FindComponents<Text>()) {
        if (!text->IsVisible() || text->PlainText().empty() || MayOverlap::Applies(text->Object())) continue;
        const Rect bounds = Unmasked(text->Object(), ScreenBounds(text->GetTransform(), text->InkBounds()));
        if (IsCovered(*text, bounds, order, false)) continue;
        underFigures.push_back({{text->Object(), bounds}, order.contains(text.Get()) ? order.at(text.Get()) : -1});
        if (!IsCovered(*text, bounds, order, true)) shown.push_back({text->Object(), bounds});
    }
    for (const Ref<Control>& control : Scenes::FindComponents<Control>()) {
        if (!control->IsReachable() || MayOverlap::Applies(control->Object())) continue;
        shown.push_back({control->Object(), Unmasked(control->Object(), ScreenBounds(control->GetTransform()))});
    }
    return shown;
}

// Where a picture puts its pixels, in its object's own space: a picture of its native size may lie off its rectangle.
Rect DrawnArea(Graphic& picture) {
    const Mesh& mesh = picture.GetMesh();
    if (mesh.Vertices.empty()) return {};
    Vec2 low{mesh.Vertices.front().Position.x, mesh.Vertices.front().Position.y};
    Vec2 high = low;
    for (const Vertex& vertex : mesh.Vertices) {
        low = glm::min(low, Vec2{vertex.Position.x, vertex.Position.y});
        high = glm::max(high, Vec2{vertex.Position.x, vertex.Position.y});
    }
    return Rect::FromMinMax(low, high);
}

// The pixels of the pages that the pictures keeping texts clear are drawn from, read once a look.
using Pages = std::map<Texture*, Bitmap>;

// How opaque the picture is at a point of its own space: the texel under it, as its mesh maps it, times the colour
// there. Nothing outside its triangles.
float OpacityAt(const Mesh& mesh, const Bitmap& page, Vec2 point) {
    const auto at = [&](std::size_t index) { return Vec2(mesh.Vertices[mesh.Indices[index]].Position); };
    for (std::size_t first = 0; first + 2 < mesh.Indices.size(); first += 3) {
        const Vec2 a = at(first), b = at(first + 1), c = at(first + 2);
        const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (area == 0) continue;
        const float u = ((b.x - point.x) * (c.y - point.y) - (c.x - point.x) * (b.y - point.y)) / area;
        const float v = ((c.x - point.x) * (a.y - point.y) - (a.x - point.x) * (c.y - point.y)) / area;
        const float w = 1 - u - v;
        if (u < 0 || v < 0 || w < 0) continue;
        const Vertex& va = mesh.Vertices[mesh.Indices[first]];
        const Vertex& vb = mesh.Vertices[mesh.Indices[first + 1]];
        const Vertex& vc = mesh.Vertices[mesh.Indices[first + 2]];
        const Vec2 uv = u * va.Uv[0] + v * vb.Uv[0] + w * vc.Uv[0];
        const float tint = (u * va.Color.A + v * vb.Color.A + w * vc.Color.A) / 255;
        const Color32 texel = page.AtClamped(static_cast<int>(uv.x * static_cast<float>(page.Width())),
                                             static_cast<int>(uv.y * static_cast<float>(page.Height())));
        return tint * texel.A / 255;
    }
    return 0;
}

// Whether the picture draws a pixel that hides what lies under it anywhere in an area of the screen: where it is
// transparent, the texts under it can still be read. A picture without a texture counts as its whole rectangle.
bool HidesSomethingWithin(Graphic& picture, const Rect& area, Pages& pages) {
    // Less than this lets what lies under it show through well enough to be read.
    constexpr float Hides = 0.25f;
    Texture* texture = picture.MainTexture();
    if (!texture) return true;
    auto page = pages.find(texture);
    if (page == pages.end()) page = pages.emplace(texture, texture->ReadPixels()).first;
    const Mesh& mesh = picture.GetMesh();
    for (float y = std::floor(area.Y) + 0.5f; y < area.Max().y; ++y) {
        for (float x = std::floor(area.X) + 0.5f; x < area.Max().x; ++x) {
            if (!area.Contains({x, y})) continue;
            const std::optional<Vec2> point = ScreenToLocalPoint(picture.GetTransform(), {x, y});
            if (point && OpacityAt(mesh, page->second, *point) >= Hides) return true;
        }
    }
    return false;
}

// Pairs of texts and controls that lie on each other, where neither is part of the other or says it is meant to, and
// pictures that keep texts clear paired with the texts that they draw their pixels over.
Value Overlaps() {
    // Less than this, in window pixels, is an outline or an edge touching.
    constexpr float Tolerance = 2;
    const std::map<const Graphic*, int> order = DrawingOrder();
    std::vector<std::pair<Shown, int>> texts;
    const std::vector<Shown> shown = ShownTextsAndControls(order, texts);
    Value::List overlaps;
    Pages pages;
    for (const Ref<KeepsTextsClear>& figure : Scenes::FindComponents<KeepsTextsClear>()) {
        const Ref<Graphic> picture = figure->GetComponent<Graphic>();
        if (!figure->IsEnabled() || !picture || !picture->IsVisible() || !order.contains(picture.Get())) continue;
        const Rect bounds = Unmasked(figure->Object(), ScreenBounds(picture->GetTransform(), DrawnArea(*picture)));
        for (const auto& [text, drawnAt] : texts) {
            const Rect common = text.Bounds.Intersection(bounds);
            if (common.Width <= Tolerance || common.Height <= Tolerance) continue;
            if (drawnAt > order.at(picture.Get()) || AreRelated(*text.Object, figure->Object())) continue;
            if (!HidesSomethingWithin(*picture, common, pages)) continue;
            overlaps.push_back(Value::List{figure->Object().Path(), text.Object->Path()});
        }
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Rect common = shown[i].Bounds.Intersection(shown[j].Bounds);
            if (common.Width <= Tolerance || common.Height <= Tolerance) continue;
            if (AreRelated(*shown[i].Object, *shown[j].Object)) continue;
            overlaps.push_back(Value::List{shown[i].Object->Path(), shown[j].Object->Path()});
        }
    }
    return overlaps;
}

// What the field and the like keep clear of the buttons round them, and how far they have shrunk to do it.
Value KeptClear() {
    Value::List areas;
    for (const Ref<KeepClear>& keeper : KeepClear::All()) {
        const Rect bounds = ScreenBounds(keeper->GetTransform(), keeper->Area());
        Value entry = Value::Map{{"path", keeper->Object().Path()}};
        const Vec2 min = FlipY(Vec2(bounds.X, bounds.Max().y));
        entry.Set("left", RoundToInt(min.x));
        entry.Set("top", RoundToInt(min.y));
        entry.Set("right", RoundToInt(min.x + bounds.Width));
        entry.Set("bottom", RoundToInt(min.y + bounds.Height));
        entry.Set("scale", keeper->Scale());
        areas.push_back(std::move(entry));
    }
    return areas;
}

}  // namespace

Value CentreOf(const Transform& transform) {
    const Vec2 centre = FlipY(ScreenBounds(transform).Center());
    return Value::Map{{"x", RoundToInt(centre.x)}, {"y", RoundToInt(centre.y)}};
}

Value Look() {
    Value look;
    LookAtGame(look);
    look.Set("now", Time::UtcNow().ToString());
    look.Set("errors", Log::ErrorCount());
    look.Set("objects", Scenes::CountObjects());
    look.Set("controls", Controls());
    look.Set("texts", Texts());
    look.Set("overlaps", Overlaps());
    look.Set("keptClear", KeptClear());
    return look;
}

}  // namespace drive

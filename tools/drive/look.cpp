#include "drive/look.h"

#include "drive/look_game.h"
#include "drive/session.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/events/raycast.h"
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
        texts.push_back(Value::Map{{"path", text->Object().Path()}, {"text", text->GetText()}, {"fits", text->Fits()}});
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

// Whether something that catches touches is drawn over the whole of the text, as a window's backdrop is.
bool IsCovered(const Text& text, const Rect& bounds, const std::map<const Graphic*, int>& order) {
    const auto textAt = order.find(&text);
    if (textAt == order.end()) return false;
    for (const RaycastHit& hit : RaycastAll(bounds.Center())) {
        const Ref<Graphic> cover = hit.Object->GetComponent<Graphic>();
        const auto coverAt = cover ? order.find(cover.Get()) : order.end();
        if (coverAt == order.end() || coverAt->second < textAt->second) break;
        // A tap-anywhere layer that says it lies on the rest hides nothing, as a tutorial's does not.
        if (AreRelated(*hit.Object, text.Object()) || MayOverlap::Applies(*hit.Object)) continue;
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

// The texts come first, and textOrder takes the place of each in the drawing order.
std::vector<Shown> ShownTextsAndControls(const std::map<const Graphic*, int>& order, std::vector<int>& textOrder) {
    std::vector<Shown> shown;
    for (const Ref<Text>& text : Scenes::FindComponents<Text>()) {
        if (!text->IsVisible() || text->PlainText().empty() || MayOverlap::Applies(text->Object())) continue;
        const Rect bounds = Unmasked(text->Object(), ScreenBounds(text->GetTransform(), text->InkBounds()));
        if (IsCovered(*text, bounds, order)) continue;
        shown.push_back({text->Object(), bounds});
        textOrder.push_back(order.contains(text.Get()) ? order.at(text.Get()) : -1);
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

// Pairs of texts and controls that lie on each other, where neither is part of the other or says it is meant to, and
// pictures that keep texts clear paired with the texts that they are drawn over.
Value Overlaps() {
    // Less than this, in window pixels, is an outline or an edge touching.
    constexpr float Tolerance = 2;
    const std::map<const Graphic*, int> order = DrawingOrder();
    std::vector<int> textOrder;
    const std::vector<Shown> shown = ShownTextsAndControls(order, textOrder);
    Value::List overlaps;
    for (const Ref<KeepsTextsClear>& figure : Scenes::FindComponents<KeepsTextsClear>()) {
        const Ref<Graphic> picture = figure->GetComponent<Graphic>();
        if (!figure->IsEnabled() || !picture || !picture->IsVisible() || !order.contains(picture.Get())) continue;
        const Rect bounds = Unmasked(figure->Object(), ScreenBounds(picture->GetTransform(), DrawnArea(*picture)));
        for (std::size_t i = 0; i < textOrder.size(); ++i) {
            const Rect common = shown[i].Bounds.Intersection(bounds);
            if (common.Width <= Tolerance || common.Height <= Tolerance) continue;
            if (textOrder[i] > order.at(picture.Get()) || AreRelated(*shown[i].Object, figure->Object())) continue;
            overlaps.push_back(Value::List{figure->Object().Path(), shown[i].Object->Path()});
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
    return look;
}

}  // namespace drive

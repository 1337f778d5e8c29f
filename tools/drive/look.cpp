#include "drive/look.h"

#include "drive/look_game.h"
#include "drive/session.h"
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

// Whether something that catches touches is drawn over the whole of the text, as a window's backdrop is.
bool IsCovered(const Text& text, const Rect& bounds, const std::map<const Graphic*, int>& order) {
    const auto textAt = order.find(&text);
    if (textAt == order.end()) return false;
    for (const RaycastHit& hit : RaycastAll(bounds.Center())) {
        const Ref<Graphic> cover = hit.Object->GetComponent<Graphic>();
        const auto coverAt = cover ? order.find(cover.Get()) : order.end();
        if (coverAt == order.end() || coverAt->second < textAt->second) break;
        if (AreRelated(*hit.Object, text.Object())) continue;
        const Rect covered = ScreenBounds(cover->GetTransform(), cover->HitRect());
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

std::vector<Shown> ShownTextsAndControls() {
    const std::map<const Graphic*, int> order = DrawingOrder();
    std::vector<Shown> shown;
    for (const Ref<Text>& text : Scenes::FindComponents<Text>()) {
        if (!text->IsVisible() || text->PlainText().empty() || MayOverlap::Applies(text->Object())) continue;
        const Rect bounds = Unmasked(text->Object(), ScreenBounds(text->GetTransform(), text->InkBounds()));
        if (!IsCovered(*text, bounds, order)) shown.push_back({text->Object(), bounds});
    }
    for (const Ref<Control>& control : Scenes::FindComponents<Control>()) {
        if (!control->IsReachable() || MayOverlap::Applies(control->Object())) continue;
        shown.push_back({control->Object(), Unmasked(control->Object(), ScreenBounds(control->GetTransform()))});
    }
    return shown;
}

// Pairs of texts and controls that lie on each other, where neither is part of the other or says it is meant to.
Value Overlaps() {
    // Less than this, in window pixels, is an outline or an edge touching.
    constexpr float Tolerance = 2;
    const std::vector<Shown> shown = ShownTextsAndControls();
    Value::List overlaps;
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

#include "drive/look.h"

#include "drive/look_game.h"
#include "drive/session.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/control.h"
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
    return look;
}

}  // namespace drive

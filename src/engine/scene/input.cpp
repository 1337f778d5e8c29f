/*
 * Buffers the player's input so that it stays the same throughout a frame. The Push functions
 * collect events in `pushed`; BeginFrame moves them to `current`, which the queries read, and
 * replays the touches to work out the primary pointer. All state is kept per run.
 */
#include "engine/scene/input.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/per_run.h"

namespace engine {
namespace {

struct Events {
    std::vector<Touch> Touches;
    std::vector<Key> Keys;
    std::string Text;
    float Wheel = 0;
    Vec2 WheelPosition{0};
};

struct PrimaryPointer {
    std::optional<int> Finger;
    Vec2 Position{0};
    bool Pressed = false;
    bool Released = false;

    // If finger 1 goes down and then finger 2, finger 1 is primary. When 1 lifts, 2 does not take
    // over: it must lift and go down again. A tap within one frame sets both Pressed and Released.
    void Follow(const Touch& touch) {
        if (touch.What == Touch::Phase::Down && !Finger) {
            Finger = touch.Finger;
            Pressed = true;
        }
        // An empty `Finger` equals no number, so without a primary finger every touch stops here.
        if (touch.Finger != Finger) return;
        Position = touch.Position;
        if (touch.What == Touch::Phase::Up || touch.What == Touch::Phase::Cancel) {
            Finger.reset();
            Released = true;
        }
    }
};

PerRun<Events> pushed;
PerRun<Events> current;
PerRun<PrimaryPointer> primary;
PerRun<std::map<int, Vec2>> fingersDown;
PerRun<bool> textEntry;
PerRun<Lifetime> keyHolder;

}  // namespace

void Input::BeginFrame() {
    *current = std::exchange(*pushed, {});
    // These two last one frame, while the finger and its position carry over.
    primary->Pressed = primary->Released = false;
    for (const Touch& touch : current->Touches) primary->Follow(touch);
}

std::span<const Touch> Input::Touches() {
    return current->Touches;
}

void Input::GrabKeys(const Tracked* holder) {
    *keyHolder = holder ? holder->Life() : Lifetime();
}

bool Input::WasPressed(Key key, const Tracked* asker) {
    // A holder that has been destroyed no longer blocks anyone. While it lives, a caller that
    // passes no asker gets false.
    if (keyHolder->IsAlive() && (!asker || asker->Life() != *keyHolder)) return false;
    return std::ranges::count(current->Keys, key) > 0;
}

const std::string& Input::TypedText() {
    return current->Text;
}

float Input::Wheel() {
    return current->Wheel;
}

Vec2 Input::WheelPosition() {
    return current->WheelPosition;
}

bool Input::IsPointerHeld() {
    return primary->Finger.has_value();
}

bool Input::WasPointerPressed() {
    return primary->Pressed;
}

bool Input::WasPointerReleased() {
    return primary->Released;
}

Vec2 Input::PointerPosition() {
    return primary->Position;
}

void Input::SetTextEntry(bool wanted) {
    *textEntry = wanted;
}

bool Input::IsTextEntryWanted() {
    return *textEntry;
}

void Input::Push(const Touch& touch) {
    // Only a finger that is down can move or lift, and only one that is not can go down.
    if (fingersDown->contains(touch.Finger) == (touch.What == Touch::Phase::Down)) return;
    // The last position is kept so that CancelTouches can report where each finger was.
    if (touch.What == Touch::Phase::Down || touch.What == Touch::Phase::Move) {
        (*fingersDown)[touch.Finger] = touch.Position;
    } else {
        fingersDown->erase(touch.Finger);
    }
    pushed->Touches.push_back(touch);
}

void Input::Push(Key key) {
    pushed->Keys.push_back(key);
}

void Input::PushText(std::string_view text) {
    pushed->Text += text;
}

void Input::PushWheel(float notches, Vec2 position) {
    // Notches add up within a frame, 1 and 2 giving 3, but only the latest position is kept.
    pushed->Wheel += notches;
    pushed->WheelPosition = position;
}

void Input::CancelTouches() {
    // Loops over a copy, because each Cancel erases its finger from `fingersDown`.
    for (const auto& [finger, position] : std::map(*fingersDown)) Push({Touch::Phase::Cancel, finger, position});
}

}  // namespace engine

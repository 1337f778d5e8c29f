#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

// One thing that a finger did. The mouse is a finger that exists while its left button is held.
struct Touch {
    enum class Phase { Down, Move, Up, Cancel };

    Phase What = Phase::Move;
    int Finger = 0;
    // Screen pixels from the lower left.
    Vec2 Position{0};
};

enum class Key { Back, Backspace, Enter };

// What the player did. The host pushes events as they come; each becomes visible for exactly the next frame.
class Input {
public:
    static std::span<const Touch> Touches();
    static bool WasPressed(Key key, const Tracked* asker = nullptr);
    // While that object holds the keys, they are pressed only when it is the one who asks. Null lets go.
    static void GrabKeys(const Tracked* holder);
    // UTF-8.
    static const std::string& TypedText();
    // Notches away from the player, and where the mouse was.
    static float Wheel();
    static Vec2 WheelPosition();

    // The primary pointer is the first finger that went down while no other was the primary one.
    static bool IsPointerHeld();
    static bool WasPointerPressed();
    static bool WasPointerReleased();
    static Vec2 PointerPosition();

    // A text field asks for typing while it has the focus; on a phone that raises the keyboard.
    static void SetTextEntry(bool wanted);
    static bool IsTextEntryWanted();

    static void Push(const Touch& touch);
    static void Push(Key key);
    static void PushText(std::string_view text);
    static void PushWheel(float notches, Vec2 position);
    // Cancels every finger that is down, as when the application is paused.
    static void CancelTouches();

private:
    friend class Engine;
    static void BeginFrame();
};

}  // namespace engine

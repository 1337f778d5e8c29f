/*
 * Follows the pointer from press to release and reports a stroke as up or down if it was quick,
 * long and more vertical than horizontal.
 */
#include "game/progression/towns/town_swipe.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/platform/screen.h"
#include "engine/scene/input.h"

namespace game {

namespace {

constexpr double MaxSeconds = 1;
constexpr float MinLength = 0.17f;

}  // namespace

std::optional<TownSwipe::Direction> TownSwipe::Read() {
    // Both axes are divided by the width: at 1000 pixels wide, a stroke needs 170 pixels.
    const Vec2 position = Input::PointerPosition() / static_cast<float>(Screen::Width());
    if (Input::WasPointerPressed()) {
        _start = position;
        _startTime = Time::Unscaled();
    }
    if (!Input::WasPointerReleased() || !_start) return std::nullopt;

    // Taking the start also clears it, so a refused stroke is not measured again.
    const Vec2 stroke = position - *std::exchange(_start, std::nullopt);
    const bool isQuick = Time::Unscaled() - _startTime <= MaxSeconds;
    const bool isVertical = std::abs(stroke.y) > std::abs(stroke.x);
    if (!isQuick || !isVertical || glm::length(stroke) < MinLength) return std::nullopt;
    return stroke.y > 0 ? Direction::Up : Direction::Down;
}

}  // namespace game

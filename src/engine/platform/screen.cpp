/*
 * Answers for the screen's size and game area from per-run overrides, falling back on the launch
 * options' size and the full unit square until Resize or SetGameArea is called.
 */
#include "engine/platform/screen.h"

#include <optional>

#include "engine/core/per_run.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

constexpr float PhoneWidthInches = 2.7f;

PerRun<std::optional<glm::ivec2>> resized;
PerRun<std::optional<Rect>> gameArea;

}  // namespace

glm::ivec2 Screen::PixelSize() {
    return resized->value_or(Engine::Options().ScreenSize);
}

float Screen::Dpi() {
    // The shorter side counts as the phone's width in either orientation: 1080 by 1920 gives 1080
    // / 2.7 = 400.
    return static_cast<float>(std::min(Width(), Height())) / PhoneWidthInches;
}

Rect Screen::GameArea() {
    return gameArea->value_or(Rect{0, 0, 1, 1});
}

void Screen::SetGameArea(const Rect& area) {
    *gameArea = area;
}

void Screen::Resize(glm::ivec2 size) {
    *resized = glm::max(size, 1);
}

}  // namespace engine

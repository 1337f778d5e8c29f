/*
 * Gives tests the rendered screen as a bitmap, a count of draw calls, and a matcher that compares
 * pixels with some tolerance.
 */
#include "support/pixels.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/render/graphics.h"

// Has to live in the namespace of Color32, where GoogleTest finds it by argument-dependent lookup.
void engine::PrintTo(const Color32& color, std::ostream* stream) {
    *stream << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.R, color.G, color.B, color.A);
}

namespace test {

using namespace engine;

namespace {

MATCHER_P2(IsNear, text, tolerance, fmt::format("is {}near {}", negation ? "not " : "", text)) {
    const Color32 wanted = Color::Parse(text).value();
    // The largest difference of the four channels decides. With a tolerance of 3, a wanted green
    // of 128 accepts 125 to 131.
    return std::max({std::abs(arg.R - wanted.R), std::abs(arg.G - wanted.G), std::abs(arg.B - wanted.B),
                     std::abs(arg.A - wanted.A)}) <= tolerance;
}

}  // namespace

Bitmap Screenshot() {
    Bitmap picture = Graphics::CaptureScreen();
    if (const char* folder = std::getenv("TAVRIN_SHOTS")) {
        static std::map<std::string, int> shotsTaken;
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // Names of parameterised tests contain a slash, which would act as a folder in the path.
        std::ranges::replace(name, '/', '-');
        std::filesystem::create_directories(folder);
        picture.SavePng(std::filesystem::path(folder) / fmt::format("{}-{}.png", name, ++shotsTaken[name]));
    }
    return picture;
}

int CountDrawCalls() {
    // Taken once and ignored, so that the count below covers just this frame.
    Graphics::TakeStatistics();
    Graphics::DamageAll();
    Graphics::DrawFrame();
    return Graphics::TakeStatistics().DrawCalls;
}

testing::Matcher<Color32> IsColor(const std::string& color, int tolerance) {
    return IsNear(color, tolerance);
}

}  // namespace test

#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>

#include "engine/render/bitmap.h"

namespace engine {
void PrintTo(const Color32& color, std::ostream* stream);
}

namespace test {

// Draws the scenes as they are now; step a frame first if a layout or an animation has to catch up. With the
// environment variable TAVRIN_SHOTS set to a folder, the picture is also saved there, named after the test.
engine::Bitmap Screenshot();

// Draws a whole frame and answers how many draw calls it took; one drawn only where it changed may take a few more, to
// mask and fill the damage.
int CountDrawCalls();

// Matches a pixel that is within `tolerance` in every channel of a colour such as "#ff8000".
testing::Matcher<engine::Color32> IsColor(const std::string& color, int tolerance = 3);

}  // namespace test

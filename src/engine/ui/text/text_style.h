#pragma once

#include <memory>

#include "engine/core/described.h"
#include "engine/core/math.h"

namespace engine {

class Font;

// The lettering that labels share. Lengths are fractions of the font size, so one style serves every size.
class TextStyle : public Described {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    // For labels that name none.
    static std::shared_ptr<TextStyle> Default();

    std::shared_ptr<engine::Font> Font;
    float Outline = 0;
    // How far below the text its outline is drawn a second time, which makes the letters look thick.
    float Drop = 0;
    Color OutlineColor = Color::Black();
};

}  // namespace engine

#pragma once

#include <memory>

#include "framework/core/utilities/term_selector.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game {

// One question for the "Confirmation" window: hand it over as a shared_ptr<ConfirmationWindowSetup>. The answer is the
// window's result, a bool, and is also announced here.
class ConfirmationWindowSetup : public Described {
public:
    enum class Position { Left, Right };
    BOOST_DESCRIBE_NESTED_ENUM(Position, Left, Right)

    ConfirmationWindowSetup();
    void Describe(Fields& f) override;

    virtual std::string GetLocalizedMainText() const { return MainTextTerm.GetTranslation(); }

    ColoredTermSelector TitleTerm;
    std::shared_ptr<Sprite> IconSprite;
    ColoredTermSelector MainTextTerm;
    Position YesButtonPosition = Position::Right;
    bool YesEnabled = true;
    ColoredTermSelector YesTerm;
    Color YesButtonColor;
    bool NoEnabled = true;
    ColoredTermSelector NoTerm;
    Color NoButtonColor;
    // The button that the back key stands for.
    Position BackPressCall = Position::Left;

    // Just before the window closes.
    Signal<bool> SignalOnResultChosen;
};

}  // namespace game

/*
 * Declares a button that holds the explanation it opens.
 */
#pragma once

#include <memory>

#include "framework/view/widgets/single_button_view.h"
#include "game/prelude.h"

namespace game {

// The name is enough here, since the button only holds a shared_ptr to it.
class TextTutorialWindowContent;

// Opens a written explanation.
class TextTutorialButton : public SingleButtonViewBehaviour {
public:
    void Describe(Fields& f) override;

private:
    void OnButtonClicked() override;

    std::shared_ptr<TextTutorialWindowContent> _content;
};

}  // namespace game

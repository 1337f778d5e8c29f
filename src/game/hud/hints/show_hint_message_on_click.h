#pragma once

#include "framework/core/utilities/term_selector.h"
#include "framework/view/widgets/single_button_view.h"
#include "game/prelude.h"

namespace game {

// Answers a button that has nothing to give with a floating hint.
class ShowHintMessageOnClick : public SingleButtonViewBehaviour {
public:
    void Describe(Fields& f) override;

private:
    void OnButtonClicked() override;

    TermSelector _termToShow;
    // Where the message rises from, if not from the button: below it, say, when a title lies above.
    Ref<Transform> _spawnAt;
};

}  // namespace game

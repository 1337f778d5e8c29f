#pragma once

#include "engine/locale/term.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Localize;
}  // namespace engine

namespace game {

struct TutorialStep;

// The tutor's speech bubble. Its animator answers to "Shown" and "Update", and calls UpdateBubbleText where the old
// words are out of sight.
class TutorialBubbleController : public Component {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    void ShowBubble(const TutorialStep& step);
    void HideBubble();
    void UpdateBubbleText();

private:
    Ref<Animator> _bubbleAnimator;
    Ref<Localize> _bubbleLocalize;
    Term _pendingTerm;
};

}  // namespace game

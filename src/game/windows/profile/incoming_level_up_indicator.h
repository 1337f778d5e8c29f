#pragma once

#include "engine/scene/component.h"
#include "game/hud/windows/window_contexts.h"

namespace engine {
class Text;
}

namespace game {

// Announces a new player level, and reports back when its animation has run.
class IncomingLevelUpIndicator : public Component {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    void ShowNewLevel(const LevelUpContext& context, Action onFinished);
    // For an event of the animation.
    void OnAnimationFinished() { _onFinished(); }

private:
    Ref<Text> _levelText;
    Action _onFinished;
};

}  // namespace game

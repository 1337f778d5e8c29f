#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "framework/core/utilities/animator_parameter.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

class ABaseEarningArea;
class AReferencedFloat;
class FinishLine;
class ProceduralStripSection;

// A figure that walks through the scrolling scenery. One tap pays a few minutes of the board's earnings; it can be
// tapped again when its piece of scenery next comes in.
class ClickableBonus : public Component {
public:
    void Describe(Fields& f) override;

    void OnClick();
    void ResetState();
    void UpdateRunSpeed();

    float TimeSkipRewardMinMinutes = 1.5f;
    float TimeSkipRewardMaxMinutes = 5;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> _button;
    Ref<Animator> _animator;
    Ref<CanvasGroup> _canvasGroup;
    Ref<ProceduralStripSection> _section;
    Ref<FinishLine> _finishLine;

    AnimatorParameter _animParamIsConsumed{"IsConsumed"};
    AnimatorParameter _animParamExplType{"ExplType"};
    AnimatorParameter _animParamWalkOffset{"WalkOffset"};
    AnimatorParameter _animParamWalkSpeedMultiplier{"WalkSpeedMultiplier"};
    int _maxExplType = 2;

    // How fast it passes before and after the tap, and the speed that its walk was drawn for.
    std::shared_ptr<AReferencedFloat> _aliveSpeed;
    std::shared_ptr<AReferencedFloat> _deadSpeed;
    std::shared_ptr<AReferencedFloat> _baseTanksSpeed;

    Ref<ABaseEarningArea> _followedArea;
    bool _isAvailable = true;
};

}  // namespace game

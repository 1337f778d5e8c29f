#pragma once

#include <optional>
#include <vector>

#include "framework/view/views/view_behaviour.h"
#include "game/prelude.h"

namespace game {

BOOST_DEFINE_ENUM_CLASS(NextUnitProgressBarType, None, Circular, Horizontal)

// One form of the next-unit bar, and where the board lies beside it. What is left out of the latter stays as it is.
struct NextUnitProgressBarPreset {
    void Describe(Fields& f);

    NextUnitProgressBarType Type = NextUnitProgressBarType::None;
    Ref<SceneObject> ProgressBar;
    std::optional<Vec2> SlotsLayoutPosition;
    std::optional<Vec2> SlotsLayoutSize;
};

// Whenever it is shown, switches on the form of the bar that the game uses, and the others off.
class NextUnitProgressBarSwitcher : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

    void ApplyPreset(NextUnitProgressBarType type);

    std::vector<NextUnitProgressBarPreset> Presets;

private:
    void OnShow() override { ApplyPreset(NextUnitProgressBarType::Horizontal); }
};

}  // namespace game

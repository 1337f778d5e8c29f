#pragma once

#include "framework/view/views/view_behaviour.h"
#include "game/prelude.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

// Shows the prestige rank on the main mode's HUD, once there is one.
class PrestigeWidgetDisplay : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnHide() override;
    void Refresh();

    Ref<Text> _rankText;
    Ref<CanvasGroup> _group;
};

}  // namespace game

#pragma once

#include <optional>

#include "game/hud/windows/window_controller_extended.h"
#include "game/model/modes/game_mode_term_selector.h"
#include "game/windows/new_unit/new_unit_discovered_context.h"
#include "game/world/skins/game_mode_skin.h"

namespace engine {
class Localize;
}

namespace game {

class AHandController;
class AUnitView;
class BuildAnimTemplate;
class TemplateSwitcher;

// Celebrates a level of unit that the player has not had before: the two merged units meet, and the new one is built
// in front of the player. Unless a remote switch allows skipping, it can be closed only once the unit is complete.
class NewUnitDiscoveredWindowController : public WindowControllerExtended {
public:
    void Describe(Fields& f) override;

private:
    void PrepareToOpenWindow(const Payload& context) override;
    void OnWindowClosing() override;
    void OnWindowClosed(bool onPreload) override;

    void ShowNeighbours();
    void ShowCaptions(const AUnitSkinDefinition& unit);
    void BeginBuilding(const AUnitSkinDefinition& unit);
    void OnBuildComplete();
    void ShowCloseHint();
    void StopCloseHint();
    void ShowUnitAsStill();

    Ref<TemplateSwitcher> _buildAnimTemplateSwitcher;
    NewUnitBackdrop _backdrop;
    Ref<Localize> _titleLocalize;
    std::optional<GameModeTermSelector> _titleTerm;
    Ref<SceneObject> _closeButton;
    Ref<AHandController> _closeHint;
    Ref<Transform> _closeHintTarget;
    float _closeHintDelay = 1;

    NewUnitDiscoveredContext _context;
    Ref<BuildAnimTemplate> _holder;
    Ref<AUnitView> _unitView;
    // The unit as it stood when the window began to close, in its place while it closes.
    Ref<SceneObject> _unitStill;
    RoutineHandle _pendingCloseHint;
};

}  // namespace game

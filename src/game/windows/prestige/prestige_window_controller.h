#pragma once

#include "game/hud/windows/window_controller_extended.h"
#include "game/model/events/game_events.h"

namespace game {

class PrestigeDisplayController;

struct PrestigeWindowContext {
    PrestigeSource Source = PrestigeSource::Undefined;
};

// The "Prestige" window. Its content is the display controller's.
class PrestigeWindowController : public WindowControllerExtended {
public:
    void Describe(Fields& f) override;

private:
    void PrepareToOpenWindow(const Payload& context) override;
    void OnWindowOpened() override;

    Ref<PrestigeDisplayController> _displayController;
    // Kept from one opening to the next.
    PrestigeSource _source = PrestigeSource::Undefined;
};

}  // namespace game

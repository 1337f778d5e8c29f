#pragma once

#include "engine/ui/controls/button.h"
#include "game/prelude.h"

namespace game {

// A button that also reports, every frame, how long it has been held.
class HoldableButton : public Button {
public:
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

    // Unscaled seconds since the press. Silent while the finger is off the button, though the time runs on.
    Signal<float> onHoldDown;

private:
    Routine ReportHold();

    RoutineHandle _hold;
};

}  // namespace game

/*
 * Hands the source named in the opening payload to the display controller, and records in the app
 * data that the window has been opened.
 */
#include "game/windows/prestige/prestige_window_controller.h"

#include "engine/core/fields.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/windows/prestige/prestige_display_controller.h"

namespace game {

REGISTER_TYPE(PrestigeWindowController);

void PrestigeWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f.Required("DisplayController", _displayController);
}

void PrestigeWindowController::PrepareToOpenWindow(const Payload& context) {
    // A payload without a context leaves _source alone, so the last source given is used again.
    if (const auto* given = context.Find<PrestigeWindowContext>()) _source = given->Source;
    _displayController->Initialize(_source);
}

void PrestigeWindowController::OnWindowOpened() {
    GlobalData::AppData()->SetPrestigeWindowOpenedBefore(true);
}

}  // namespace game

/*
 * Lets a window show a level summary: a LevelUpContext in the opening payload goes to ShowLevel,
 * and any other payload shows no level.
 */
#include "game/windows/level_up/level_up_window_controller.h"

#include "engine/core/fields.h"

namespace game {

REGISTER_TYPE(LevelUpWindowController);

void LevelUpWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    DescribeSummary(f);
}

void LevelUpWindowController::PrepareToOpenWindow(const Payload& context) {
    if (const LevelUpContext* level = context.Find<LevelUpContext>()) ShowLevel(*level);
}

}  // namespace game

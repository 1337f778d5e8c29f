/*
 * Shows one shared overlay while a static count of running loads is above zero.
 */
#include "game/hud/startup/loading_overlay.h"

#include "engine/core/fields.h"
#include "engine/ui/canvas_group.h"
#include "framework/view/helpers/ui_helpers.h"

namespace game {

REGISTER_TYPE(LoadingOverlay);

void LoadingOverlay::StartLoading() {
    // Calls may overlap: after two starts, the first finish leaves 1 and the overlay stays; the
    // second reaches 0 and hides it.
    if (++*_semaphore == 1 && _instance) _instance->SetActive(true);
}

void LoadingOverlay::FinishLoading() {
    if (--*_semaphore == 0 && _instance) _instance->SetActive(false);
}

void LoadingOverlay::Describe(Fields& f) {
    f.Required("CanvasGroup", _canvasGroup);
}

void LoadingOverlay::SetActive(bool active) {
    SetVisible(*_canvasGroup, active);
}

}  // namespace game

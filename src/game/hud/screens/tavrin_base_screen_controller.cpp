/*
 * Passes a screen's list of currencies to the window extensions as the screen gains focus, and
 * turns the enabling and disabling of a fake parent view into show and hide calls.
 */
#include "game/hud/screens/tavrin_base_screen_controller.h"

#include "engine/core/fields.h"
#include "game/hud/windows/window_extensions.h"
#include "game/model/root/tavrin_game.h"

namespace game {

REGISTER_TYPE(FakeParentViewBehaviour);

void TavrinBaseScreenController::Describe(Fields& f) {
    BaseScreenController::Describe(f);
    f("CurrenciesInOverlay", CurrenciesInOverlay)("ShowBanner", ShowBanner);
}

void TavrinBaseScreenController::OnScreenFocusChange(bool hasFocus) {
    // Losing the focus changes nothing here.
    if (hasFocus) TavrinGame::WindowExt()->SetWindowCurrencies(CurrenciesInOverlay);
}

void FakeParentViewBehaviour::OnEnable() {
    BaseParentViewBehaviour::OnEnable();
    OnShowView(nullptr);
}

void FakeParentViewBehaviour::OnDisable() {
    BaseParentViewBehaviour::OnDisable();
    OnHideView(nullptr);
}

}  // namespace game

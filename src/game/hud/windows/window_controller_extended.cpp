/*
 * Tells the window extensions which currencies a focused window wants, first as it starts to open
 * and again once it is open.
 */
#include "game/hud/windows/window_controller_extended.h"

#include "engine/core/fields.h"
#include "game/hud/windows/window_extensions.h"
#include "game/model/root/tavrin_game.h"

namespace game {

void WindowControllerExtended::Describe(Fields& f) {
    BaseWindowController::Describe(f);
    f("CurrenciesInOverlay", CurrenciesInOverlay)("SuspendCurrencyFlyIns", SuspendCurrencyFlyIns);
    f("ShowBanner", ShowBanner)("ShowPiggy", ShowPiggy)("SendScreenViewEvent", SendScreenViewEvent);
}

void WindowControllerExtended::OnWindowStateChange() {
    const Ref<WindowExtensions> extensions = TavrinGame::WindowExt();
    // A window without focus must not replace the currencies of the one that has it.
    if (!extensions || !HasFocus()) return;
    if (State() == WindowState::Opened) extensions->SetWindowCurrencies(CurrenciesInOverlay);
    // Advance notice; the bar's actual set changes at Opened.
    if (State() == WindowState::Opening) extensions->WillRequireCurrencies(CurrenciesInOverlay);
}

}  // namespace game

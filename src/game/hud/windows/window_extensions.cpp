/*
 * Sits beside the window manager and serves the rest of the game: it forwards currency needs to
 * the overlay, keeps track of the shop window, and opens queued pop-ups one by one. EnqueuePopUp
 * fills the queue and a single routine drains it whenever no window is open. Screen changes are
 * wired to the loading overlay at the start.
 */
#include "game/hud/windows/window_extensions.h"

#include "engine/core/fields.h"
#include "framework/view/screens/screen_manager.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/hud/currencies/currency_overlay.h"
#include "game/hud/startup/loading_overlay.h"
#include "game/model/root/tavrin_game.h"

namespace game {
namespace {

bool IsAnyWindowOpen() {
    return !TavrinGame::WindowMgr()->OpenedWindows().empty();
}

}  // namespace

REGISTER_TYPE(WindowExtensions);

std::shared_ptr<WindowDetail> PopUpWindowArgs::OpenWindow() const {
    // Without a definition nothing opens, and the pop-up is dropped.
    if (!WindowDefinition) return nullptr;
    return TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowDefinition, Context, OnClosedCallback, OnOpenedCallback);
}

void WindowExtensions::Describe(Fields& f) {
    f("CurrencyOverlay", _currencyOverlay)("PopupNotificationController", _popupNotificationController);
}

void WindowExtensions::Start() {
    if (const Ref<ScreenManager> screens = TavrinGame::ScreenMgr()) {
        screens->OnScreenWillChangeSignal.Add(this, &LoadingOverlay::StartLoading);
        screens->OnScreenChangedSignal.Add(this, &LoadingOverlay::FinishLoading);
    }
    // Starts the bar with no window's currencies.
    SetWindowCurrencies({});
}

void WindowExtensions::SetWindowCurrencies(std::span<const GameModeCurrencyID> roles) {
    if (_currencyOverlay) _currencyOverlay->SetWindowCurrencies(roles);
}

void WindowExtensions::WillRequireCurrencies(std::span<const GameModeCurrencyID> roles) {
    if (_currencyOverlay) _currencyOverlay->WillRequireCurrencies(roles);
}

void WindowExtensions::ShowShop(const std::shared_ptr<WindowDetail>& parentWindow,
                                const std::optional<ShopContext>& context, const WindowClosedCallback& onClosed) {
    WindowManager& windows = *TavrinGame::WindowMgr();
    // A shop that is already the top window is not closed here.
    if (_shopWindowDetail && _shopWindowDetail != windows.GetTopWindow()) {
        windows.CloseWindowImmediately(_shopWindowDetail);
    }
    // Captures a copy of onClosed, since the lambda runs after ShowShop has returned.
    const auto forget = [this, onClosed](const WindowReturnData& data) {
        onClosed(data);
        // The callback may have opened a shop again.
        if (!TavrinGame::WindowMgr()->IsWindowOpened(_shopWindowDetail)) _shopWindowDetail = nullptr;
    };
    _shopWindowDetail =
        windows.OpenWindow(WindowID::Shop, parentWindow, context ? Payload(*context) : Payload(), {this, forget});
}

void WindowExtensions::EnqueuePopUp(const WindowKey& window, Payload context, WindowClosedCallback onClosed,
                                    WindowOpenedCallback onOpened) {
    const auto& known = TavrinGame::WindowMgr()->WindowDefinitions;
    // A definition known to the manager is preferred; the key's own is the fallback.
    const auto found = std::ranges::find_if(known, [&](const auto& definition) { return window.Matches(*definition); });
    _popUpQueue.push_back({found != known.end() ? *found : window.Definition(), std::move(context), std::move(onClosed),
                           std::move(onOpened)});
    // A running routine will reach the new entry by itself, and a second would compete for the
    // front of the queue.
    if (!_popUpRoutine.IsRunning()) _popUpRoutine = StartRoutine(OpenQueuedPopUps());
}

Routine WindowExtensions::OpenQueuedPopUps() {
    while (!_popUpQueue.empty()) {
        co_await Until([] { return !IsAnyWindowOpen(); });
        // A window that follows on from the one just closed goes first.
        co_await NextFrame();
        // Back to waiting, with the queue untouched, so the pop-up keeps its place.
        if (IsAnyWindowOpen()) continue;
        // Moved out before pop_front destroys the entry.
        const PopUpWindowArgs popUp = std::move(_popUpQueue.front());
        _popUpQueue.pop_front();
        popUp.OpenWindow();
    }
}

}  // namespace game

#pragma once

#include <deque>
#include <optional>
#include <span>

#include "framework/view/windows/window_definition.h"
#include "framework/view/windows/window_events.h"
#include "game/hud/notifications/popup_notifications.h"
#include "game/hud/windows/window_contexts.h"
#include "game/model/modes/game_mode_definition.h"

namespace game {

class CurrencyOverlay;

// A window that waits for its turn.
struct PopUpWindowArgs {
    std::shared_ptr<WindowDetail> OpenWindow() const;

    std::shared_ptr<framework::WindowDefinition> WindowDefinition;
    Payload Context;
    WindowClosedCallback OnClosedCallback;
    WindowOpenedCallback OnOpenedCallback;
};

// The game's companion of the window manager: the currency bar, the toasts, the shop and the queue of pop-ups.
class WindowExtensions : public Component {
public:
    void Describe(Fields& f) override;

    const Ref<game::CurrencyOverlay>& CurrencyOverlay() const { return _currencyOverlay; }
    PopupNotificationController& PopUpNotifications() { return _popupNotificationController; }

    // Passed on to the currency bar, if there is one.
    void SetWindowCurrencies(std::span<const GameModeCurrencyID> roles);
    void WillRequireCurrencies(std::span<const GameModeCurrencyID> roles);

    // A shop that was opened this way and now lies under another window is closed first.
    void ShowShop(const std::shared_ptr<WindowDetail>& parentWindow, const std::optional<ShopContext>& context,
                  const WindowClosedCallback& onClosed = {});
    void ShowShop(const std::optional<ShopContext>& context = {}, const WindowClosedCallback& onClosed = {}) {
        ShowShop(nullptr, context, onClosed);
    }

    // Opens the window once no other is open, after those queued before it.
    void EnqueuePopUp(const WindowKey& window, Payload context = {}, WindowClosedCallback onClosed = {},
                      WindowOpenedCallback onOpened = {});

private:
    void Start() override;
    Routine OpenQueuedPopUps();

    Ref<game::CurrencyOverlay> _currencyOverlay;
    PopupNotificationController _popupNotificationController;
    std::shared_ptr<WindowDetail> _shopWindowDetail;
    std::deque<PopUpWindowArgs> _popUpQueue;
    RoutineHandle _popUpRoutine;
};

}  // namespace game

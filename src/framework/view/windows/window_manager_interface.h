#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/signal.h"
#include "framework/view/windows/window_definition.h"
#include "framework/view/windows/window_events.h"

namespace framework {

class BaseWindowController;

// Opening and closing windows: all that a window, or a feature that shows one, needs of the manager.
class IWindowManager {
public:
    using Window = std::shared_ptr<WindowDetail>;

    virtual ~IWindowManager() = default;

    // These answer null if the window did not open.
    virtual Window OpenWindowOnRoot(const WindowKey& key, const Payload& context = {},
                                    const WindowClosedCallback& onClosed = {},
                                    const WindowOpenedCallback& onOpened = {}) = 0;
    // A child lies just above its parent, sends its game events through it, and goes when that closes immediately.
    // Without an open parent the window opens on the root.
    virtual Window OpenWindow(const WindowKey& key, const Window& parent, const Payload& context = {},
                              const WindowClosedCallback& onClosed = {}, const WindowOpenedCallback& onOpened = {}) = 0;
    virtual Window OpenWindow(const WindowKey& key, const BaseWindowController& parent, const Payload& context = {},
                              const WindowClosedCallback& onClosed = {}, const WindowOpenedCallback& onOpened = {}) = 0;

    // False if the window is not open, or is in the middle of opening or closing.
    virtual bool CloseWindow(Window window, const Payload& result = {}) = 0;
    virtual bool CloseWindow(const WindowKey& key, const Payload& result = {}) = 0;
    // False if the window is not open.
    virtual bool CloseWindowImmediately(Window window) = 0;
    virtual bool CloseWindowImmediately(const WindowKey& key) = 0;

    virtual std::shared_ptr<WindowDefinition> GetWindowDefinitionFromID(std::string_view id) const = 0;
    virtual Window GetOpenedWindow(int uniqueId) const = 0;

    // AllClosed comes without a window.
    Signal<WindowEventType, const Window&> OnWindowEventSignal;

    bool TurnOffBlurredBackgrounds = false;
    // A bit for each layer whose cameras are left out of blurred backgrounds.
    std::uint32_t BlurredBackgroundIgnoreLayers = 0;
};

}  // namespace framework

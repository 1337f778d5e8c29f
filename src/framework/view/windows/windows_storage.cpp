/*
 * Holds the window records in a vector searched from the oldest on, so the first match wins.
 */
#include "framework/view/windows/windows_storage.h"

#include <algorithm>

#include "framework/view/windows/window_controller.h"
#include "framework/view/windows/window_detail.h"

namespace framework {

void WindowsStorage::AddWindowDetail(const Window& window) {
    if (std::ranges::find(_windows, window) == _windows.end()) _windows.push_back(window);
}

WindowsStorage::Window WindowsStorage::GetWindowDetail(const WindowKey& key, WindowState state) const {
    const auto found = std::ranges::find_if(_windows, [&](const Window& window) {
        // Passes over a record whose controller is gone, even if its state and key match.
        return window->State() == state && window->WindowController() && key.Matches(*window->Definition());
    });
    return found != _windows.end() ? *found : nullptr;
}

void WindowsStorage::RunOnAllWindowDetails(const std::function<void(const Window&)>& callback) const {
    // Walks a copy, since changing _windows during the loop would invalidate its iterators; a
    // record removed midway is still visited.
    for (const Window& window : std::vector(_windows)) callback(window);
}

}  // namespace framework

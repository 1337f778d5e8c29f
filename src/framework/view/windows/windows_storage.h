#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/view/windows/window_definition.h"
#include "framework/view/windows/window_events.h"

namespace framework {

// The record of every window instance that exists, open or pooled, in the order loaded.
class WindowsStorage {
public:
    using Window = std::shared_ptr<WindowDetail>;

    // Adding one twice keeps it once.
    void AddWindowDetail(const Window& window);
    void RemoveWindowDetail(const Window& window) { std::erase(_windows, window); }
    // The first of that kind in that state whose instance is still there, or null.
    Window GetWindowDetail(const WindowKey& key, WindowState state) const;
    // The callback may add and remove records.
    void RunOnAllWindowDetails(const std::function<void(const Window&)>& callback) const;

private:
    std::vector<Window> _windows;
};

}  // namespace framework

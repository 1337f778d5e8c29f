#pragma once

#include <memory>
#include <string_view>

#include "framework/prelude.h"
#include "framework/view/views/payload.h"

namespace framework {

class WindowDefinition;
class WindowDetail;

enum class WindowState { Undefined, Closed, Opening, Opened, Closing, Pooled };
enum class WindowEventType { Opening, Open, Closing, Closed, AllClosed };

// What a closed window hands back.
struct WindowReturnData {
    std::shared_ptr<WindowDefinition> Definition;
    int UniqueID = 0;
    Payload Result;
};

using WindowClosedCallback = Callback<void(const WindowReturnData&)>;
using WindowOpenedCallback = Callback<void(const std::shared_ptr<WindowDetail>&)>;

// The parameter of the game event by which a view asks the window around it to close.
struct CloseWindowEvent {
    static constexpr std::string_view EventName = "__WndClose__";

    bool Immediately = false;
    Payload Result = {};
};

class IBackKeyHandler {
public:
    virtual ~IBackKeyHandler() = default;
    virtual void HandleBackKeyPress() = 0;
};

}  // namespace framework

#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>

#include "engine/core/value.h"

namespace drive {

using engine::Value;

// Someone who works a driven game, be it in this process or another: looks, waits and touches.
// Controls and texts are named by the end of their path: "ShopButton", "Shop/Panel/CloseButton".
// What cannot be done throws.
class Operator {
public:
    using Condition = std::function<bool(const Value& look)>;

    virtual ~Operator() = default;

    // Any command; answers the driver's reply.
    virtual Value Do(const std::string& command) = 0;
    Value Look() { return Do("look"); }
    void Wait(double seconds) { Do(fmt::format("wait {}", seconds)); }
    void Away(double seconds) { Do(fmt::format("away {}", seconds)); }
    // Looks every quarter of a second; answers the look for which `holds` was true.
    Value WaitFor(const Condition& holds, std::string_view what, double maxSeconds = 20);

    // A place is anything in a look that has an x and a y.
    void TapAt(const Value& place);
    void Drag(const Value& from, const Value& to);
    // Waits until the control can be reached, and taps it.
    void Tap(std::string_view control);
    bool CanTap(std::string_view control) { return !Named(Look()["controls"], control).IsNull(); }
    // Empty if it is not visible.
    std::string TextOf(std::string_view label);
    bool Shows(std::string_view partOfAText);

    // The entry of a look's `controls` or `texts`; null if there is none.
    static Value Named(const Value& entries, std::string_view name);
};

}  // namespace drive

/*
 * Puts a player's looks, waits and touches into text commands for Do, which a subclass carries
 * out. What is on the screen is read from a fresh look, and names are matched against the paths in
 * it by Named.
 */
#include "drive/operator.h"

#include <algorithm>

namespace drive {
namespace {

std::string Coordinates(const Value& place) {
    return fmt::format("{} {}", place["x"].AsNumber(), place["y"].AsNumber());
}

}  // namespace

Value Operator::WaitFor(const Condition& holds, std::string_view what, double maxSeconds) {
    constexpr double Step = 0.25;
    for (double waited = 0;; waited += Step) {
        const Value look = Look();
        if (holds(look)) return look;
        // Tested after the look, so even a limit of 0 looks once; the default of 20 looks up to 81
        // times.
        if (waited >= maxSeconds)
            throw std::runtime_error(fmt::format("Waited in vain for {}: {}", what, look.ToJson()));
        Wait(Step);
    }
}

void Operator::TapAt(const Value& place) {
    Do("tap " + Coordinates(place));
}

void Operator::Drag(const Value& from, const Value& to) {
    Do(fmt::format("drag {} {}", Coordinates(from), Coordinates(to)));
}

void Operator::Tap(std::string_view control) {
    const auto find = [&](const Value& look) { return Named(look["controls"], control); };
    // `find` runs again on the look that passed, so the tap goes where the control was in that
    // very look.
    TapAt(find(WaitFor([&](const Value& look) { return !find(look).IsNull(); }, control)));
}

std::string Operator::TextOf(std::string_view label) {
    const Value entry = Named(Look()["texts"], label);
    return entry.IsNull() ? "" : entry["text"].AsText();
}

bool Operator::Shows(std::string_view partOfAText) {
    const Value look = Look();
    return std::ranges::any_of(look["texts"].AsList(), [&](const Value& entry) {
        return entry["text"].AsText().find(partOfAText) != std::string::npos;
    });
}

Value Operator::Named(const Value& entries, std::string_view name) {
    for (const Value& entry : entries.AsList()) {
        // The added slashes let a name match only whole parts of a path: "CloseButton" fits
        // "Panel/CloseButton" but not "Panel/BigCloseButton". The first match wins.
        if (('/' + entry["path"].AsText()).ends_with('/' + std::string(name))) return entry;
    }
    return {};
}

}  // namespace drive

#include "soak/checks.h"

#include <malloc.h>

#include <regex>
#include <set>

#include <fmt/ranges.h>

#include "engine/scene/scene.h"

namespace soak {
namespace {

void CheckAmount(std::string_view name, const Value& amount) {
    if (amount.IsNull() || (std::isfinite(amount.AsNumber()) && amount.AsNumber() >= 0)) return;
    throw Fault(fmt::format("{} is {}", name, amount.ToJson()));
}

void CheckText(const Value& label) {
    // A minus is right only in a discount.
    static const std::regex wrong(R"(\b(nan|inf|infinity)\b|∞|(^|\W|\bx)-[\d.,]+(?![\d.,]| ?%)|\{PARAM)",
                                  std::regex::icase);
    const std::string& text = label["text"].AsText();
    // Most texts are ruled out far more quickly by this.
    const bool isSuspect = text.find_first_of("-{\xe2") != std::string::npos || text.find("nf") != std::string::npos ||
                           text.find("NaN") != std::string::npos || text.find("nan") != std::string::npos;
    if (isSuspect && std::regex_search(text, wrong)) {
        throw Fault(fmt::format("{} shows '{}'", label["path"].AsText(), text));
    }
}

void CheckTrack(const Value& look) {
    if (look["track"].IsNull() || look["cells"].IsNull() || look["changingMode"] == true) return;
    const auto isOnTrack = [](const Value& cell) { return cell["onTrack"] == true; };
    const std::int64_t ghosts = std::ranges::count_if(look["cells"].AsList(), isOnTrack);
    const std::int64_t used = look["track"]["used"].AsInteger();
    if (used != ghosts || used > look["track"]["places"].AsInteger()) {
        throw Fault(fmt::format("{} units have left the board for the track {}", ghosts, look["track"].ToJson()));
    }
}

// Makes the move that suits the first cell with anything in it, and tells whether that has changed the cell.
bool BoardAnswers(Life& life) {
    const Value look = life.Look();
    const Value::List& cells = look["cells"].AsList();
    auto cell = std::ranges::find_if(cells, [](const Value& each) { return each["onTrack"] == true; });
    if (cell == cells.end())
        cell = std::ranges::find_if(cells, [](const Value& each) { return !each["level"].IsNull(); });
    if (cell == cells.end()) {
        if (const Value buy = FindControl(look, "InstantBuyButton"); !buy.IsNull()) life.Do("tap " + At(buy));
        return false;
    }

    if (look["track"].IsNull()) {
        // Where units earn in their cells there is no track to send one to: it moves to another cell, and is merged
        // with its twin, swapped with another unit or moved into an empty cell there.
        const auto other = std::ranges::find_if(cells, [&](const Value& each) { return &each != &*cell; });
        if (other == cells.end()) return false;
        life.Do(fmt::format("drag {} {}", At(*cell), At(*other)));
    } else {
        const bool isIdle = (*cell)["onTrack"] == false;
        life.Do(isIdle ? fmt::format("drag {} {}", At(*cell), At(look["track"])) : "tap " + At(*cell));
    }
    const Value& cellsAfter = life.Look()["cells"];
    if (cellsAfter.IsNull() || cellsAfter.AsList().size() != cells.size()) return false;
    const Value& after = cellsAfter.AsList()[cell - cells.begin()];
    return after["kind"] != (*cell)["kind"] || after["onTrack"] != (*cell)["onTrack"] ||
           after["level"] != (*cell)["level"];
}

// Tries the back key and the controls that lead out in turn, so that a player needs only one of them to work.
void TryToLeave(Life& life, int attempt) {
    const Value& look = life.Look();
    std::vector<std::string> ways{"back"};
    for (const char* name : {"CloseButton", "ClaimButton", "BackButton", "Skip"}) {
        if (const Value control = FindControl(look, name); !control.IsNull()) ways.push_back("tap " + At(control));
    }
    // A tutor goes on at a tap anywhere, or where the hand points.
    ways.push_back(look["hand"].IsNull() ? "tap 5 400" : "tap " + At(look["hand"]));
    life.Do(ways[attempt % ways.size()]);
}

}  // namespace

void CheckAmounts(const Value& look) {
    if (!look["wallet"].IsNull()) {
        for (const auto& [currency, amount] : look["wallet"].AsMap()) CheckAmount(currency, amount);
    }
    CheckAmount("earningsPerSecond", look["earningsPerSecond"]);
    std::ranges::for_each(look["texts"].AsList(), CheckText);
    CheckTrack(look);
}

void ReturnToBoard(Life& life) {
    constexpr int MaxAttempts = 120;
    life.Do("up");
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        const Value& look = life.Look();
        const bool isInFront = look["screen"] == "Main" && look["changingMode"] == false &&
                               look["windows"].AsList().empty() && !look["cells"].IsNull() &&
                               FindControl(look, "Skip").IsNull();
        if (isInFront && BoardAnswers(life)) return;
        TryToLeave(life, attempt);
        life.Do("wait 0.7");
    }
    throw Fault("There is no way back to a playable board from " + life.Look().ToJson());
}

void CheckOverlaps(Life& life) {
    // Screens slide in, windows open and amounts fly for a while; what lies on something at every look stays there.
    constexpr int Looks = 4;
    constexpr double SecondsApart = 1.5;
    std::set<std::string> lasting;
    for (int look = 0; look < Looks; ++look) {
        life.Do(fmt::format("wait {}", SecondsApart));
        std::set<std::string> now;
        for (const Value& pair : life.Look()["overlaps"].AsList()) now.insert(pair.ToJson());
        if (look > 0) std::erase_if(now, [&](const std::string& pair) { return !lasting.contains(pair); });
        lasting = std::move(now);
        if (lasting.empty()) return;
    }
    throw Fault(fmt::format("These lie on each other: {}", fmt::join(lasting, ", ")));
}

Footprint Footprint::Measure() {
    const struct mallinfo2 heap = mallinfo2();
    return {Scenes::CountObjects(), static_cast<std::int64_t>(heap.uordblks + heap.hblkhd)};
}

void GrowthWatch::Add(const Footprint& footprint) {
    constexpr std::int64_t ObjectNoise = 10;
    constexpr std::int64_t HeapNoise = 100'000;
    _history.push_back(footprint);
    if (KeepsGrowing(&Footprint::Objects, ObjectNoise)) throw Fault("The number of objects keeps growing");
    if (KeepsGrowing(&Footprint::HeapBytes, HeapNoise)) throw Fault("The heap keeps growing");
}

// Compares the lowest values of successive stretches, because what is in use at any one moment varies.
bool GrowthWatch::KeepsGrowing(std::int64_t Footprint::* measure, std::int64_t noise) const {
    constexpr std::size_t Stretch = 10;
    constexpr std::size_t Rises = 8;
    if (_history.size() < Stretch * (Rises + 1)) return false;

    const auto lowest = [&](std::size_t stretchesAgo) {
        const auto stretch = std::span(_history).last(Stretch * (stretchesAgo + 1)).first(Stretch);
        return std::ranges::min(stretch, {}, measure).*measure;
    };
    for (std::size_t ago = 0; ago < Rises; ++ago) {
        if (lowest(ago) <= lowest(ago + 1) + noise) return false;
    }
    return true;
}

}  // namespace soak

#include "support/played_game.h"

#include <fmt/ranges.h>

namespace test {
namespace {

constexpr double SettleSeconds = 0.4;
constexpr std::string_view BuyButton = "InstantBuyButton";

struct Unit {
    int Cell;
    std::int64_t Level;
    bool OnTrack;
};

// The highest first.
std::vector<Unit> UnitsOf(const Value& look) {
    std::vector<Unit> units;
    const Value::List& cells = look["cells"].AsList();
    for (int i = 0; i < std::ssize(cells); ++i) {
        if (cells[i]["kind"] == "unit")
            units.push_back({i, cells[i]["level"].AsInteger(), cells[i]["onTrack"].AsBool()});
    }
    std::ranges::stable_sort(units, std::greater(), &Unit::Level);
    return units;
}

std::optional<int> FirstCellOfKind(const Value& look, std::string_view kind) {
    const Value::List& cells = look["cells"].AsList();
    const auto found = std::ranges::find_if(cells, [&](const Value& cell) { return cell["kind"] == kind; });
    return found != cells.end() ? std::optional<int>(found - cells.begin()) : std::nullopt;
}

std::string Describe(const Value& cell) {
    if (cell["kind"] == "empty") return ".";
    if (cell["kind"] == "box") return fmt::format("[{}]", cell["level"].IsNull() ? "" : cell["level"].ToJson());
    return cell["level"].ToJson() + (cell["onTrack"].AsBool() ? "*" : "");
}

}  // namespace

void PlayedGame::Start(std::vector<std::string> options) {
    StartWithTutorial(std::move(options));
    SkipTutorial();
}

void PlayedGame::SkipTutorial() {
    const Value look = Look();
    // Behind a window it stays out of the way, and is skipped once that has been dismissed.
    if (look["tutorial"] == true && look["windows"].AsList().empty()) Tap("Tutorial/Stage/Skip");
}

void PlayedGame::StartWithTutorial(std::vector<std::string> options) {
    _options = options;
    Launch(std::move(options));
    WaitFor([](const Value& look) { return look["screen"] == "Main" && !look["cells"].IsNull(); }, "the board");
    Wait(1);
}

void PlayedGame::Restart() {
    Quit();
    Start(_options);
}

void PlayedGame::SetRemoteWithoutBoxes(Value::Map values) {
    Value remote = std::move(values);
    if (!remote.Find("free_unit_box_frequency")) remote.Set("free_unit_box_frequency", "1000000");
    SetRemote(remote.AsMap());
}

std::string PlayedGame::Board() {
    const Value look = Look();
    std::vector<std::string> cells;
    std::ranges::transform(look["cells"].AsList(), std::back_inserter(cells), Describe);
    return fmt::to_string(fmt::join(cells, " "));
}

void PlayedGame::Buy(int times) {
    for (int i = 0; i < times; ++i) Tap(BuyButton);
    Wait(SettleSeconds);
}

void PlayedGame::DropOn(int cell, const Value& place) {
    Drag(Cell(cell), place);
    Wait(SettleSeconds);
}

void PlayedGame::DragCell(int from, int to) {
    DropOn(from, Cell(to));
}

void PlayedGame::SendToTrack(int cell) {
    DropOn(cell, Look()["track"]);
}

void PlayedGame::Sell(int cell) {
    DropOn(cell, Look()["bin"]);
}

void PlayedGame::TapCell(int cell) {
    TapAt(Cell(cell));
    Wait(SettleSeconds);
}

bool PlayedGame::MergeAPair() {
    const std::vector<Unit> units = UnitsOf(Look());
    const auto first = std::ranges::adjacent_find(units, {}, &Unit::Level);
    if (first == units.end()) return false;

    for (const Unit& unit : {first[0], first[1]}) {
        if (unit.OnTrack) TapCell(unit.Cell);
    }
    DragCell(first[1].Cell, first[0].Cell);
    DismissWindows();
    return true;
}

void PlayedGame::DismissWindows() {
    const auto pressBackUntilClear = [this](const Value& look) {
        if (look["windows"].AsList().empty()) return true;
        Do("back");
        return false;
    };
    WaitFor(pressBackUntilClear, "the windows to close");
    SkipTutorial();
}

bool PlayedGame::OpenABox() {
    const std::optional<int> box = FirstCellOfKind(Look(), "box");
    if (!box || Cell(*box)["level"].IsNull()) return false;
    TapCell(*box);
    return true;
}

bool PlayedGame::ImproveTrack() {
    const Value look = Look();
    const std::vector<Unit> units = UnitsOf(look);
    const auto bestIdle = std::ranges::find(units, false, &Unit::OnTrack);
    if (bestIdle == units.end()) return false;

    if (look["track"]["used"] == look["track"]["places"]) {
        const auto worse = std::ranges::find_if(
            bestIdle, units.end(), [&](const Unit& unit) { return unit.OnTrack && unit.Level < bestIdle->Level; });
        if (worse == units.end()) return false;
        TapCell(worse->Cell);
    }
    SendToTrack(bestIdle->Cell);
    return true;
}

bool PlayedGame::BuyIfPossible() {
    const Value look = Look();
    if (!FirstCellOfKind(look, "empty")) {
        // A full board without a pair: the lowest unit has to go.
        const std::vector<Unit> units = UnitsOf(look);
        if (units.empty()) return false;
        if (units.back().OnTrack) TapCell(units.back().Cell);
        Sell(units.back().Cell);
    }
    if (!CanTap(BuyButton)) return false;
    Buy();
    return true;
}

void PlayedGame::PlayUntil(const std::function<bool(const Value& look)>& done, std::string_view what,
                           double maxSeconds) {
    // A turn takes about a second, be it a move or a wait.
    for (int turn = 0; turn < maxSeconds; ++turn) {
        DismissWindows();
        if (done(Look())) return;
        if (!(OpenABox() || MergeAPair() || ImproveTrack() || BuyIfPossible())) Wait(1);
    }
    throw std::runtime_error(fmt::format("Played in vain for {}; the board is {}", what, Board()));
}

void PlayedGame::PlayUntilUnitLevel(int level) {
    PlayUntil([=](const Value& look) { return look["bestUnit"].AsInteger() >= level; }, "a unit level");
}

void PlayedGame::PlayUntilPlayerLevel(int level) {
    PlayUntil([=](const Value& look) { return look["playerLevel"].AsInteger() >= level; }, "a player level");
}

}  // namespace test

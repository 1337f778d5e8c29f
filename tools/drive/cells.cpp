/*
 * Reads the board out of a look and picks the next move from it. `Read` turns the look into plain
 * cells, and `Units` ranks the units for the choices that follow. Moves are chosen one at a time
 * from the board as it stands, so a plan of several steps, such as recalling a unit and then
 * merging it, emerges from reading the board again after each move.
 */
#include "drive/cells.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace drive {
namespace {

using engine::Value;
using enum BoardMove::Kind;
using enum CellContent::Kind;

CellContent ReadCell(const Value& cell) {
    if (cell["kind"] == "empty") return {};
    const int level = cell["level"].IsNull() ? 0 : static_cast<int>(cell["level"].AsInteger());
    // Any kind other than "empty" and "unit" is taken for a box.
    return {cell["kind"] == "unit" ? Unit : Box, level, cell["onTrack"] == true};
}

std::string Describe(const CellContent& cell) {
    if (cell.What == Empty) return ".";
    const std::string level = cell.Level > 0 ? std::to_string(cell.Level) : "";
    if (cell.What == Box) return '[' + level + ']';
    return cell.OnTrack ? level + '*' : level;
}

}  // namespace

Cells Cells::Read(const Value& look) {
    Cells cells;
    std::ranges::transform(look["cells"].AsList(), std::back_inserter(cells.All), ReadCell);
    if (!look["track"].IsNull()) cells.TrackPlaces = static_cast<int>(look["track"]["places"].AsInteger());
    cells.EarnInCells = look["track"].IsNull() && look["screen"] == "Main";
    return cells;
}

std::string Cells::ToString() const {
    std::vector<std::string> words;
    std::ranges::transform(All, std::back_inserter(words), Describe);
    return fmt::to_string(fmt::join(words, " "));
}

int Cells::CountEmpty() const {
    return static_cast<int>(std::ranges::count(All, Empty, &CellContent::What));
}

std::vector<int> Cells::Units() const {
    std::vector<int> units;
    for (int cell = 0; cell < std::ssize(All); ++cell) {
        if (All[cell].What == Unit) units.push_back(cell);
    }
    // Stable, so units of the same level stay in board order.
    std::ranges::stable_sort(units, std::greater(), [this](int cell) { return All[cell].Level; });
    return units;
}

std::optional<BoardMove> Cells::BestMove() const {
    // Boxes of level 0 are passed over, as they hold no unit.
    const auto box = std::ranges::find_if(All, [](const auto& cell) { return cell.What == Box && cell.Level > 0; });
    if (box != All.end()) return BoardMove{OpenBox, static_cast<int>(box - All.begin())};
    if (const auto merge = MoveThatMerges()) return merge;
    if (EarnInCells) return std::nullopt;
    return MoveThatImprovesTrack();
}

std::optional<BoardMove> Cells::MoveThatMerges() const {
    const std::vector<int> units = Units();
    // The ranking puts equal levels side by side. Levels 3 1 3 2 rank as cells 0, 2, 3, 1, so the
    // pair is 0 and 2, and cell 2 is dropped on cell 0.
    const auto pair = std::ranges::adjacent_find(units, {}, [this](int cell) { return All[cell].Level; });
    if (pair == units.end()) return std::nullopt;

    // Recalls one unit at a time: a pair that is all on the track takes two recalls before the
    // merge.
    for (const int cell : {pair[0], pair[1]}) {
        if (All[cell].OnTrack) return BoardMove{Recall, cell};
    }
    return BoardMove{Merge, pair[1], pair[0]};
}

std::optional<BoardMove> Cells::MoveThatImprovesTrack() const {
    const std::vector<int> units = Units();
    const auto bestIdle = std::ranges::find_if(units, [this](int cell) { return !All[cell].OnTrack; });
    if (bestIdle == units.end()) return std::nullopt;
    if (std::ranges::count(All, true, &CellContent::OnTrack) < TrackPlaces) return BoardMove{SendToTrack, *bestIdle};

    // Stops at `bestIdle` at the latest, since its level is not below itself, so `worst` cannot
    // run off the front. With 3* 1* 2 and two places, 1 is recalled, and the next call finds a
    // free place for 2.
    for (auto worst = units.end() - 1; All[*worst].Level < All[*bestIdle].Level; --worst) {
        if (All[*worst].OnTrack) return BoardMove{Recall, *worst};
    }
    return std::nullopt;
}

BoardMove Cells::MoveThatMakesRoom() const {
    const std::vector<int> units = Units();
    // Without units the index wraps round and `at` throws. Of several lowest units, the last on
    // the board is sold.
    return {Sell, units.at(units.size() - 1)};
}

}  // namespace drive

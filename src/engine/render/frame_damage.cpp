#include "engine/render/frame_damage.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "engine/core/refill.h"

namespace engine {
namespace {

// Beyond this share of the screen, drawing it all costs no more than drawing the parts.
constexpr double MostDamagedShare = 0.6;

double AreaOf(const PixelRect& rect) {
    return static_cast<double>(rect.Width) * rect.Height;
}

// The bits of the columns from `left` up to but not including `right` that lie in a row's `word`th word.
std::uint64_t WordBits(int word, int left, int right) {
    constexpr int Bits = 64;
    const int from = std::clamp(left - word * Bits, 0, Bits);
    const int to = std::clamp(right - word * Bits, 0, Bits);
    if (from >= to) return 0;
    const std::uint64_t upTo = to == Bits ? ~std::uint64_t{0} : (std::uint64_t{1} << to) - 1;
    return upTo & ~((std::uint64_t{1} << from) - 1);
}

}  // namespace

Fingerprint& Fingerprint::Add(const PixelRect& rect) {
    return Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(rect.X)) << 32 |
               static_cast<std::uint32_t>(rect.Y))
        .Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(rect.Width)) << 32 |
             static_cast<std::uint32_t>(rect.Height));
}

void KeyIndex::Reset(std::size_t count) {
    // At most half full, so that a search ends soon.
    const std::size_t size = std::bit_ceil(std::max<std::size_t>(2 * count, 16));
    if (size != _slots.size()) {
        _slots.resize(size);
        _mask = size - 1;
        _shift = 64 - std::countr_zero(size);
    }
    std::ranges::fill(_slots, Slot{});
}

bool KeyIndex::Holds(std::uint64_t key) const {
    if (_slots.empty()) return false;
    for (std::size_t at = Start(key);; at = (at + 1) & _mask) {
        const Slot& slot = _slots[at];
        if (slot.First == Unused) return false;
        if (slot.Key == key) return true;
    }
}

void TileMask::Mark(const PixelRect& target, std::span<const PixelRect> areas, int tileSize) {
    // Each camera of a frame is drawn within the same areas: their tiles need counting only once.
    if (_isMarked && target == _target && tileSize == _tileSize && std::ranges::equal(areas, _areas)) {
        Unhide();
        return;
    }
    _isMarked = true;
    Refill(_areas, areas);
    _target = target;
    _tileSize = tileSize;
    _columns = (target.Width + tileSize - 1) / tileSize;
    _rows = (target.Height + tileSize - 1) / tileSize;
    _counts.assign(static_cast<std::size_t>(_columns + 1) * (_rows + 1), 0);
    const auto at = [&](int column, int row) -> int& {
        return _counts[static_cast<std::size_t>(row) * (_columns + 1) + column];
    };
    for (const PixelRect& area : areas) {
        const PixelRect seen = area.Intersection(target);
        if (seen.IsEmpty()) continue;
        const Span tiles = TilesOf(seen);
        for (int row = tiles.Bottom; row < tiles.Top; ++row) {
            int* const counts = &at(0, row + 1);
            std::fill(counts + tiles.Left + 1, counts + tiles.Right + 1, 1);
        }
    }
    // The marks as bits of each row; then they become counts of the tiles below each corner.
    _words = (_columns + ColumnsInWord - 1) / ColumnsInWord;
    _markedRows.assign(static_cast<std::size_t>(_rows) * _words, 0);
    for (int row = 1; row <= _rows; ++row) {
        int* const counts = &at(0, row);
        const int* const below = &at(0, row - 1);
        std::uint64_t* const bits = &_markedRows[static_cast<std::size_t>(row - 1) * _words];
        int inRow = 0;
        for (int column = 1; column <= _columns; ++column) {
            const int marked = counts[column];
            bits[(column - 1) / ColumnsInWord] |= static_cast<std::uint64_t>(marked) << ((column - 1) % ColumnsInWord);
            inRow += marked;
            counts[column] = below[column] + inRow;
        }
    }
    _hiders.clear();
    _areHidersSorted = false;
    _seenInAllFrom = -1;
    _isAnyHidden = false;
}

TileMask::Span TileMask::TilesOf(const PixelRect& seen) const {
    return {(seen.X - _target.X) / _tileSize, (seen.Y - _target.Y) / _tileSize,
            (seen.X + seen.Width - 1 - _target.X) / _tileSize + 1,
            (seen.Y + seen.Height - 1 - _target.Y) / _tileSize + 1};
}

PixelRect TileMask::PixelsOf(const Span& tiles) const {
    return {_target.X + tiles.Left * _tileSize, _target.Y + tiles.Bottom * _tileSize,
            (tiles.Right - tiles.Left) * _tileSize, (tiles.Top - tiles.Bottom) * _tileSize};
}

PixelRect TileMask::Reached(const PixelRect& rect) const {
    const PixelRect seen = rect.Intersection(_target);
    if (seen.IsEmpty()) return {};
    auto [left, bottom, right, top] = TilesOf(seen);
    const int marked = CountWithin(left, bottom, right, top);
    if (marked == 0) return {};
    // Often all of them, as what is drawn lies within the areas that changed.
    if (marked == (right - left) * (top - bottom)) return seen;
    // Each edge moves in to the first column or row with a marked tile, found by halves: the counts only grow
    // with what they take in.
    const auto firstOf = [](int low, int high, auto hasAnyUpTo) {
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (hasAnyUpTo(middle)) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        return low;
    };
    left = firstOf(left, right - 1, [&](int column) { return CountWithin(left, bottom, column + 1, top) > 0; });
    right = 1 + firstOf(left, right - 1, [&](int column) {
                // Counted from the right: the columns from `column` on hold none once past the last.
                return CountWithin(column + 1, bottom, right, top) == 0;
            });
    bottom = firstOf(bottom, top - 1, [&](int row) { return CountWithin(left, bottom, right, row + 1) > 0; });
    top = 1 + firstOf(bottom, top - 1, [&](int row) { return CountWithin(left, row + 1, right, top) == 0; });
    return PixelsOf({left, bottom, right, top}).Intersection(seen);
}

void TileMask::Hide(const PixelRect& hides, int order) {
    const PixelRect seen = hides.Intersection(_target);
    if (seen.IsEmpty()) return;
    // Only the tiles that lie wholly within it; those at the target's right and top edges may be cut short. All but
    // the first and last of a row or column of the span are.
    const auto isWhole = [&](int from, int to, int low, int high, int limit) {
        return from >= low && (to <= high || (to >= limit && high >= limit));
    };
    const auto isWholeRow = [&](int row) {
        const int bottom = _target.Y + row * _tileSize;
        return isWhole(bottom, bottom + _tileSize, seen.Y, seen.Y + seen.Height, _target.Y + _target.Height);
    };
    const auto isWholeColumn = [&](int column) {
        const int left = _target.X + column * _tileSize;
        return isWhole(left, left + _tileSize, seen.X, seen.X + seen.Width, _target.X + _target.Width);
    };
    const Span tiles = TilesOf(seen);
    const int bottom = isWholeRow(tiles.Bottom) ? tiles.Bottom : tiles.Bottom + 1;
    const int top = isWholeRow(tiles.Top - 1) ? tiles.Top : tiles.Top - 1;
    const int left = isWholeColumn(tiles.Left) ? tiles.Left : tiles.Left + 1;
    const int right = isWholeColumn(tiles.Right - 1) ? tiles.Right : tiles.Right - 1;
    if (bottom >= top || left >= right) return;

    bool isAnyMarked = false;
    for (int row = bottom; row < top && !isAnyMarked; ++row) {
        const std::uint64_t* const marked = &_markedRows[static_cast<std::size_t>(row) * _words];
        for (int word = left / ColumnsInWord; word <= (right - 1) / ColumnsInWord; ++word) {
            isAnyMarked = isAnyMarked || (marked[word] & WordBits(word, left, right)) != 0;
        }
    }
    if (!isAnyMarked) return;
    _hiders.push_back({order, bottom, top, left, right});
    _areHidersSorted = false;
    _seenInAllFrom = std::max(_seenInAllFrom, order);
    _isAnyHidden = true;
}

void TileMask::Unhide() {
    if (!_isAnyHidden) return;
    // The hiders alone tell what is hidden.
    _seenInAllFrom = -1;
    _isAnyHidden = false;
    _hiders.clear();
    _areHidersSorted = false;
}

PixelRect TileMask::Reached(const PixelRect& rect, int order) const {
    if (!_isAnyHidden || order >= _seenInAllFrom) return Reached(rect);
    const PixelRect seen = rect.Intersection(_target);
    if (seen.IsEmpty()) return {};
    const Span tiles = TilesOf(seen);
    if (CountWithin(tiles.Left, tiles.Bottom, tiles.Right, tiles.Top) == 0) return {};
    return ReachedInBits(seen, tiles, order);
}

PixelRect TileMask::ReachedInBits(const PixelRect& seen, const Span& tiles, int order) const {
    const auto words = static_cast<std::size_t>(_rows) * _words;
    if (!_areHidersSorted) {
        // Each tile is hidden from the last order among the hiders that wholly cover it: at a given order, by any hider
        // that comes later.
        if (!std::ranges::is_sorted(_hiders, {}, &Hider::Order)) std::ranges::sort(_hiders, {}, &Hider::Order);
        _hiderOrders.clear();
        Refill(_hiddenFromHider, (_hiders.size() + 1) * words, std::uint64_t{0});
        for (std::size_t i = _hiders.size(); i-- > 0;) {
            const Hider& hider = _hiders[i];
            std::uint64_t* const hidden = &_hiddenFromHider[i * words];
            std::copy_n(hidden + words, words, hidden);
            for (int row = hider.Bottom; row < hider.Top; ++row) {
                for (int word = hider.Left / ColumnsInWord; word <= (hider.Right - 1) / ColumnsInWord; ++word) {
                    hidden[static_cast<std::size_t>(row) * _words + word] |= WordBits(word, hider.Left, hider.Right);
                }
            }
        }
        for (const Hider& hider : _hiders) _hiderOrders.push_back(hider.Order);
        _areHidersSorted = true;
    }
    const auto later = static_cast<std::size_t>(std::ranges::upper_bound(_hiderOrders, order) - _hiderOrders.begin());
    const std::uint64_t* const hidden = &_hiddenFromHider[later * words];
    const int firstWord = tiles.Left / ColumnsInWord;
    const int lastWord = (tiles.Right - 1) / ColumnsInWord;
    Span found{tiles.Right, tiles.Top, tiles.Left, tiles.Bottom};
    for (int row = tiles.Bottom; row < tiles.Top; ++row) {
        const std::size_t at = static_cast<std::size_t>(row) * _words;
        for (int word = firstWord; word <= lastWord; ++word) {
            const std::uint64_t seenHere =
                _markedRows[at + word] & ~hidden[at + word] & WordBits(word, tiles.Left, tiles.Right);
            if (seenHere == 0) continue;
            const int first = word * ColumnsInWord;
            found = {std::min(found.Left, first + std::countr_zero(seenHere)), std::min(found.Bottom, row),
                     std::max(found.Right, first + ColumnsInWord - std::countl_zero(seenHere)), row + 1};
        }
    }
    if (found.Left >= found.Right) return {};
    return PixelsOf(found).Intersection(seen);
}

void FrameDamage::Begin(const PixelRect& screen) {
    if (screen != _screen) _hasFrameBefore = false;
    _screen = screen;
    _isAllDamaged = _isAllDamaged || !_hasFrameBefore;
    _now.clear();
}

void FrameDamage::Add(const PixelRect& bounds, std::uint64_t key, const PixelRect& hides) {
    const PixelRect seen = bounds.Intersection(_screen);
    if (seen.IsEmpty()) return;
    const PixelRect hidden = hides.Intersection(seen);
    _now.push_back({seen, Fingerprint().Add(key).Add(seen).Add(hidden).Value(), hidden});
}

std::span<const PixelRect> FrameDamage::Finish() {
    _areas.clear();
    if (!_isAllDamaged) FindChanges();
    if (!_isAllDamaged) CollectAreas();
    if (_isAllDamaged) _areas.assign(1, _screen);
    std::swap(_before, _now);
    _hasFrameBefore = true;
    _isAllDamaged = false;
    return _areas;
}

void FrameDamage::Damage(const PixelRect& bounds, int order, const std::vector<int>& hiddenBelow) {
    const int left = (bounds.X - _screen.X) / TileSize;
    const int bottom = (bounds.Y - _screen.Y) / TileSize;
    const int right = (bounds.X + bounds.Width - 1 - _screen.X) / TileSize;
    const int top = (bounds.Y + bounds.Height - 1 - _screen.Y) / TileSize;
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column) {
            const int tile = row * _columns + column;
            if (hiddenBelow[tile] <= order) _tiles[tile] = true;
        }
    }
}

// An item that is kept, and so the same and in the same place among the others in both frames, hides in each frame
// what that frame drew before it in the tiles that it wholly paints.
void FrameDamage::FindHiddenTiles() {
    _hiddenBelowNow.assign(_tiles.size(), -1);
    _hiddenBelowBefore.assign(_tiles.size(), -1);
    for (std::size_t i = 0; i < _now.size(); ++i) {
        const PixelRect& hides = _now[i].Hides;
        if (hides.IsEmpty() || _partner[i] < 0 || !_isKept[_partner[i]]) continue;
        // The tiles that lie wholly within it.
        const int left = (hides.X - _screen.X + TileSize - 1) / TileSize;
        const int bottom = (hides.Y - _screen.Y + TileSize - 1) / TileSize;
        const int right = (hides.X + hides.Width - _screen.X) / TileSize;  // past the last
        const int top = (hides.Y + hides.Height - _screen.Y) / TileSize;
        for (int row = bottom; row < top && left < right; ++row) {
            // Kept items are in the same order in both frames, so the latest now is the latest before.
            std::fill_n(&_hiddenBelowNow[static_cast<std::size_t>(row) * _columns + left], right - left,
                        static_cast<int>(i));
            std::fill_n(&_hiddenBelowBefore[static_cast<std::size_t>(row) * _columns + left], right - left,
                        _partner[i]);
        }
    }
}

// Matches the items now with equal ones before, keeping the most that stay in order; all others are damage.
void FrameDamage::FindChanges() {
    _columns = (_screen.Width + TileSize - 1) / TileSize;
    _rows = (_screen.Height + TileSize - 1) / TileSize;
    _tiles.assign(static_cast<std::size_t>(_columns) * _rows, false);

    Refill(_isKept, _before.size(), std::uint8_t{0});
    _beforeByKey.Fill(_before.size(), [&](std::size_t i) { return _before[i].Key; });

    // Each item now takes the first equal one before that is still free.
    _partner.resize(_now.size());
    for (std::size_t i = 0; i < _now.size(); ++i) _partner[i] = _beforeByKey.Take(_now[i].Key);

    // The longest run of partners in rising order keeps its order; every other item has moved against it. Most items
    // keep their order, and so go on the end of the longest run.
    _runEnds.clear();
    Refill(_previousInRun, _now.size(), -1);
    for (std::size_t i = 0; i < _now.size(); ++i) {
        if (_partner[i] < 0) continue;
        if (_runEnds.empty() || _partner[_runEnds.back()] < _partner[i]) {
            if (!_runEnds.empty()) _previousInRun[i] = _runEnds.back();
            _runEnds.push_back(static_cast<int>(i));
            continue;
        }
        const auto place = std::ranges::lower_bound(_runEnds, _partner[i], {}, [&](int at) { return _partner[at]; });
        if (place != _runEnds.begin()) _previousInRun[i] = *(place - 1);
        *place = static_cast<int>(i);
    }
    for (int i = _runEnds.empty() ? -1 : _runEnds.back(); i >= 0; i = _previousInRun[i]) _isKept[_partner[i]] = true;
    FindHiddenTiles();
    for (std::size_t i = 0; i < _now.size(); ++i) {
        if (_partner[i] < 0 || !_isKept[_partner[i]]) Damage(_now[i].Bounds, static_cast<int>(i), _hiddenBelowNow);
    }
    for (std::size_t i = 0; i < _before.size(); ++i) {
        if (!_isKept[i]) Damage(_before[i].Bounds, static_cast<int>(i), _hiddenBelowBefore);
    }
}

// Turns the damaged tiles into few disjoint rectangles: runs in each row, joined with the same run in the row below.
void FrameDamage::CollectAreas() {
    const auto toPixels = [&](int column, int row, int columns, int rows) {
        return PixelRect{_screen.X + column * TileSize, _screen.Y + row * TileSize, columns * TileSize, rows * TileSize}
            .Intersection(_screen);
    };
    _areas.clear();
    std::size_t rowStart = 0;
    for (int row = 0; row < _rows; ++row) {
        const std::size_t previousRowStart = rowStart;
        rowStart = _areas.size();
        const std::uint8_t* const tile = _tiles.data() + static_cast<std::size_t>(row) * _columns;
        for (int column = 0; column < _columns;) {
            // Most tiles are not damaged: the next that is, found a word at a time.
            const auto* next = static_cast<const std::uint8_t*>(std::memchr(tile + column, 1, _columns - column));
            if (!next) break;
            column = static_cast<int>(next - tile);
            int end = column + 1;
            while (end < _columns && tile[end]) ++end;
            const PixelRect run = toPixels(column, row, end - column, 1);
            const auto below =
                std::find_if(_areas.begin() + previousRowStart, _areas.begin() + rowStart, [&](const PixelRect& area) {
                    return area.X == run.X && area.Width == run.Width && area.Y + area.Height == run.Y;
                });
            if (below != _areas.begin() + rowStart) {
                // It grows into this row, so it moves among this row's runs.
                PixelRect grown = *below;
                grown.Height += run.Height;
                _areas.erase(below);
                --rowStart;
                _areas.push_back(grown);
            } else {
                _areas.push_back(run);
            }
            column = end;
        }
    }

    double damaged = 0;
    for (const PixelRect& area : _areas) damaged += AreaOf(area);
    if (damaged > MostDamagedShare * _screen.Width * _screen.Height) _isAllDamaged = true;
}

}  // namespace engine

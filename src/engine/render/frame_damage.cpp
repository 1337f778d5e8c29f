#include "engine/render/frame_damage.h"

#include <algorithm>

namespace engine {
namespace {

// Beyond this share of the screen, drawing it all costs no more than drawing the parts.
constexpr double MostDamagedShare = 0.6;

double AreaOf(const PixelRect& rect) {
    return static_cast<double>(rect.Width) * rect.Height;
}

}  // namespace

Fingerprint& Fingerprint::Add(const PixelRect& rect) {
    return Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(rect.X)) << 32 |
               static_cast<std::uint32_t>(rect.Y))
        .Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(rect.Width)) << 32 |
             static_cast<std::uint32_t>(rect.Height));
}

void TileMask::Mark(const PixelRect& target, std::span<const PixelRect> areas, int tileSize) {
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
        const int left = (seen.X - target.X) / tileSize;
        const int bottom = (seen.Y - target.Y) / tileSize;
        const int right = (seen.X + seen.Width - 1 - target.X) / tileSize;
        const int top = (seen.Y + seen.Height - 1 - target.Y) / tileSize;
        for (int row = bottom; row <= top; ++row) {
            for (int column = left; column <= right; ++column) at(column + 1, row + 1) = 1;
        }
    }
    for (int row = 1; row <= _rows; ++row) {
        for (int column = 1; column <= _columns; ++column) {
            at(column, row) += at(column - 1, row) + at(column, row - 1) - at(column - 1, row - 1);
        }
    }
}

PixelRect TileMask::Reached(const PixelRect& rect) const {
    const PixelRect seen = rect.Intersection(_target);
    if (seen.IsEmpty()) return {};
    // Tiles from left and bottom, up to but not including right and top.
    int left = (seen.X - _target.X) / _tileSize;
    int bottom = (seen.Y - _target.Y) / _tileSize;
    int right = (seen.X + seen.Width - 1 - _target.X) / _tileSize + 1;
    int top = (seen.Y + seen.Height - 1 - _target.Y) / _tileSize + 1;
    if (CountWithin(left, bottom, right, top) == 0) return {};
    while (CountWithin(left, bottom, left + 1, top) == 0) ++left;
    while (CountWithin(right - 1, bottom, right, top) == 0) --right;
    while (CountWithin(left, bottom, right, bottom + 1) == 0) ++bottom;
    while (CountWithin(left, top - 1, right, top) == 0) --top;
    const PixelRect tiles{_target.X + left * _tileSize, _target.Y + bottom * _tileSize, (right - left) * _tileSize,
                          (top - bottom) * _tileSize};
    return tiles.Intersection(seen);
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
        for (int row = bottom; row < top; ++row) {
            for (int column = left; column < right; ++column) {
                // Kept items are in the same order in both frames, so the latest now is the latest before.
                _hiddenBelowNow[row * _columns + column] = static_cast<int>(i);
                _hiddenBelowBefore[row * _columns + column] = _partner[i];
            }
        }
    }
}

// Matches the items now with equal ones before, keeping the most that stay in order; all others are damage.
void FrameDamage::FindChanges() {
    _columns = (_screen.Width + TileSize - 1) / TileSize;
    _rows = (_screen.Height + TileSize - 1) / TileSize;
    _tiles.assign(static_cast<std::size_t>(_columns) * _rows, false);

    _isKept.assign(_before.size(), false);
    _byKey.clear();
    for (std::size_t i = 0; i < _before.size(); ++i) _byKey.emplace_back(_before[i].Key, static_cast<int>(i));
    std::ranges::sort(_byKey);
    _taken.assign(_byKey.size(), 0);

    // Each item now takes the first equal one before that is still free.
    _partner.assign(_now.size(), -1);
    for (std::size_t i = 0; i < _now.size(); ++i) {
        const auto first = std::ranges::lower_bound(_byKey, std::pair(_now[i].Key, -1));
        const auto group = static_cast<std::size_t>(first - _byKey.begin());
        const std::size_t next = first == _byKey.end() ? group : group + _taken[group];
        if (next >= _byKey.size() || _byKey[next].first != _now[i].Key) continue;
        ++_taken[group];
        _partner[i] = _byKey[next].second;
    }

    // The longest run of partners in rising order keeps its order; every other item has moved against it.
    _runEnds.clear();
    _previousInRun.assign(_now.size(), -1);
    for (std::size_t i = 0; i < _now.size(); ++i) {
        if (_partner[i] < 0) continue;
        const auto place = std::ranges::lower_bound(_runEnds, _partner[i], {}, [&](int at) { return _partner[at]; });
        if (place != _runEnds.begin()) _previousInRun[i] = *(place - 1);
        if (place == _runEnds.end()) {
            _runEnds.push_back(static_cast<int>(i));
        } else {
            *place = static_cast<int>(i);
        }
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
        const auto tile = _tiles.begin() + row * _columns;
        for (int column = 0; column < _columns;) {
            if (!tile[column]) {
                ++column;
                continue;
            }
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

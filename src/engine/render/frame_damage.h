#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

// A quick running hash of what decides the pixels of a drawn item. It only has to tell frames apart.
class Fingerprint {
public:
    Fingerprint& Add(std::uint64_t word) {
        _value = (_value ^ word) * 0x9e3779b97f4a7c15ull;
        _value ^= _value >> 29;
        return *this;
    }
    template <class T>
    Fingerprint& AddBytesOf(std::span<const T> items) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
        const std::size_t size = items.size_bytes();
        std::size_t at = 0;
        for (std::uint64_t word = 0; at + sizeof word <= size; at += sizeof word) {
            std::memcpy(&word, bytes + at, sizeof word);
            Add(word);
        }
        std::uint64_t rest = 0;
        std::memcpy(&rest, bytes + at, size - at);
        return Add(rest ^ size);
    }
    Fingerprint& Add(const void* pointer) { return Add(reinterpret_cast<std::uintptr_t>(pointer)); }
    Fingerprint& Add(const PixelRect& rect);
    std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value = 0xcbf29ce484222325ull;
};

// The positions of keys in a list, found by key in a few steps: a table that is filled again for each list and keeps
// its memory. Each key's positions are given out in the order of the list, each once.
class KeyIndex {
public:
    // Holds `count` keys, the `i`th being `keyOf(i)`.
    template <class KeyOf>
    void Fill(std::size_t count, KeyOf keyOf) {
        Reset(count);
        _nextSame.resize(count);
        // From the last, so that each key's chain runs from its first position on.
        for (std::size_t i = count; i-- > 0;) {
            Slot& slot = Claim(keyOf(i));
            _nextSame[i] = slot.First;
            slot.First = static_cast<int>(i);
        }
    }
    // The first position of an equal key that has not been taken, now taken; -1 if there is none.
    int Take(std::uint64_t key) {
        for (std::size_t at = Start(key);; at = (at + 1) & _mask) {
            Slot& slot = _slots[at];
            if (slot.First == Unused) return -1;
            if (slot.Key != key) continue;
            const int first = slot.First;
            if (first >= 0) slot.First = _nextSame[static_cast<std::size_t>(first)];
            return first;
        }
    }
    bool Holds(std::uint64_t key) const;
    // Holds no key.
    void Clear() { Reset(0); }

private:
    struct Slot {
        std::uint64_t Key = 0;
        int First = Unused;
    };
    static constexpr int Unused = -2;  // a slot of no key; -1 is one whose positions are all taken

    void Reset(std::size_t count);
    // The slot of a key, claimed for it if the key is new.
    Slot& Claim(std::uint64_t key) {
        for (std::size_t at = Start(key);; at = (at + 1) & _mask) {
            Slot& slot = _slots[at];
            if (slot.First == Unused) {
                slot = {key, -1};
                return slot;
            }
            if (slot.Key == key) return slot;
        }
    }
    std::size_t Start(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9e3779b97f4a7c15ull) >> _shift) & _mask;
    }

    std::vector<Slot> _slots;
    std::size_t _mask = 0;
    int _shift = 63;
    std::vector<int> _nextSame;  // for each position, the next of the same key
};

// Which tiles of a target some areas reach, for telling quickly what part of a rectangle lies in them.
class TileMask {
public:
    void Mark(const PixelRect& target, std::span<const PixelRect> areas, int tileSize);
    // The smallest rectangle that holds every part of `rect` in a marked tile; empty if none is reached.
    PixelRect Reached(const PixelRect& rect) const;

    // In the marked tiles that `hides` wholly covers, what is drawn before the `order`th item cannot be seen. Holds
    // until the next Mark or Unhide.
    void Hide(const PixelRect& hides, int order);
    void Unhide();
    // As Reached, but only of the tiles in which what is drawn as the `order`th item can be seen.
    PixelRect Reached(const PixelRect& rect, int order) const;

private:
    // The tiles that a rectangle lies in, from left and bottom up to but not including right and top.
    struct Span {
        int Left;
        int Bottom;
        int Right;
        int Top;
    };
    Span TilesOf(const PixelRect& seen) const;
    PixelRect ReachedInBits(const PixelRect& seen, const Span& tiles, int order) const;
    PixelRect PixelsOf(const Span& tiles) const;

    // Marked tiles in the columns and rows below a corner, with one row and one column of zeros first.
    int CountBelow(int column, int row) const {
        return _counts[static_cast<std::size_t>(row) * (_columns + 1) + column];
    }
    int CountWithin(int left, int bottom, int right, int top) const {
        return CountBelow(right, top) - CountBelow(left, top) - CountBelow(right, bottom) + CountBelow(left, bottom);
    }

    PixelRect _target;
    int _tileSize = 1;
    bool _isMarked = false;
    std::vector<PixelRect> _areas;  // as last marked
    int _columns = 0;
    int _rows = 0;
    std::vector<int> _counts;
    // Each row of tiles is kept as bits, a word for each 64 columns, which answer a question of Reached with a few
    // operations a row: the marked tiles of each row, and each hiding item's whole tiles.
    static constexpr int ColumnsInWord = 64;
    struct Hider {
        int Order;
        int Bottom;
        int Top;
        int Left;
        int Right;
    };
    int _words = 0;  // in a row
    std::vector<std::uint64_t> _markedRows;
    mutable std::vector<Hider> _hiders;  // put in order when first asked
    // The hiders by order, and for each of them and each row the tiles hidden by it or by any later in that order.
    mutable std::vector<int> _hiderOrders;
    mutable std::vector<std::uint64_t> _hiddenFromHider;
    mutable bool _areHidersSorted = false;
    bool _isAnyHidden = false;
    // The highest order from which some marked tile is seen; what is drawn from there on is seen in every one.
    int _seenInAllFrom = -1;
};

// Tells which parts of the screen must be drawn again, from what was drawn in this frame and the one before. A frame
// is told as the items that it draws, in the order in which they are drawn, each with the pixels that it may touch
// and a key that differs whenever anything else that decides those pixels differs. A pixel that no changed, new,
// gone or reordered item touches is the same in both frames.
class FrameDamage {
public:
    // Tiles of this many pixels square are the unit of damage. Smaller tiles follow small moving things more closely
    // (the late main screen redraws 0.31 of itself a frame with 8, 0.38 with 16), larger ones cost less to keep
    // count of (with 4 our own work a frame doubled).
    static constexpr int TileSize = 8;

    void Begin(const PixelRect& screen);
    // `hides` are pixels that the item paints opaque whatever lay under them: a change drawn before it there, in a
    // tile that it wholly hides in both frames, need not be drawn again.
    void Add(const PixelRect& bounds, std::uint64_t key, const PixelRect& hides = {});
    // For what cannot be followed item by item; in this frame, or the next if none has begun.
    void DamageAll() { _isAllDamaged = true; }
    // Disjoint areas to draw again, in order: none when nothing changed, the whole screen when most of it did or
    // there is no frame before. What was added becomes the frame before.
    std::span<const PixelRect> Finish();
    // The next frame is drawn whole.
    void Forget() { _hasFrameBefore = false; }

private:
    struct Item {
        PixelRect Bounds;
        std::uint64_t Key;
        PixelRect Hides;
    };

    // `hiddenBelow` holds, for each tile, the order below which items of that frame are hidden there.
    void Damage(const PixelRect& bounds, int order, const std::vector<int>& hiddenBelow);
    void FindHiddenTiles();
    void FindChanges();
    void CollectAreas();

    PixelRect _screen;
    bool _hasFrameBefore = false;
    bool _isAllDamaged = false;
    std::vector<Item> _before;
    std::vector<Item> _now;
    KeyIndex _beforeByKey;              // the items before
    std::vector<std::uint8_t> _isKept;  // bytes: looked at item by item, thousands of times a frame
    // For each item now: its equal before, if any; and the longest rising run of those, as in patience sorting.
    std::vector<int> _partner;
    std::vector<int> _runEnds;
    std::vector<int> _previousInRun;
    int _columns = 0;
    int _rows = 0;
    std::vector<std::uint8_t> _tiles;
    std::vector<int> _hiddenBelowNow;
    std::vector<int> _hiddenBelowBefore;
    std::vector<PixelRect> _areas;
};

}  // namespace engine

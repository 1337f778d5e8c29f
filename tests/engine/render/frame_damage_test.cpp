#include "engine/render/frame_damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace engine {
namespace {

struct Drawn {
    PixelRect Bounds;
    std::uint64_t Key;
    PixelRect Hides{};
};

constexpr PixelRect Screen{0, 0, 320, 640};

class FrameDamageTest : public testing::Test {
protected:
    // Tells a frame, and answers the areas to draw again.
    std::vector<PixelRect> Frame(const std::vector<Drawn>& items, PixelRect screen = Screen) {
        _damage.Begin(screen);
        for (const Drawn& item : items) _damage.Add(item.Bounds, item.Key, item.Hides);
        const std::span<const PixelRect> areas = _damage.Finish();
        return {areas.begin(), areas.end()};
    }

    static bool Covers(const std::vector<PixelRect>& areas, int x, int y) {
        return std::ranges::any_of(areas, [&](const PixelRect& area) {
            return x >= area.X && x < area.X + area.Width && y >= area.Y && y < area.Y + area.Height;
        });
    }

    FrameDamage _damage;
};

const std::vector<Drawn> Scene{{{0, 0, 320, 640}, 1}, {{10, 10, 20, 20}, 2}, {{200, 500, 40, 40}, 3}};

TEST_F(FrameDamageTest, AFrameLikeTheOneBeforeDrawsNothingAndTheFirstDrawsAll) {
    EXPECT_EQ(Frame(Scene), std::vector{Screen});
    EXPECT_TRUE(Frame(Scene).empty());
    _damage.DamageAll();
    EXPECT_EQ(Frame(Scene), std::vector{Screen});
    _damage.Forget();
    EXPECT_EQ(Frame(Scene), std::vector{Screen});
    EXPECT_EQ(Frame(Scene, {0, 0, 640, 320}), (std::vector{PixelRect{0, 0, 640, 320}}));
}

// Each case changes the scene, and names a pixel that must be drawn again and one that must not.
TEST_F(FrameDamageTest, WhatChangedIsDrawnAgainAndLittleElse) {
    struct Case {
        const char* What;
        std::vector<Drawn> Now;
        glm::ivec2 Redrawn;
        glm::ivec2 Kept;
    };
    const std::vector<Case> cases{
        {"moved: where it was", {Scene[0], {{100, 10, 20, 20}, 2}, Scene[2]}, {15, 15}, {210, 510}},
        {"moved: where it is", {Scene[0], {{100, 10, 20, 20}, 2}, Scene[2]}, {105, 15}, {210, 510}},
        {"changed in place", {Scene[0], {{10, 10, 20, 20}, 9}, Scene[2]}, {15, 15}, {210, 510}},
        {"gone", {Scene[0], Scene[2]}, {15, 15}, {210, 510}},
        {"new", {Scene[0], Scene[1], Scene[2], {{150, 300, 5, 5}, 7}}, {152, 302}, {15, 15}},
        {"the same thing twice, once less", {Scene[0], Scene[1], Scene[1], Scene[2]}, {15, 15}, {210, 510}},
    };
    for (const Case& change : cases) {
        Frame(Scene);
        const std::vector<PixelRect> areas = Frame(change.Now);
        EXPECT_TRUE(Covers(areas, change.Redrawn.x, change.Redrawn.y)) << change.What;
        EXPECT_FALSE(Covers(areas, change.Kept.x, change.Kept.y)) << change.What;
        _damage.Forget();
    }
}

TEST_F(FrameDamageTest, TwoThatOverlapAndChangePlacesAreDrawnAgainWhereTheyOverlap) {
    const Drawn first{{10, 10, 20, 20}, 2};
    const Drawn second{{20, 20, 20, 20}, 3};
    Frame({Scene[0], first, second, Scene[2]});
    const std::vector<PixelRect> areas = Frame({Scene[0], second, first, Scene[2]});
    EXPECT_TRUE(Covers(areas, 25, 25));
    EXPECT_FALSE(Covers(areas, 210, 510));
}

TEST_F(FrameDamageTest, AnItemThatJumpsAheadDamagesOnlyItself) {
    std::vector<Drawn> before{Scene[0]};
    for (int i = 0; i < 20; ++i) before.push_back({{i * 16, 600, 8, 8}, 100u + i});
    Frame(before);
    std::vector<Drawn> now = before;
    std::rotate(now.begin() + 1, now.begin() + 2, now.end());  // the first of the row is now drawn last
    const std::vector<PixelRect> areas = Frame(now);
    EXPECT_TRUE(Covers(areas, 4, 604));
    EXPECT_FALSE(Covers(areas, 100, 604));
}

TEST_F(FrameDamageTest, ManyScatteredChangesGiveAreasApartThatHoldLittleElse) {
    std::vector<Drawn> before{Scene[0]};
    for (int i = 0; i < 60; ++i) before.push_back({{i * 37 % 300, i * 53 % 600, 6, 6}, 200u + i});
    Frame(before);
    std::vector<Drawn> now{Scene[0]};
    for (int i = 0; i < 60; ++i) now.push_back({{i * 37 % 300 + 3, i * 53 % 600, 6, 6}, 200u + i});
    const std::vector<PixelRect> areas = Frame(now);
    int pixels = 0;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        pixels += areas[i].Width * areas[i].Height;
        for (std::size_t j = i + 1; j < areas.size(); ++j) EXPECT_TRUE(areas[i].Intersection(areas[j]).IsEmpty());
    }
    for (const Drawn& item : now) EXPECT_TRUE(Covers(areas, item.Bounds.X, item.Bounds.Y));
    // Each change reaches at most two tiles across and two up.
    constexpr int Tile = FrameDamage::TileSize;
    EXPECT_LE(pixels, 60 * 4 * Tile * Tile);
    EXPECT_LT(pixels, Screen.Width * Screen.Height / 2);
}

TEST_F(FrameDamageTest, WhenMostOfTheScreenChangesAllOfItIsDrawn) {
    Frame(Scene);
    EXPECT_EQ(Frame({{{0, 0, 320, 640}, 5}, Scene[1], Scene[2]}), std::vector{Screen});
    EXPECT_EQ(Frame({Scene[0], Scene[1], Scene[2], {{0, 0, 300, 500}, 6}}), std::vector{Screen});
}

// A panel over a board that goes on moving underneath.
TEST_F(FrameDamageTest, WhatAnUnchangedOpaqueItemHidesIsNotDrawnAgain) {
    const Drawn panel{{0, 0, 200, 200}, 3, {0, 0, 200, 200}};
    const Drawn onTop{{150, 150, 20, 20}, 4};
    Frame({Scene[0], {{40, 40, 20, 20}, 2}, {{180, 40, 20, 20}, 6}, panel, onTop});

    EXPECT_TRUE(Frame({Scene[0], {{60, 40, 20, 20}, 2}, {{180, 40, 20, 20}, 6}, panel, onTop}).empty());
    // Partly out from under it: drawn again where the panel leaves tiles uncovered.
    const std::vector<PixelRect> out = Frame({Scene[0], {{60, 40, 20, 20}, 2}, {{190, 40, 20, 20}, 6}, panel, onTop});
    EXPECT_TRUE(Covers(out, 205, 45));
    EXPECT_FALSE(Covers(out, 100, 45));
    // What lies on it is not hidden, nor is anything once the panel itself changes.
    EXPECT_TRUE(Covers(Frame({Scene[0], {{60, 40, 20, 20}, 2}, {{190, 40, 20, 20}, 6}, panel, {{100, 150, 20, 20}, 4}}),
                       105, 155));
    const Drawn moved{{0, 0, 200, 190}, 3, {0, 0, 200, 190}};
    EXPECT_TRUE(Covers(Frame({Scene[0], {{60, 40, 20, 20}, 2}, {{190, 40, 20, 20}, 6}, moved, onTop}), 45, 45));
}

// What a later item wholly paints over in a marked tile need not be drawn there; the item itself and what comes after
// it still are, and a tile that it only partly covers is not hidden.
TEST(TileMaskTest, ATileThatALaterItemWhollyCoversIsNotReachedByWhatComesBefore) {
    TileMask mask;
    const PixelRect target{0, 0, 60, 64};  // the last column of tiles is cut short
    const PixelRect marked[] = {{0, 0, 40, 64}, {48, 0, 12, 16}};
    mask.Mark(target, marked, 16);
    mask.Hide({8, 0, 40, 64}, 5);   // wholly covers the second and third columns
    mask.Hide({40, 0, 20, 20}, 7);  // and the tile at the cut edge, which is marked

    struct Case {
        PixelRect Rect;
        int Order;
        PixelRect Reached;
    };
    const Case cases[] = {
        {{20, 10, 20, 20}, 4, {}},                // hidden in both tiles that it reaches
        {{20, 10, 20, 20}, 5, {20, 10, 20, 20}},  // the one that hides them
        {{20, 10, 20, 20}, 6, {20, 10, 20, 20}},  // and what is drawn after it
        {{10, 10, 30, 10}, 4, {10, 10, 6, 10}},   // the first column is only partly covered
        {{50, 2, 8, 8}, 6, {}},                   // the cut tile is wholly covered too
        {{50, 20, 8, 8}, 0, {}},                  // never marked
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mask.Reached(c.Rect, c.Order), c.Reached) << c.Rect.X << "," << c.Rect.Y << " at " << c.Order;
    }
    mask.Unhide();
    EXPECT_EQ(mask.Reached({20, 10, 20, 20}, 4), (PixelRect{20, 10, 20, 20}));
}

// Random marks, hides and questions, against the rule worked out tile by tile: a marked tile is seen at an order unless
// an item of a later order wholly covers its part of the target. Once on a screen narrow enough for a row of tiles in a
// word and once on a wide one, each marked twice with the same areas (the second time only the hides change).
TEST(TileMaskTest, WhatIsReachedFollowsTheMarksAndHidesTileByTile) {
    std::mt19937 random(27);
    const auto number = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    const auto rectWithin = [&](const PixelRect& target) {
        const int x = number(target.X - 20, target.X + target.Width);
        const int y = number(target.Y - 20, target.Y + target.Height);
        return PixelRect{x, y, number(1, target.Width / 2), number(1, target.Height / 3)};
    };
    constexpr int Tile = 16;
    for (const PixelRect target : {PixelRect{0, 0, 540, 300}, PixelRect{8, 4, 1300, 200}}) {
        std::vector<PixelRect> areas(5);
        for (PixelRect& area : areas) area = rectWithin(target);
        TileMask mask;
        for (int round = 0; round < 2; ++round) {
            mask.Mark(target, areas, Tile);
            struct Hide {
                PixelRect Rect;
                int Order;
            };
            std::vector<Hide> hides(number(0, 6));
            for (Hide& hide : hides) {
                hide = {rectWithin(target), number(0, 30)};
                mask.Hide(hide.Rect, hide.Order);
            }
            for (int question = 0; question < 300; ++question) {
                const PixelRect rect = rectWithin(target);
                const int order = number(-1, 32);
                const PixelRect seen = rect.Intersection(target);
                PixelRect expected;
                for (int y = target.Y; y < target.Y + target.Height; y += Tile) {
                    for (int x = target.X; x < target.X + target.Width; x += Tile) {
                        const PixelRect tile{x, y, Tile, Tile};
                        const PixelRect part = tile.Intersection(target);
                        if (part.Intersection(seen).IsEmpty()) continue;
                        const bool isMarked = std::ranges::any_of(
                            areas, [&](const PixelRect& area) { return !area.Intersection(part).IsEmpty(); });
                        const bool isHidden = std::ranges::any_of(hides, [&](const Hide& hide) {
                            return hide.Order > order && hide.Rect.Intersection(target).Intersection(part) == part;
                        });
                        if (isMarked && !isHidden) expected = expected.Union(tile);
                    }
                }
                expected = expected.Intersection(seen);
                if (expected.IsEmpty()) expected = {};
                const PixelRect reached = mask.Reached(rect, order);
                ASSERT_EQ(reached.IsEmpty() ? PixelRect{} : reached, expected)
                    << "target " << target.Width << ", round " << round << ", question " << question;
            }
        }
    }
}

// Lists of many keys, most of them more than once, filled one after another into the same index; then asked for keys
// that are there and keys that are not, against positions handed out first to last.
TEST(KeyIndexTest, GivesEachKeysPositionsFirstToLastOnceAndNoneOfOtherKeys) {
    std::mt19937_64 random(26);
    KeyIndex index;
    for (const std::size_t count : {700, 3, 0, 1500}) {
        std::vector<std::uint64_t> keys(count);
        for (std::uint64_t& key : keys) key = random() % (count / 3 + 1);
        index.Fill(count, [&](std::size_t i) { return keys[i]; });
        std::vector<bool> isTaken(count, false);
        for (std::size_t question = 0; question < 4 * count + 10; ++question) {
            // Half of them never in the list.
            const std::uint64_t key = random() % (count / 3 + 1) + (random() % 2 == 0 ? 0 : count);
            int expected = -1;
            for (std::size_t i = 0; i < count && expected < 0; ++i) {
                if (keys[i] == key && !isTaken[i]) expected = static_cast<int>(i);
            }
            ASSERT_EQ(index.Holds(key), std::ranges::find(keys, key) != keys.end()) << key;
            ASSERT_EQ(index.Take(key), expected) << "list of " << count << ", question " << question;
            if (expected >= 0) isTaken[static_cast<std::size_t>(expected)] = true;
        }
    }
    index.Clear();
    EXPECT_FALSE(index.Holds(0));
    EXPECT_EQ(index.Take(0), -1);
}

}  // namespace
}  // namespace engine

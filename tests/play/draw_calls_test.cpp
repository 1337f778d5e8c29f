#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "drive/late_save.h"
#include "support/played_game.h"

namespace test {
namespace {

// Draw calls are a count, so their budget is kept without timing anything: which sprites share an atlas page decides
// most of them, and a picture moved to a page of its own shows here first.
class DrawCalls : public PlayedGame {
protected:
    static constexpr int Budget = 25;
    static constexpr std::string_view RingSprite = "ui/art/effects/ring.svg";

    // Both a whole frame and the frames drawn where they changed, the mask's own calls included.
    void ExpectWithinBudget(std::string_view where) {
        const Value whole = Do("batches");
        EXPECT_LE(whole["calls"].AsInteger(), Budget) << where << ": " << whole["pages"].ToJson();
        const Value drawn = Do("frames 60");
        EXPECT_LE(drawn["drawCalls"].AsInteger(), Budget) << where << ": " << whole["batches"].ToJson();
    }
};

// Ten cars with their trails and smoke round the track, a full board and every button of the HUD; then the board of
// the event under way, which has pages of its own.
TEST_F(DrawCalls, ALateMainScreenAndItsEventsBoardKeepToTheBudget) {
    drive::MakeLateSave({.SaveDirectory = SaveDirectory(), .FramesPerSecond = 10});
    Start();
    CloseWindows();
    Wait(3);
    ExpectWithinBudget("the main screen");

    Tap("EventButton");
    WaitFor([](const Value& look) { return look["mode"] != "main" && look["changingMode"] == false; },
            "the event's board");
    CloseWindows();
    Wait(3);
    ExpectWithinBudget(Look()["mode"].AsText());
}

// A drag, a merge or a box brings its cell to the front, after the special cells of the last row. While nothing of
// those reaches into it, the cell, its car, its badge and its number join the calls of the others; the offer cell's
// tilted ribbon reached into the cell above it, which then took four calls of its own in every frame.
TEST_F(DrawCalls, ACellBroughtToTheFrontSharesTheCallsOfTheOthers) {
    drive::MakeLateSave({.SaveDirectory = SaveDirectory(), .FramesPerSecond = 10});
    Start();
    CloseWindows();
    Wait(3);
    ASSERT_TRUE(CanTap("OfferCell/Look")) << "the late board shows the special offer's cell";
    int tried = 0;
    const Value look = Look();
    for (const Value& cell : look["cells"].AsList()) {
        if (cell["kind"] != "unit" || cell["onTrack"] == true) continue;
        ++tried;
        // Let go beside where it was taken, so that it flies home.
        Drag(cell, Value(Value::Map{{"x", cell["x"].AsNumber() + 20}, {"y", cell["y"].AsNumber() + 10}}));
        Wait(1.5);
        const Value whole = Do("batches");
        const auto cells = std::ranges::count_if(whole["batches"].AsList(), [](const Value& batch) {
            if (batch["sprites"].IsNull()) return false;
            return std::ranges::find(batch["sprites"].AsList(), Value("modes/cars/art/cell.svg")) !=
                   batch["sprites"].AsList().end();
        });
        EXPECT_EQ(cells, 1) << "with the cell at " << cell["x"].AsNumber() << "," << cell["y"].AsNumber()
                            << " in front: " << whole["batches"].ToJson();
        EXPECT_LE(whole["calls"].AsInteger(), Budget);
    }
    EXPECT_GT(tried, 0);
}

// A merge on the late board, frame by frame while the new car pops up over the ring and the flash: the car with its
// level's badge and number is one picture page, as a resting car is, so it takes one call over the others and not
// three (the badges' page and the glyphs' each took one more, and put the ring, the flash and the amount one further).
TEST_F(DrawCalls, AMergeInProgressKeepsToTheBudget) {
    drive::MakeLateSave({.SaveDirectory = SaveDirectory(), .FramesPerSecond = 10});
    Start();
    CloseWindows();
    Wait(3);
    const Value look = Look();
    std::optional<Value> from;
    std::optional<Value> onto;
    for (const Value& cell : look["cells"].AsList()) {
        if (cell["kind"] != "unit" || cell["onTrack"] == true) continue;
        for (const Value& other : look["cells"].AsList()) {
            if (&other != &cell && other["kind"] == "unit" && other["onTrack"] == false &&
                other["level"] == cell["level"]) {
                from = cell;
                onto = other;
            }
        }
    }
    ASSERT_TRUE(from && onto) << "the late board has two resting cars of one level";
    Do("frames 30");
    Drag(*from, *onto);
    for (int frame = 0; frame < 20; ++frame) {
        Do("frames 1");
        const Value whole = Do("batches");
        EXPECT_LE(whole["calls"].AsInteger(), Budget) << "frame " << frame << ": " << whole["batches"].ToJson();
    }
    const std::vector<Value> after = Look()["cells"].AsList();
    const auto merged = std::ranges::find_if(
        after, [&](const Value& cell) { return cell["x"] == (*onto)["x"] && cell["y"] == (*onto)["y"]; });
    ASSERT_NE(merged, after.end());
    EXPECT_EQ((*merged)["level"].AsInteger(), (*onto)["level"].AsInteger() + 1) << "the two cars merged";
}

// A merge draws its ring, its flash and its sparkles, all from the common page, over the units it brings together: the
// ring takes no call of its own, where a ring under the fading echo of a unit took one.
TEST_F(DrawCalls, AMergesRingTakesNoCallOfItsOwn) {
    drive::MakeLateSave({.SaveDirectory = SaveDirectory(), .FramesPerSecond = 10});
    Start();
    CloseWindows();
    Wait(2);
    // Two units of a level that stand in their cells, the one dropped on the other.
    const Value look = Look();
    const drive::Cells cells = drive::Cells::Read(look);
    std::vector<int> idle = cells.Units();
    std::erase_if(idle, [&](int cell) { return cells.All[cell].OnTrack; });
    const auto pair = std::ranges::adjacent_find(idle, {}, [&](int cell) { return cells.All[cell].Level; });
    ASSERT_NE(pair, idle.end()) << Board();
    Drag(look["cells"].AsList()[pair[1]], look["cells"].AsList()[pair[0]]);

    const auto shows = [](const Value& batch, std::string_view sprite) {
        if (batch["sprites"].IsNull()) return false;
        return std::ranges::find(batch["sprites"].AsList(), Value(std::string(sprite))) !=
               batch["sprites"].AsList().end();
    };
    int seen = 0;
    for (int sample = 0; sample < 16; ++sample, Wait(0.05)) {
        const Value whole = Do("batches");
        EXPECT_LE(whole["calls"].AsInteger(), Budget) << whole["pages"].ToJson();
        const std::vector<Value>& batches = whole["batches"].AsList();
        const auto ring = std::ranges::find_if(batches, [&](const Value& b) { return shows(b, RingSprite); });
        if (ring == batches.end()) continue;
        ++seen;
        // It shares the flash's call over the units, or, where nothing of another page lies between, goes back into
        // the call of the common page's pictures on the board under them.
        EXPECT_GT((*ring)["sprites"].AsList().size(), 1u)
            << "the ring in call " << ring - batches.begin() << " of its own: " << whole["pages"].ToJson();
    }
    EXPECT_GT(seen, 0) << "the ring was drawn";
}

// The tanks are drawn from their parts in every frame, plain and painted layer over layer: they share one material,
// so that a tank takes a call for each page of parts and tanks side by side share them; and the parts of the first
// levels lie on one page, so that the camp's first tanks, firing or not, take one call together.
TEST_F(DrawCalls, TheTankCampsBoardWithItsTanksKeepsToTheBudget) {
    SetRemoteWithoutBoxes({{"event_unlock_unit_level", "1"}, {"event_priority_order", R"(["tanks"])"}});
    Start();
    Tap("EventButton");
    WaitFor([](const Value& look) { return look["mode"] == "tanks" && look["changingMode"] == false; }, "the camp");
    for (int i = 0; i < 5; ++i) {
        CloseWindows();
        Buy();
    }
    CloseWindows();
    Wait(3);
    ExpectWithinBudget("the tank camp");
    for (int sample = 0; sample < 20; ++sample, Wait(0.15)) {
        const Value whole = Do("batches");
        const auto ofParts = std::ranges::count_if(whole["batches"].AsList(), [](const Value& batch) {
            return batch["texture"].AsText().starts_with("textures/modes/tanks/units");
        });
        EXPECT_EQ(ofParts, 1) << whole["batches"].ToJson();
    }
}

// Each event's board, played until it holds units of several levels: each cell's tile lies under every unit, so a unit
// that reaches over the next cell (a tank's shadow or its muzzle flash, a box that drops in) does not cut the units of
// the cells after it from the calls that the others share.
class EventBoardDrawCalls : public DrawCalls, public testing::WithParamInterface<std::string> {};

TEST_P(EventBoardDrawCalls, WithUnitsOfSeveralLevelsKeepsToTheBudget) {
    const std::string theme = GetParam();
    SetRemoteWithoutBoxes(
        {{"event_unlock_unit_level", "1"}, {"event_priority_order", fmt::format(R"(["{}"])", theme)}});
    Start();
    Tap("EventButton");
    WaitFor([&](const Value& look) { return look["mode"] == Value(theme) && look["changingMode"] == false; },
            "the event");
    // Keeps the track full, buys while there is room and merges the best pair when there is none, so that the levels
    // spread out.
    const auto isTrackFull = [](const Value& look) {
        return look["track"].IsNull() || look["track"]["used"].AsInteger() == look["track"]["places"].AsInteger();
    };
    const auto isSpread = [&](const Value& look) {
        std::set<std::int64_t> levels;
        int units = 0;
        for (const Value& cell : look["cells"].AsList()) {
            if (cell["kind"] != "unit") continue;
            levels.insert(cell["level"].AsInteger());
            ++units;
        }
        return units >= 6 && levels.size() >= 3 && isTrackFull(look);
    };
    for (int turn = 0; turn < 150 && !isSpread(Look()); ++turn) {
        const Value look = Look();
        if (!look["windows"].AsList().empty()) {
            // The invitation to an event's full game closes only by its button.
            CanTap("CloseButton") ? Tap("CloseButton") : (void)Do("back");
            Wait(0.6);
            continue;
        }
        const drive::Cells cells = drive::Cells::Read(look);
        // The best two of a level on the board, the units on the track left there.
        std::vector<int> idle = cells.Units();
        std::erase_if(idle, [&](int cell) { return cells.All[cell].OnTrack; });
        const auto pair = std::ranges::adjacent_find(idle, {}, [&](int cell) { return cells.All[cell].Level; });
        const std::optional<drive::BoardMove> move = cells.BestMove();
        if (move && move->What == drive::BoardMove::Kind::OpenBox) {
            Make(*move);
        } else if (!isTrackFull(look) && !idle.empty()) {
            SendToTrack(idle.front());
        } else if (cells.CountEmpty() > 1 && CanTap(BuyButton)) {
            Buy();
        } else if (pair != idle.end()) {
            Drag(look["cells"].AsList()[pair[1]], look["cells"].AsList()[pair[0]]);
        } else {
            Wait(2);
        }
    }
    ASSERT_TRUE(isSpread(Look())) << Board();
    CloseWindows();
    Wait(3);
    ExpectWithinBudget(theme);
    // The theme's coin lies on the HUD's plate, its finish on the track's common parts, a plane's shadow between
    // them and the plane, a neon car's sparks over the tyre marks and the petals of an animal's lap among the bars and
    // badges of the cells: each took a call of the theme's page between calls of the common page. The sports day's
    // finish is its own, and its flash took a call of the common page's glow under it.
    const std::set<std::string> withTheCommonParts = {"coin.svg",        "finish_gantry.svg", "finish_gate.svg",
                                                      "finish_line.svg", "plane_shadow.svg",  "spark_cyan.svg",
                                                      "spark_pink.svg",  "petal.svg"};
    const std::string themesPage = fmt::format("textures/modes/{}/", theme);
    const auto showsOnly = [](const Value& batch, const std::set<std::string>& sprites) {
        return !batch["sprites"].IsNull() && std::ranges::all_of(batch["sprites"].AsList(), [&](const Value& sprite) {
            return sprites.contains(std::filesystem::path(sprite.AsText()).filename().string());
        });
    };
    const auto shows = [](const Value& batch, std::string_view sprite) {
        return !batch["sprites"].IsNull() && std::ranges::any_of(batch["sprites"].AsList(), [&](const Value& shown) {
            return shown.AsText().ends_with(sprite);
        });
    };
    const auto expectNothingAloneBetweenItsNeighbours = [&](const Value& frame) {
        const std::vector<Value>& batches = frame["batches"].AsList();
        for (std::size_t i = 0; i < batches.size(); ++i) {
            const Value& batch = batches[i];
            if (batch["texture"].AsText().starts_with(themesPage)) {
                EXPECT_FALSE(showsOnly(batch, withTheCommonParts)) << theme << ": " << batch.ToJson();
            }
            if (i + 1 < batches.size() && shows(batches[i + 1], "/finish_arch.svg")) {
                EXPECT_FALSE(showsOnly(batch, {"glow.svg"})) << theme << ": " << frame["batches"].ToJson();
            }
        }
    };
    expectNothingAloneBetweenItsNeighbours(Do("batches"));

    // And as it goes on: runners shoot at the goal, tanks fire, amounts rise over the cells.
    Value busiest;
    for (int sample = 0; sample < 30; ++sample) {
        Wait(0.13);
        const Value whole = Do("batches");
        expectNothingAloneBetweenItsNeighbours(whole);
        if (busiest.IsNull() || whole["calls"].AsInteger() > busiest["calls"].AsInteger()) busiest = whole;
    }
    EXPECT_LE(busiest["calls"].AsInteger(), Budget) << theme << ": " << busiest["batches"].ToJson();
}

INSTANTIATE_TEST_SUITE_P(Themes, EventBoardDrawCalls,
                         testing::Values("neon", "trucks", "planes", "gems", "animals", "food", "tanks", "sports"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// The level's card lays its number on a star that shines now and then and its title on a ribbon over that star: its
// texts are drawn after the rest of the card and after the confetti, so that they all take one call and not one each
// side of the ribbon, and the confetti takes none of its own; between the shine's sweeps the star and the ribbon take
// none of their own either.
TEST_F(DrawCalls, TheLevelUpCardsTextsTakeOneCall) {
    Start({"--cheats"});
    CloseWindows();
    Tap("ProfileButton");
    Wait(0.6);
    Tap("CreditsButton");
    Wait(0.6);
    Tap("CheatsButton");
    Wait(0.6);
    const int level = Look()["playerLevel"].AsInteger();
    for (int i = 0; i < 12 && Look()["playerLevel"].AsInteger() == level; ++i) Tap("Cheats/Panel/Tools/Experience");
    ASSERT_GT(Look()["playerLevel"].AsInteger(), level);
    CloseWindows();

    // The frames while the star stands on the card, with the flying experience and the confetti over it.
    int seen = 0;
    int starInTheCardsCall = 0;
    int confettiShown = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Wait(0.1);
        const Value whole = Do("batches");
        const std::vector<Value>& batches = whole["batches"].AsList();
        const auto shows = [](const Value& batch, std::string_view sprite) {
            if (batch["sprites"].IsNull()) return false;
            const std::vector<Value>& sprites = batch["sprites"].AsList();
            return std::ranges::find(sprites, Value(std::string(sprite))) != sprites.end();
        };
        const auto card =
            std::ranges::find_if(batches, [&](const Value& b) { return shows(b, "ui/art/effects/rays.svg"); });
        if (card == batches.end()) continue;
        const auto star =
            std::find_if(card, batches.end(), [&](const Value& b) { return shows(b, "ui/art/badge_star.svg"); });
        if (star == batches.end()) continue;
        ++seen;
        // Between the shine's sweeps the star is a plain picture, and the ribbon over it joins the panel's call too.
        if (star == card && shows(*card, "ui/art/title_purple.svg")) ++starInTheCardsCall;
        const auto isText = [&](const Value& batch) {
            return batch["camera"] == (*card)["camera"] && batch["texture"].AsText().starts_with("glyphs");
        };
        EXPECT_EQ(std::count_if(card, batches.end(), isText), 1) << whole["batches"].ToJson();
        // The confetti falls under the texts, and so joins the card's own call.
        const auto text = std::find_if(card, batches.end(), isText);
        const auto confettiOver =
            std::find_if(text, batches.end(), [&](const Value& b) { return shows(b, "ui/art/effects/confetti.svg"); });
        confettiShown +=
            std::ranges::any_of(batches, [&](const Value& b) { return shows(b, "ui/art/effects/confetti.svg"); });
        EXPECT_EQ(confettiOver, batches.end()) << whole["batches"].ToJson();
    }
    EXPECT_GT(seen, 0) << "the card with its star was up";
    EXPECT_GT(starInTheCardsCall, seen / 3) << "of " << seen;
    EXPECT_GT(confettiShown, 0) << "the confetti fell over the card";
}

}  // namespace
}  // namespace test

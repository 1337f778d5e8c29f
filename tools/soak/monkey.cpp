/*
 * Turns random draws into driver commands. Act picks a habit by weight, the habit takes its
 * targets from the latest look, and the commands go through Life, which records and checks them.
 * All chance comes from one seeded generator, so the order of the draws is part of the result.
 * Since a command drops the look, positions are read before it is sent, and lists needed after it
 * are copied.
 */
#include "soak/monkey.h"

namespace soak {
namespace {

std::string DragCommand(const Value& from, const Value& to) {
    return fmt::format("drag {} {}", At(from), At(to));
}

// The moves that would take the game on.
std::vector<std::string> GoodMoves(const Value& look) {
    std::vector<std::string> moves;
    if (const Value& hand = look["hand"]; !hand.IsNull()) {
        // The goal is put under "x" and "y" so that At can read it. Without "toX" it stays unused:
        // a hand at 10 20 gives "tap 10 20", and with a goal at 30 40 it gives "drag 10 20 30 40".
        const Value end = Value::Map{{"x", hand["toX"]}, {"y", hand["toY"]}};
        moves.push_back(hand["toX"].IsNull() ? "tap " + At(hand) : DragCommand(hand, end));
    }
    if (const Value buy = FindControl(look, "InstantBuyButton"); !buy.IsNull()) moves.push_back("tap " + At(buy));
    // Without a board in view there is nothing more to suggest.
    if (look["cells"].IsNull() || look["track"].IsNull()) return moves;

    const Value::List& cells = look["cells"].AsList();
    for (const Value& cell : cells) {
        if (cell["kind"] == "box") moves.push_back("tap " + At(cell));
        if (cell["kind"] != "unit") continue;
        const bool isIdle = cell["onTrack"] == false;
        // Only while the track has a place left.
        if (isIdle && look["track"]["used"] != look["track"]["places"])
            moves.push_back(DragCommand(cell, look["track"]));
        // Compared by address, since both are items of the same list. For idle units A, B and C of
        // one level this finds B for A, and A for both B and C.
        const auto twin = std::ranges::find_if(cells, [&](const Value& other) {
            return &other != &cell && other["kind"] == "unit" && other["level"] == cell["level"];
        });
        // A unit on the track is tapped instead of dragged.
        if (twin != cells.end()) moves.push_back(isIdle ? DragCommand(cell, *twin) : "tap " + At(cell));
    }
    return moves;
}

}  // namespace

void Monkey::Act(Life& life) {
    struct Habit {
        int Weight;
        void (Monkey::*Act)(Life&);
    };
    // The weights add up to 100, the range of the draw in Act. Change one and another has to make
    // up for it, or some draws would do nothing or some habits get less than their share.
    static constexpr std::array<Habit, 12> Habits{{
        {28, &Monkey::TapControl},
        {3, &Monkey::TapTwoControlsAtOnce},
        {8, &Monkey::TapAnywhere},
        {25, &Monkey::PlayWell},
        {8, &Monkey::DragAnything},
        {6, &Monkey::HoldOrRelease},
        {2, &Monkey::Scroll},
        {4, &Monkey::PressBack},
        {2, &Monkey::Type},
        {11, &Monkey::Wait},
        {2, &Monkey::GoAway},
        {1, &Monkey::Draw},
    }};

    // Half of the actions try the favourite first. If no control on the screen matches, the usual
    // draw follows.
    if (!_favourite.empty() && OneIn(2) && TapFavourite(life)) return;
    int draw = _random.Range(0, 100);
    for (const Habit& habit : Habits) {
        // A draw of 30 loses 28 and is 2, then loses 3 and is below zero, so it taps two controls
        // at once.
        if ((draw -= habit.Weight) < 0) return (this->*habit.Act)(life);
    }
}

double Monkey::ClockJump() {
    // The limit is picked first, in seconds: ten seconds, ten minutes, four hours, two days or a
    // year. A single draw from a whole year would hardly ever give a short absence.
    static constexpr std::array Longest{10, 10, 600, 600, 600, 4 * 3600, 4 * 3600, 2 * 86400, 365 * 86400};
    const int seconds = _random.Range(0, _random.Pick(Longest));
    return OneIn(4) ? -seconds : seconds;
}

// Of two, the one tapped less often: that finds its way into the corners of the game.
const Value& Monkey::PickControl(const Value::List& controls) {
    // The list must not be empty, and the answer points into it, so the list has to outlive its
    // use. Both draws may hit the same control.
    const Value& first = _random.Pick(controls);
    const Value& second = _random.Pick(controls);
    // Looking a path up adds it with zero taps, so the map also holds controls that were passed
    // over. Readers of Taps have to skip those.
    const Value& picked = _taps[first["path"].AsText()] <= _taps[second["path"].AsText()] ? first : second;
    _lastPicked = picked["path"].AsText();
    ++_taps[_lastPicked];
    return picked;
}

bool Monkey::TapFavourite(Life& life) {
    // A copy, since it is filtered here and the look is const.
    Value::List controls = life.Look()["controls"].AsList();
    std::erase_if(controls,
                  [&](const Value& each) { return each["path"].AsText().find(_favourite) == std::string::npos; });
    if (controls.empty()) return false;
    life.Do("tap " + At(PickControl(controls)));
    life.Do("wait 0.5");
    return true;
}

void Monkey::TapControl(Life& life) {
    // A reference is enough here: the position is turned into text before Do drops the look.
    const Value::List& controls = life.Look()["controls"].AsList();
    if (controls.empty()) return Wait(life);
    life.Do("tap " + At(PickControl(controls)));
    // Long enough, as a rule, for what it opens to take touches.
    if (!OneIn(3)) life.Do("wait 0.4");
}

// In successive frames, before the game has had time to take the second away. It may be the same one.
void Monkey::TapTwoControlsAtOnce(Life& life) {
    // Copied, because the first "down" drops the look while the second pick still needs the list.
    const Value::List controls = life.Look()["controls"].AsList();
    if (controls.empty()) return;
    for (int i = 0; i < 2; ++i) {
        life.Do("down " + At(PickControl(controls)));
        life.Do("up");
    }
}

void Monkey::TapAnywhere(Life& life) {
    life.Do("tap " + AnyTarget(life));
}

void Monkey::PlayWell(Life& life) {
    // With a window open, the moves on the board are left alone and a control is tapped.
    if (!life.Look()["windows"].AsList().empty()) return TapControl(life);
    const std::vector<std::string> moves = GoodMoves(life.Look());
    if (moves.empty()) return TapControl(life);
    life.Do(_random.Pick(moves));
}

void Monkey::DragAnything(Life& life) {
    // Drawn in a statement of its own: C++ does not fix the order in which arguments are
    // evaluated, and the same seed must give the same drag.
    const std::string from = AnyTarget(life);
    life.Do(fmt::format("drag {} {}", from, AnyTarget(life)));
}

// A drag that is left unfinished while the next actions happen.
void Monkey::HoldOrRelease(Life& life) {
    // Sent whether or not a touch is down.
    if (OneIn(3)) return life.Do("up");
    life.Do("down " + AnyTarget(life));
    for (int moves = _random.Range(0, 4); moves > 0; --moves) life.Do("move " + AnyTarget(life));
}

void Monkey::Scroll(Life& life) {
    const std::string point = AnyPoint(life);
    life.Do(fmt::format("wheel {} {}", point, _random.Range(-20, 21)));
}

void Monkey::PressBack(Life& life) {
    life.Do("back");
}

void Monkey::Type(Life& life) {
    // Markup left open, other scripts, bytes that are not UTF-8, format signs, bare spaces and a
    // very long word. "erase" stands twice to come up twice as often.
    static const std::vector<std::string> commands{"type Ada",
                                                   "type <b><color=red",
                                                   "type Žofie 車 🚗",
                                                   "type \xff\xc3",
                                                   "type %s {0} \\ \"",
                                                   "type    ",
                                                   "type " + std::string(300, 'W'),
                                                   "erase",
                                                   "erase",
                                                   "enter"};
    for (int keys = _random.Range(1, 4); keys > 0; --keys) life.Do(_random.Pick(commands));
}

void Monkey::Wait(Life& life) {
    // Repeated entries are weights: one wait in ten lasts six seconds.
    static constexpr std::array Seconds{0.1, 0.1, 0.3, 0.3, 0.5, 0.5, 1.0, 1.0, 2.0, 6.0};
    life.Do(fmt::format("wait {}", _random.Pick(Seconds)));
}

void Monkey::GoAway(Life& life) {
    life.Do(fmt::format("away {}", ClockJump()));
}

void Monkey::Draw(Life& life) {
    // Without drawing the action passes idle. It takes no chance of its own, so the monkey's later
    // draws stay the same either way.
    if (_draws) life.Do("frames 1");
}

// Now and then just off the screen.
std::string Monkey::AnyPoint(const Life& life) {
    constexpr int Margin = 10;
    const glm::ivec2 size = life.ScreenSize();
    // For a screen 540 wide this gives -10 to 549.
    const int x = _random.Range(-Margin, size.x + Margin);
    return fmt::format("{} {}", x, _random.Range(-Margin, size.y + Margin));
}

std::string Monkey::AnyTarget(Life& life) {
    const Value& look = life.Look();
    const int draw = _random.Range(0, 20);
    // Half of the draws aim at a cell, 10 and 11 at the track, 12 at the bin. What is missing
    // hands its share on: without cells, a draw of 5 takes the track, without a track the bin, and
    // failing that any point.
    if (draw < 10 && !look["cells"].IsNull() && !look["cells"].AsList().empty()) {
        return At(_random.Pick(look["cells"].AsList()));
    }
    if (draw < 12 && !look["track"].IsNull()) return At(look["track"]);
    if (draw < 13 && !look["bin"].IsNull()) return At(look["bin"]);
    return AnyPoint(life);
}

}  // namespace soak

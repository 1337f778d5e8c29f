/*
 * Runs one line of text as a command on a `Session` and answers with a map. `Execute` splits off
 * the command's name and hands the rest of the stream to `Run` as `Arguments`; `Run` checks the
 * arguments, calls the session and returns what there is to report. Bad arguments, unknown names
 * and failures in the session all travel as exceptions to `Execute`, which turns them into an
 * answer with `ok` false, so a bad line does not end the run.
 */
#include "drive/commands.h"

#include <sstream>

#include "drive/batches.h"
#include "drive/look.h"
#include "engine/scene/scene.h"

namespace drive {
namespace {

// What follows a command's name. A command reads all that it takes before it does anything.
class Arguments {
public:
    // Keeps a reference, so the stream has to outlive this object, and copies go on reading from
    // the same position.
    explicit Arguments(std::istream& line) : _line(line) {}

    template <std::size_t Count>
    std::array<double, Count> Numbers() {
        std::array<double, Count> numbers{};
        for (double& number : numbers) _line >> number;
        // Too few numbers leave the stream failed, and a further word means too many: for a point,
        // "10" and "10 20 5" both throw. With a count of 0 this just checks that nothing follows.
        if (std::string extra; !_line || _line >> extra) {
            throw std::invalid_argument(fmt::format("expected {} number(s)", Count));
        }
        return numbers;
    }
    void None() { Numbers<0>(); }
    double Number() { return Numbers<1>()[0]; }
    double Amount() {
        const double amount = Number();
        if (amount < 0) throw std::invalid_argument("the number cannot be negative");
        return amount;
    }
    Vec2 Point() {
        const auto [x, y] = Numbers<2>();
        return {x, y};
    }
    std::string Text() {
        std::string text;
        // Skips the one space after the command's name and keeps the rest of the line as it is,
        // further spaces included. With nothing after the name, the read fails and this throws.
        if (!std::getline(_line.ignore(), text)) throw std::invalid_argument("expected a text");
        return text;
    }

private:
    std::istream& _line;
};

Value Describe(const FrameCosts& costs) {
    const Value cpu = Value::Map{{"median", costs.MedianMs}, {"p99", costs.P99Ms}};
    return Value::Map{{"cpuMs", cpu}, {"processMs", costs.ProcessMs}, {"drawCalls", costs.MostDrawCalls}};
}

Value Describe(const RedrawCheck& check) {
    Value::Map answer{{"frames", check.Frames},
                      {"differingFrames", check.DifferingFrames},
                      {"differingWithoutStill", check.DifferingWithoutStill},
                      {"redrawnShare", check.RedrawnShare},
                      {"stillRedrawnShare", check.StillRedrawnShare},
                      {"coveredScreens", check.CoveredScreens},
                      {"scissoredScreens", check.ScissoredScreens}};
    // Differences are reported only if there were any. The frame and its first differing point
    // have to be set together, as only the frame is tested.
    if (check.FirstDifferingFrame) {
        answer.push_back({"firstDifferingFrame", *check.FirstDifferingFrame});
        answer.push_back(
            {"firstDifference", Value::Map{{"x", check.FirstDifference->x}, {"y", check.FirstDifference->y}}});
    }
    if (check.FirstDifferenceWithoutStill) {
        answer.push_back({"mostPixelsDifferingWithoutStill", check.MostDifferingWithoutStill});
        answer.push_back({"firstDifferenceWithoutStill", Value::Map{{"x", check.FirstDifferenceWithoutStill->x},
                                                                    {"y", check.FirstDifferenceWithoutStill->y}}});
    }
    return answer;
}

// Commands that report something return from the first half. Those that just act share the chain
// further down and its empty answer.
Value Run(Session& session, const std::string& command, Arguments arguments) {
    static const std::map<std::string, Key> keys{{"back", Key::Back}, {"erase", Key::Backspace}, {"enter", Key::Enter}};

    if (command == "look") {
        arguments.None();
        Value look = Look();
        Value::List opened(session.OpenedUrls().begin(), session.OpenedUrls().end());
        look.Set("openedUrls", std::move(opened));
        return look;
    }
    if (command == "census") {
        arguments.None();
        Value::Map census;
        for (const auto& [kind, count] : engine::Scenes::CensusObjects()) census.push_back({kind, count});
        return Value::Map{{"census", std::move(census)}};
    }
    if (command == "batches") {
        arguments.None();
        return ListBatches();
    }
    if (command == "frames") return Describe(session.DrawFrames(RoundToInt(arguments.Amount())));
    if (command == "redraw-check") {
        // Any number but 0 starts the check, and 0 ends it and reports.
        if (arguments.Number() != 0) {
            session.StartRedrawCheck();
            return Value::Map();
        }
        return Describe(session.StopRedrawCheck());
    }

    if (command == "wait") {
        session.Wait(arguments.Amount());
    } else if (command == "tap") {
        session.Tap(arguments.Point());
    } else if (command == "drag") {
        // The numbers are read before the session is touched, so a malformed drag does not press
        // anything.
        const auto [fromX, fromY, toX, toY] = arguments.Numbers<4>();
        session.Drag({fromX, fromY}, {toX, toY});
    } else if (command == "down") {
        session.Down(arguments.Point());
    } else if (command == "move") {
        session.Move(arguments.Point());
    } else if (command == "up") {
        arguments.None();
        session.Up();
    } else if (command == "wheel") {
        const auto [x, y, notches] = arguments.Numbers<3>();
        session.Scroll({x, y}, static_cast<float>(notches));
    } else if (command == "type") {
        session.Type(arguments.Text());
    } else if (keys.contains(command)) {
        arguments.None();
        session.Press(keys.at(command));
    } else if (command == "die") {
        session.DieAfter(arguments.Amount());
    } else if (command == "away") {
        // Takes a plain number, so unlike "wait" and "die" it lets a negative one through.
        session.Away(arguments.Number());
    } else if (command == "shot") {
        // "quit" does nothing here but is accepted, so that it gets an ordinary answer; other
        // names left over are unknown.
        session.Shot(arguments.Text());
    } else if (command != "quit") {
        throw std::invalid_argument(fmt::format("unknown command '{}'", command));
    }
    return Value::Map();
}

}  // namespace

Value Execute(Session& session, const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    try {
        Value answer = Run(session, command, Arguments(words));
        // Put at the front so that `ok` comes first. This needs the answer to be a map, which
        // holds for what `Run` returns.
        answer.AsMap().insert(answer.AsMap().begin(), {"ok", true});
        return answer;
    } catch (const std::exception& error) {
        return Value::Map{{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace drive

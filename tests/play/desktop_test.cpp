// The program that players run, in a real window on a virtual display, worked with a real mouse pointer.
#include <csignal>
#include <thread>

#include "engine/core/clock.h"
#include "engine/platform/files.h"
#include "support/played_game.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using content::RunProgram;
using ::testing::HasSubstr;
using ::testing::Not;

fs::path GameProgram() {
    return ProgramDirectory() / "tavrin";
}

// An X server whose screen the game's window just fills, so that the driver's positions hold on it.
class VirtualDisplay {
public:
    VirtualDisplay()
        : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "540x960x24", "-nolisten", "tcp", "-noreset"}) {
        if (!_server.ReadLine(_number)) throw std::runtime_error("Xvfb did not start");
    }
    ~VirtualDisplay() { _server.SendSignal(SIGTERM); }

    std::vector<std::string> Command(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(),
                         {"env", "DISPLAY=:" + _number, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
        return arguments;
    }

    void WaitForWindow() const { Mouse({"search", "--sync", "--onlyvisible", "--name", "Tavrin"}); }

    void Click(const Value& place) const {
        MoveTo(place);
        Mouse({"click", "1", "sleep", "0.5"});
    }

    void Drag(const Value& from, const Value& to) const {
        MoveTo(from);
        Mouse({"mousedown", "1", "sleep", "0.1", "mousemove_relative", "0", "30", "sleep", "0.1"});
        MoveTo(to);
        Mouse({"mouseup", "1", "sleep", "1"});
    }

private:
    void MoveTo(const Value& place) const {
        Mouse({"mousemove", place["x"].ToJson(), place["y"].ToJson(), "sleep", "0.1"});
    }

    void Mouse(std::vector<std::string> steps) const {
        steps.insert(steps.begin(), {"timeout", "120", "xdotool"});
        RunProgram(Command(std::move(steps)));
    }

    ChildProcess _server;
    std::string _number;
};

class DesktopTest : public PlayedGame {
protected:
    // Buys two cars, merges them and sends the result to the track, going by where `look` saw things.
    void PlayInAWindow(const Value& look, std::chrono::seconds startUp) {
        const VirtualDisplay display;
        ChildProcess game(display.Command({GameProgram(), "--save-dir", SaveDirectory(), "--remote", RemoteFile()}),
                          ChildProcess::Errors::WithOutput);
        display.WaitForWindow();
        std::this_thread::sleep_for(startUp);
        const Value::List& cells = look["cells"].AsList();
        display.Click(Named(look["controls"], "InstantBuyButton"));
        display.Click(Named(look["controls"], "InstantBuyButton"));
        display.Drag(cells[0], cells[1]);
        display.Drag(cells[1], look["track"]);

        // A closed terminal ends it as the close button does, with the progress saved.
        game.SendSignal(SIGHUP);
        EXPECT_THAT(game.ReadToEnd(), Not(HasSubstr("error:")));
        EXPECT_EQ(game.Wait(), 0);
    }

    // Clears the board by way of the driver, leaving the coins for two cars. Answers how things then look.
    Value PrepareAnEmptyBoard() {
        Start({"--now", Time::UtcNow().ToString()});
        // With the third car the tutorial is over for good.
        PlayUntil([](const Value& look) { return look["bestUnit"].AsInteger() >= 3 && look["track"]["used"] != 0; },
                  "a car on the track");
        WaitFor([](const Value& look) { return look["wallet"]["Coins"].AsNumber() > 500; }, "coins", 600);
        for (int cell = 0; cell < std::ssize(Look()["cells"].AsList()); ++cell) {
            if (Cell(cell)["onTrack"] == true || Cell(cell)["kind"] == "box") TapCell(cell);
            if (Cell(cell)["kind"] == "unit") Sell(cell);
        }
        const Value look = Look();
        Quit();
        return look;
    }
};

TEST_F(DesktopTest, WhatIsPlayedWithTheMouseIsThereAfterClosingTheGame) {
    SetRemoteWithoutBoxes();
    // From outside there is no telling when the board is up, so a slow machine gets further, more patient tries.
    for (const int startUpSeconds : {3, 10, 40}) {
        PlayInAWindow(PrepareAnEmptyBoard(), std::chrono::seconds(startUpSeconds));
        Start({"--now", Time::UtcNow().ToString()});
        if (Board().starts_with(". 2*")) return;
    }
    FAIL() << "The board is " << Board();
}

std::map<fs::path, std::string> SavesIn(const fs::path& directory) {
    std::map<fs::path, std::string> saves;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        if (entry.path().extension() == ".dat") saves[entry.path()] = content::ReadFile(entry.path());
    }
    return saves;
}

TEST_F(DesktopTest, WhatKeepsItFromStartingIsSaidInOneSentenceAndNoSaveIsTouched) {
    Start();
    Quit();
    const auto saves = SavesIn(SaveDirectory());
    ASSERT_FALSE(saves.empty());

    const auto expectRefusal = [&](std::vector<std::string> command, std::string_view reason) {
        command.insert(command.begin(), {"timeout", "60", "env", "SDL_VIDEODRIVER=offscreen"});
        ChildProcess game(command, ChildProcess::Errors::WithOutput);
        const std::string said = game.ReadToEnd();
        EXPECT_EQ(game.Wait(), 1) << said;
        EXPECT_THAT(said, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_TRUE(SavesIn(SaveDirectory()) == saves) << reason;
    };

    const content::ScratchDirectory elsewhere;
    fs::copy(GameProgram(), elsewhere.Path());
    expectRefusal({elsewhere.Path() / "tavrin", "--save-dir", SaveDirectory()}, "content");
    expectRefusal({"SDL_VIDEODRIVER=dummy", GameProgram(), "--save-dir", SaveDirectory()}, "OpenGL ES");
    // As SDL does by itself when it finds no display.
    expectRefusal({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11,offscreen", GameProgram(),
                   "--save-dir", SaveDirectory()},
                  "no display");
    expectRefusal({GameProgram(), "--save-dir", SaveDirectory(), "--size", "big"}, "not a size");
    const SaveDirectoryLock otherCopy(SaveDirectory());
    expectRefusal({GameProgram(), "--save-dir", SaveDirectory()}, "another copy");
}

}  // namespace
}  // namespace test

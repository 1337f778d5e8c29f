/*
 * Measures how long the game takes to start and what it uses while running, each time in a child
 * process on a copy of the save. For the start, the parent times a child until it reads an agreed
 * word from its output; LaunchUntilPlayable prints that word through BoardWatch. For the running
 * game, it starts the players' program, works its window with xdotool, and reads processor clocks,
 * a file of frame rates and /proc.
 */
#include "bench/launches.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "content/content_build.h"
#include "engine/platform/application.h"
#include "engine/platform/desktop_host.h"
#include "engine/platform/files.h"
#include "engine/platform/process.h"
#include "engine/scene/scene.h"
#include "framework/core/loader/game_loader.h"
#include "game/hud/startup/first_screen_initialization.h"
#include "game/launch.h"

namespace bench {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

// Both ends of the pipe use this word. It must be the first line that the child prints, since any
// other counts as a failed start.
constexpr std::string_view Playable = "playable";

// Watches for the first frame after one that was drawn without the loader and its screen.
class BoardWatch : public System {
    // Draw notes whether the loader is gone, and a later Input phase acts on it, so the word is
    // not sent before the drawing of that frame is over.
    void Run(FramePhase phase) override {
        if (phase == FramePhase::Draw) {
            _wasShown =
                !Scenes::FindComponent<framework::GameLoader>() && !Scenes::FindComponent<game::LoadingScreen>();
        } else if (phase == FramePhase::Input && _wasShown) {
            fmt::print("{}\n", Playable);
            // Output into a pipe is buffered; unflushed, the word could wait until the process
            // exits, and the time would include the shutdown.
            std::fflush(stdout);
            Application::RequestQuit();
        }
    }

    bool _wasShown = false;
};

// The copy gives each run the same starting state, and is made before the clock starts. The child
// is declared after the directory, so it is destroyed first.
double SecondsToPlayable(const Path& saves) {
    const content::ScratchDirectory copy;
    std::filesystem::copy(saves, copy.Path());
    const auto start = std::chrono::steady_clock::now();
    ChildProcess game({ProgramDirectory() / "tavrin-bench", "launch", copy.Path()});
    if (std::string line; !game.ReadLine(line) || line != Playable) throw std::runtime_error("The game did not start");
    return Seconds(std::chrono::steady_clock::now() - start).count();
}

void MeasureStart(const Path& saves) {
    std::array<double, 5> seconds{};
    std::ranges::generate(seconds, [&] { return SecondsToPlayable(saves); });
    // Taken before sorting, which loses the order of the runs. The median is then index 2 of the
    // five.
    const double first = seconds.front();
    std::ranges::sort(seconds);
    fmt::print("{{\"scene\": \"start\", \"seconds\": {{\"first\": {:.2f}, \"median\": {:.2f}}}}}\n", first,
               seconds[seconds.size() / 2]);
}

// What all the threads of a process use over some seconds.
double PercentOfACore(int process) {
    constexpr Seconds Span = 4s;
    clockid_t clock{};
    if (clock_getcpuclockid(process, &clock) != 0) throw std::runtime_error("The game has ended");
    const auto used = [&] {
        std::timespec time{};
        clock_gettime(clock, &time);
        return Seconds(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
    };
    const Seconds before = used();
    std::this_thread::sleep_for(Span);
    // Two seconds of processor time over the four-second span give 50; several busy threads can go
    // beyond 100.
    return (used() - before) / Span * 100;
}

// The program that players run, for as long as this object lives. Mesa's software GL writes the frames a second that
// it shows, twice a second, into a file of its heads-up display; other drivers leave it empty.
class RunningGame {
public:
    explicit RunningGame(const Path& saves, bool drawsWhole = false) {
        std::filesystem::copy(saves, _saves.Path());
        // `env` sets the variables for this child alone and then becomes the game without a new
        // process, so Id() is the game's own, as the processor clock and the window search need.
        std::vector<std::string> command{"env",
                                         "GALLIUM_HUD=fps",
                                         "GALLIUM_HUD_VISIBLE=false",
                                         "GALLIUM_HUD_DUMP_DIR=" + _hud.Path().string(),
                                         ProgramDirectory() / "tavrin",
                                         "--save-dir",
                                         _saves.Path()};
        if (drawsWhole) command.emplace_back("--full-redraw");
        _process.emplace(command);
    }
    ~RunningGame() { _process->SendSignal(SIGTERM); }

    int Id() const { return _process->Id(); }
    // What all its threads use over some seconds, and the frames a second shown meanwhile, if they are known.
    std::pair<double, std::optional<double>> Measure() const {
        // The file keeps growing while the game runs, so only rates added during the measurement
        // are averaged: with 6 before and 14 after, the last 8. If none were added, the rate is
        // unknown rather than zero.
        const std::size_t before = FramesASecond().size();
        const double percent = PercentOfACore(Id());
        const std::vector<double> rates = FramesASecond();
        if (rates.size() <= before) return {percent, std::nullopt};
        double sum = 0;
        for (std::size_t i = before; i < rates.size(); ++i) sum += rates[i];
        return {percent, sum / static_cast<double>(rates.size() - before)};
    }
    void Minimise() const { OnWindow({"windowunmap", "--sync"}); }
    void Tap(glm::ivec2 at) const {
        // `%1` is the first window that the search in OnWindow found, and the position is relative
        // to that window.
        OnWindow({"mousemove", "--window", "%1", std::to_string(at.x), std::to_string(at.y), "click", "1"});
    }

private:
    // The command is chained to a search that waits for a visible window matching both process and
    // name. `timeout` ends that wait after 30 seconds.
    void OnWindow(const std::vector<std::string>& command) const {
        std::vector<std::string> line{
            "timeout", "30",    "xdotool", "search", "--sync", "--onlyvisible", "--all", "--pid", std::to_string(Id()),
            "--name",  "Tavrin"};
        line.insert(line.end(), command.begin(), command.end());
        content::RunProgram(line);
    }

    std::vector<double> FramesASecond() const {
        std::vector<double> rates;
        std::ifstream file(_hud.Path() / "fps");
        // Stops at the end or at the first thing that is not a number; a missing file gives an
        // empty list.
        for (double rate = 0; file >> rate;) rates.push_back(rate);
        return rates;
    }

    // The process comes after both directories, so it is destroyed before the directories it uses.
    // It is optional because its command is put together in the constructor's body.
    content::ScratchDirectory _saves;
    content::ScratchDirectory _hud;
    std::optional<ChildProcess> _process;
};

std::string Rate(const std::optional<double>& rate) {
    return rate ? fmt::format("{:.1f}", *rate) : "null";
}

// Shown, then with a window open and still over the board, then minimised; drawn whole and only where it changed,
// one after the other.
void MeasureRealGame(const Path& saves, glm::ivec2 opensWindow) {
    // Each pass starts a new game from the same save, so the window opened in the first is not
    // carried into the second.
    for (const bool drawsWhole : {true, false}) {
        const RunningGame game(saves, drawsWhole);
        std::this_thread::sleep_for(3s);
        const auto [shown, shownRate] = game.Measure();
        game.Tap(opensWindow);
        // Until the window has come in and settled.
        std::this_thread::sleep_for(2s);
        const auto [windowOpen, windowOpenRate] = game.Measure();
        game.Minimise();
        std::this_thread::sleep_for(1s);
        // Only the processor load is taken here; no frame rate is reported for a minimised window.
        const double minimised = PercentOfACore(game.Id());
        fmt::print(R"({{"scene": "tavrin{}", "percentOfACore": {{"shown": {:.0f}, "windowOpen": {:.0f}, )",
                   drawsWhole ? " whole" : "", shown, windowOpen);
        fmt::print(R"("minimised": {:.2f}}}, "fps": {{"shown": {}, "windowOpen": {}}}, )", minimised, Rate(shownRate),
                   Rate(windowOpenRate));
        // Must be read while the game still runs, as its /proc entry goes with it. The peak covers
        // everything since the start, not one of the three states.
        fmt::print("\"peakResidentMb\": {:.0f}}}\n", PeakResidentMb(std::to_string(game.Id())));
    }
}

}  // namespace

// `opensWindow` is a point inside the game's window. The save itself is only copied from, so both
// measurements begin with the same one.
void MeasureLaunches(const Path& saves, glm::ivec2 opensWindow) {
    MeasureStart(saves);
    MeasureRealGame(saves, opensWindow);
}

void LaunchUntilPlayable(const Path& saves) {
    // Declared first, so the lock is held until the host has been destroyed.
    const SaveDirectoryLock lock(saves);
    DesktopHost host("Tavrin", {.Packs = {game::OpenGameContent()}, .SaveDirectory = saves});
    Scenes::LoadNow(game::FirstScene);
    // Added before Run, which would otherwise have nothing here to ask it to quit.
    Engine::Use<BoardWatch>();
    host.Run();
}

// `process` is an id or "self", and `field` includes its colon, as in "VmRSS:". The number after
// it is in kilobytes, so 204800 gives 200. Throws if the field is absent or the process is gone.
double StatusMb(std::string_view process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("The system does not say how much memory is in use");
}

double PeakResidentMb(std::string_view process) {
    // The system's peak of resident memory, counted since the process began or since a "5" was
    // last written to its clear_refs, as late_game.cpp does for its own process.
    return StatusMb(process, "VmHWM:");
}

}  // namespace bench

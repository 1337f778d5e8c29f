#include "bench/late_game.h"

#include <fmt/core.h>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_DUMP_STATS
#endif

#include "bench/frame_meter.h"
#include "bench/launches.h"
#include "content/content_build.h"
#include "drive/batches.h"
#include "drive/commands.h"
#include "drive/late_save.h"
#include "drive/player.h"
#include "engine/core/clock.h"
#include "engine/platform/window.h"
#include "engine/render/render_texture.h"
#include "engine/render/stored_texture.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/hints/auto_hand_manager.h"
#include "game/board/track/boosts/speed_multiplier.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"
#include "game/progression/live_events/event_manager.h"

namespace bench {
namespace {

using namespace game;

constexpr double Megabyte = 1 << 20;

// What the allocator has handed out and not had back, GL's own memory included.
double HeapInUseMb() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte;
}

constexpr std::array WindowButtons{"ShopButton",     "SpeedUpButton", "ProfileButton",
                                   "PrestigeButton", "PotionsButton", "Currency/Pill"};

class LocalPlayer : public drive::Player {
public:
    explicit LocalPlayer(drive::SessionOptions options) : _session(std::move(options)) {
        WaitForBoard();
        CloseWindows();
    }

    Value Do(const std::string& command) override {
        Value answer = drive::Execute(_session, command);
        if (answer["ok"] != true) throw std::runtime_error(fmt::format("'{}' failed: {}", command, answer.ToJson()));
        return answer;
    }

private:
    drive::Session _session;
};

// Both are timers, which the save keeps.
void StartNitroAndAutoMerge() {
    Scenes::FindComponent<SpeedMultiplier>()->AddTimeOrStart(SpeedMultiplier::MaxDuration());
    GameMode::Current()->AutoHandManager()->AddSeconds(SpeedMultiplier::MaxDuration());
}

// Events that follow each other at once, so that one run can go through every theme; the towns as the game has them.
// With `first`, that event comes first.
std::string WriteQuickEvents(const std::filesystem::path& directory, std::string_view first = {}) {
    const std::filesystem::path file = directory / "remote.json";
    // No promotion of our other games in an advert's place: one over an event's summary would keep the run from home.
    std::ofstream out(file);
    out << R"({"town_enabled": "true", "event_unlock_unit_level": "1", "event_duration_days": "0.05",)"
        << R"( "event_interval_min_days": "0", "event_interval_max_days": "0", "cross_promo_rewarded_chance": "0")";
    if (!first.empty()) out << fmt::format(R"(, "event_priority_order": "[\"{}\"]")", first);
    out << "}";
    return file.string();
}

// Answers where the shop button is, for a tap on the real game.
glm::ivec2 MakeBusySave(const std::filesystem::path& saves, std::string_view firstEvent = {}) {
    // The real game is started on it too, and must not find that it has been away.
    const std::string remote = WriteQuickEvents(saves.parent_path(), firstEvent);
    drive::MakeLateSave({.SaveDirectory = saves, .Now = Time::UtcNow().AddSeconds(-10), .Remote = remote});
    LocalPlayer player({.SaveDirectory = saves, .Remote = remote});
    StartNitroAndAutoMerge();
    // The board's best pair merges within seconds; were its car new, its window would cover the board for the rest of
    // a measurement of the board.
    GameMode::Current()->Economy()->SetCurrentLastUnitLevelDiscovered(drive::LateSaveOptions{}.BestUnit + 2);
    const Value shop = drive::Operator::Named(player.Look()["controls"], WindowButtons.front());
    return glm::round(Vec2(shop["x"].AsNumber(), shop["y"].AsNumber()));
}

// The most the process has held, over all the spans that the system's peak was started again for, and in this span.
double mostResidentMb = 0;
double spanResidentMb = 0;

// The atlas pages on the device, by name.
std::set<std::string> ResidentPages() {
    static const std::vector<std::pair<std::string, std::shared_ptr<StoredTexture>>> pages = [] {
        std::vector<std::pair<std::string, std::shared_ptr<StoredTexture>>> found;
        for (const std::string& path : Assets::List("")) {
            const std::optional<Value> document = Assets::Document(path);
            if (!document || !document->IsMap() || (*document)["type"] != Value("StoredTexture")) continue;
            if (auto page = Assets::Find<StoredTexture>(path)) found.emplace_back(path, std::move(page));
        }
        return found;
    }();
    std::set<std::string> names;
    for (const auto& [name, page] : pages) {
        if (page->IsResident()) names.insert(std::filesystem::path(name).stem().string());
    }
    return names;
}

// Every frame from the first change of mode on, what the process holds after it and the most it held while drawing it,
// with the atlas pages that came and went.
class MemoryTrace {
public:
    void Begin(std::string what) {
        _what = std::move(what);
        _frame = 0;
        _start = Time::Real();
        _pages = ResidentPages();
        spanResidentMb = std::max(spanResidentMb, PeakResidentMb("self"));
        std::ofstream("/proc/self/clear_refs") << "5";
    }
    bool IsOn() const { return !_what.empty(); }

    void Sample() {
        const double peak = PeakResidentMb("self");
        spanResidentMb = std::max(spanResidentMb, peak);
        std::ofstream("/proc/self/clear_refs") << "5";
        std::string pages;
        const std::set<std::string> now = ResidentPages();
        for (const std::string& page : _pages) {
            if (!now.contains(page)) pages += " -" + page;
        }
        for (const std::string& page : now) {
            if (!_pages.contains(page)) pages += " +" + page;
        }
        if (!pages.empty()) {
            pages += " =";
            for (const std::string& page : now) pages += " " + page;
        }
        _pages = now;
        std::string windows;
        for (const auto& window : TavrinGame::WindowMgr()->StackedWindows()) {
            windows += (windows.empty() ? "" : " ") + window->Definition()->ID;
        }
        fmt::print(
            "{{\"scene\": \"trace\", \"of\": \"{}\", \"frame\": {}, \"ms\": {:.0f}, \"peakMb\": {:.0f}, "
            "\"residentMb\": {:.0f}, \"fileMb\": {:.0f}, \"heapMb\": {:.0f}, \"pagesMb\": {:.0f}, "
            "\"picturesMb\": {:.0f}, \"windows\": \"{}\", \"pages\": \"{}\"}}\n",
            _what, _frame++, 1000 * (Time::Real() - _start), peak, StatusMb("self", "VmRSS:"),
            StatusMb("self", "RssFile:"), HeapInUseMb(), static_cast<double>(StoredTexture::ResidentBytes()) / Megabyte,
            static_cast<double>(RenderTexture::ResidentBytes()) / Megabyte, windows, pages);
    }

private:
    std::string _what;
    int _frame = 0;
    double _start = 0;
    std::set<std::string> _pages;
};

// Draws every frame, and once the game is under way times it too: all of them, those of the main screen, and those
// without a window in each theme.
class TimedFrames {
public:
    explicit TimedFrames(bool listsBatches) : _listsBatches(listsBatches) {}

    void Tick(Engine& engine) {
        const auto frame = [&] {
            engine.Tick(Engine::Drawing::Draw);
            if (Trace.IsOn()) Trace.Sample();
        };
        if (!_isTiming) return frame();
        const bool isCovered = !TavrinGame::WindowMgr()->StackedWindows().empty();
        const FrameCost cost = FrameMeter::Time(frame);
        _all.Add(cost);
        _sinceMarkMs += cost.FrameMs;
        if (_isInLevelUp) {
            _levelUp.Add(cost);
            KeepBatchesIfBusiest("level up", cost);
        }
        _longestSinceMarkMs = std::max(_longestSinceMarkMs, cost.FrameMs);
        if (isCovered || !TavrinGame::WindowMgr()->StackedWindows().empty() || !GameMode::IsHostReady()) return;
        if (_isInTheme) {
            const std::string theme = GameMode::Current()->Definition()->GameModePrefix();
            _themes[theme].Add(cost);
            KeepBatchesIfBusiest(fmt::format("board {}", theme), cost);
        } else {
            _mainScreen.Add(cost);
            KeepBatchesIfBusiest("main screen", cost);
        }
    }

    void StartTiming() { _isTiming = true; }
    // Whether the frames from now on are also those of a level-up.
    void TimeLevelUp(bool isInLevelUp) { _isInLevelUp = isInLevelUp; }
    // From now on the board's frames count for the theme that is shown.
    void TimeThemes() { _isInTheme = true; }
    // The frames' own time since the last call.
    double TakeFrameMs() { return std::exchange(_sinceMarkMs, 0); }
    double TakeLongestFrameMs() { return std::exchange(_longestSinceMarkMs, 0); }

    MemoryTrace Trace;
    bool TracesMemory = false;

    void Print() const {
        _all.Print("game");
        _mainScreen.Print("main screen");
        _levelUp.Print("level up");
        for (const auto& [theme, frames] : _themes) frames.Print(fmt::format("board {}", theme));
        for (const auto& [scene, busiest] : _busiest) {
            Value::List batches;
            for (const Value& batch : busiest.Batches["batches"].AsList()) {
                std::string sprites;
                if (!batch["sprites"].IsNull()) {
                    for (const Value& sprite : batch["sprites"].AsList()) {
                        if (sprites.size() > 60) break;
                        sprites += " " + std::filesystem::path(sprite.AsText()).stem().string();
                    }
                }
                batches.push_back(
                    fmt::format("{} {}{}", batch["texture"].AsText(), batch["material"].AsText(), sprites));
            }
            fmt::print("{}\n", Value(Value::Map{{"scene", "batches"},
                                                {"of", scene},
                                                {"drawCalls", busiest.DrawCalls},
                                                {"wholeFrame", busiest.Batches["calls"]},
                                                {"pages", busiest.Batches["pages"]},
                                                {"batches", std::move(batches)}})
                                   .ToJson());
        }
    }

private:
    struct Busiest {
        int DrawCalls = 0;
        Value Batches;
    };

    // What a whole frame would draw now, kept for the frame with the most draw calls of each scene.
    void KeepBatchesIfBusiest(const std::string& scene, const FrameCost& cost) {
        if (!_listsBatches) return;
        Busiest& busiest = _busiest[scene];
        if (!busiest.Batches.IsNull() && cost.DrawCalls <= busiest.DrawCalls) return;
        busiest = {cost.DrawCalls, drive::ListBatches()};
    }

    bool _listsBatches;
    std::map<std::string, Busiest> _busiest;
    bool _isTiming = false;
    bool _isInTheme = false;
    bool _isInLevelUp = false;
    double _sinceMarkMs = 0;
    double _longestSinceMarkMs = 0;
    FrameMeter _all;
    FrameMeter _mainScreen;
    FrameMeter _levelUp;
    std::map<std::string, FrameMeter> _themes;
};

// The most held since the last call, which starts the peak again.
double TakePeakResidentMb() {
    const double peak = std::max(PeakResidentMb("self"), std::exchange(spanResidentMb, 0));
    mostResidentMb = std::max(mostResidentMb, peak);
    std::ofstream("/proc/self/clear_refs") << "5";
    return peak;
}

double MostResidentMb() {
    return std::max({mostResidentMb, spanResidentMb, PeakResidentMb("self")});
}

// What the process holds now, and the most it held since the line before: after a change of mode, or with a window
// just opened.
void PrintResident(const std::string& where, double seconds, double longestFrameMs) {
    fmt::print(
        "{{\"scene\": \"resident\", \"mode\": \"{}\", \"seconds\": {:.2f}, \"residentMb\": {:.0f}, "
        "\"anonMb\": {:.0f}, \"heapMb\": {:.0f}, \"texturesMb\": {:.0f}, \"fileMb\": {:.0f}, "
        "\"peakSinceMb\": {:.0f}, \"longestFrameMs\": {:.0f}}}\n",
        where, seconds, StatusMb("self", "VmRSS:"), StatusMb("self", "RssAnon:"), HeapInUseMb(),
        static_cast<double>(StoredTexture::ResidentBytes()) / Megabyte, StatusMb("self", "RssFile:"),
        TakePeakResidentMb(), longestFrameMs);
}

bool IsBoardAtRest(const Value& look) {
    return look["changingMode"] == false && look["windows"].AsList().empty() &&
           !drive::Operator::Named(look["controls"], drive::Player::BuyButton).IsNull();
}

// Closes the topmost window, if any. The promotion that may come in a video's place does not go with the back key: it
// is closed by its button once that is shown.
void DismissTopWindow(drive::Player& player, const Value& look) {
    const auto& windows = look["windows"].AsList();
    if (windows.empty()) return;
    if (windows.back() != Value("InjectedCrossPromo")) return (void)player.Do("back");
    const Value close = drive::Operator::Named(look["controls"], "InjectedCrossPromo/Panel/CloseButton");
    if (!close.IsNull()) player.TapAt(close);
}

void CloseAllWindows(drive::Player& player) {
    const auto closed = [&](const Value& look) {
        DismissTopWindow(player, look);
        return look["windows"].AsList().empty();
    };
    player.WaitFor(closed, "the windows to close", 60);
}

// Keeps the board full and busy: buys while a cell is free, and merges when few are.
void PlayASecond(drive::Player& player) {
    CloseAllWindows(player);
    const Value look = player.Look();
    const Value buy = drive::Operator::Named(look["controls"], drive::Player::BuyButton);
    if (!buy.IsNull() && drive::Cells::Read(look).CountEmpty() > 0) player.TapAt(buy);
    if (drive::Cells::Read(look).CountEmpty() < 2) player.MergeAPair();
    player.Wait(1);
}

// Goes into each live event in turn from the main mode, plays its board, and comes back as the event ends.
void PlayEveryTheme(drive::Player& player, TimedFrames& frames, int seconds) {
    frames.TimeThemes();
    std::set<std::string> seen;
    std::vector<double> changeSeconds;
    std::vector<double> changeFrameMs;
    const auto tap = [&](std::string what) {
        if (frames.TracesMemory) frames.Trace.Begin(std::move(what));
        player.Tap("EventButton");
    };
    const auto change = [&](const drive::Operator::Condition& arrived) {
        const double start = Time::Real();
        frames.TakeFrameMs();
        frames.TakeLongestFrameMs();
        player.WaitFor([&](const Value& look) { return arrived(look) && IsBoardAtRest(look); }, "the board", 60);
        if (frames.TracesMemory) frames.Trace.Begin("at rest in " + player.Look()["mode"].AsText());
        changeSeconds.push_back(Time::Real() - start);
        changeFrameMs.push_back(frames.TakeFrameMs());
        PrintResident(player.Look()["mode"].AsText(), changeSeconds.back(), frames.TakeLongestFrameMs());
    };
    for (;;) {
        CloseAllWindows(player);
        player.WaitFor(
            [](const Value& look) { return !drive::Operator::Named(look["controls"], "EventButton").IsNull(); },
            "an event", 600);
        tap(fmt::format("to an event, change {}", changeSeconds.size() + 1));
        change([](const Value& look) { return look["mode"] != "main"; });
        const std::string theme = player.Look()["mode"].AsText();
        if (!seen.insert(theme).second) break;
        for (int second = 0; second < seconds; ++second) PlayASecond(player);
        CloseAllWindows(player);
        tap("home from " + player.Look()["mode"].AsText());
        change([](const Value& look) { return look["mode"] == "main"; });
        // The event ends, and the next one begins at once.
        if (frames.TracesMemory) frames.Trace.Begin("the end of " + theme);
        player.Away(2 * 3600);
        // The event's summary is closed, which pays its reward.
        const auto isHome = [&](const Value& look) {
            DismissTopWindow(player, look);
            return look["mode"] == "main" && IsBoardAtRest(look);
        };
        player.WaitFor(isHome, "home", 60);
    }
    const auto most = [](const std::vector<double>& values) { return *std::ranges::max_element(values); };
    fmt::print(
        "{{\"scene\": \"change of mode\", \"themes\": {}, \"changes\": {}, \"mostSeconds\": {:.2f}, "
        "\"mostFrameMs\": {:.0f}, \"peakResidentMb\": {:.0f}}}\n",
        seen.size(), changeSeconds.size(), most(changeSeconds), most(changeFrameMs), MostResidentMb());
}

// Gives the experience that is missing for the next level: its card comes and goes, and the rewards fly in.
void LevelUp(drive::Player& player, TimedFrames& frames) {
    CloseAllWindows(player);
    const std::shared_ptr<Economy> economy = GameMode::Current()->Economy();
    economy->AddPlayerXP(economy->GetPlayerNextLevelXPRequirement() - economy->PlayerLevelXP());
    frames.TimeLevelUp(true);
    player.Wait(7);
    frames.TimeLevelUp(false);
}

void Play(const std::filesystem::path& saves, const LateGameOptions& options) {
    TimedFrames frames(options.ListsBatches);
    frames.TracesMemory = options.TracesMemory;
    LocalPlayer player({.SaveDirectory = saves,
                        .Remote = WriteQuickEvents(saves.parent_path()),
                        .Tick = [&](Engine& engine) { frames.Tick(engine); }});
    frames.StartTiming();

    // The hand merges and drives; buying keeps the board full and gives it more to do.
    for (int second = 0; second < options.Seconds; ++second) {
        CloseAllWindows(player);
        const Value look = player.Look();
        const Value buy = drive::Operator::Named(look["controls"], drive::Player::BuyButton);
        if (!buy.IsNull() && drive::Cells::Read(look).CountEmpty() > 0) player.TapAt(buy);
        player.Wait(1);
    }
    CloseAllWindows(player);
    if (!options.Shot.empty()) player.Do("shot " + options.Shot);
    PrintResident("main, played", 0, frames.TakeLongestFrameMs());
    LevelUp(player, frames);

    PrintResident("main, level up", 0, frames.TakeLongestFrameMs());
    for (const std::string_view button : WindowButtons) {
        CloseAllWindows(player);
        const double start = Time::Real();
        player.Tap(button);
        player.WaitFor([](const Value& look) { return !look["windows"].AsList().empty(); }, button);
        player.Wait(1);
        PrintResident(fmt::format("main, {}", button), Time::Real() - start, frames.TakeLongestFrameMs());
    }
    PlayEveryTheme(player, frames, options.Seconds / 4);
    frames.Print();
    fmt::print("{{\"scene\": \"memory\", \"peakResidentMb\": {:.0f}}}\n", MostResidentMb());
}

void PlayOneBoard(const std::filesystem::path& saves, const BoardOptions& options) {
    FrameMeter meter;
    bool isTiming = false;
    const auto tick = [&](Engine& engine) {
        if (!isTiming) return engine.Tick(Engine::Drawing::Draw);
        // A frame with a window is neither timed nor profiled.
        if (!TavrinGame::WindowMgr()->StackedWindows().empty()) return engine.Tick(Engine::Drawing::Draw);
        const FrameCost cost = FrameMeter::Time([&] { MeasuredBoardFrame(engine); });
        if (TavrinGame::WindowMgr()->StackedWindows().empty()) meter.Add(cost);
        if (options.ProfileEachFrame) CALLGRIND_DUMP_STATS;
    };
    LocalPlayer player(
        {.SaveDirectory = saves, .Remote = WriteQuickEvents(saves.parent_path(), options.Theme), .Tick = tick});
    // The events come in turn: let each that is not the one asked for end, as the run of every theme does.
    for (std::size_t event = 0; options.Theme != "main"; ++event) {
        if (event > EventManager::Instance()->Definitions->Events.size())
            throw std::runtime_error(fmt::format("no event shows {}", options.Theme));
        CloseAllWindows(player);
        player.WaitFor(
            [](const Value& look) { return !drive::Operator::Named(look["controls"], "EventButton").IsNull(); },
            "an event", 600);
        // Dismisses what a change brings: a new unit, the summary of the event that ended.
        const auto arrived = [&](bool isHome) {
            return [&player, isHome](const Value& look) {
                DismissTopWindow(player, look);
                return (look["mode"] == "main") == isHome && IsBoardAtRest(look);
            };
        };
        player.Tap("EventButton");
        player.WaitFor(arrived(false), "an event", 60);
        if (player.Look()["mode"] == options.Theme) break;
        player.Tap("EventButton");
        player.WaitFor(arrived(true), "home", 60);
        player.Away(2 * 3600);
        player.WaitFor(arrived(true), "home", 60);
    }
    for (int second = 0; second < options.WarmSeconds; ++second) PlayASecond(player);
    CloseAllWindows(player);
    isTiming = true;
    CALLGRIND_START_INSTRUMENTATION;
    for (int frame = 0; frame < options.Frames; frame += 60) {
        if (frame > 0) CloseAllWindows(player);
        player.Wait(std::min(60, options.Frames - frame) / 60.0);
        const Value look = player.Look();
        if (drive::Cells::Read(look).CountEmpty() > 0) {
            const Value buy = drive::Operator::Named(look["controls"], drive::Player::BuyButton);
            if (!buy.IsNull()) player.TapAt(buy);
        }
        if (drive::Cells::Read(look).CountEmpty() < 2) player.MergeAPair();
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    isTiming = false;
    if (player.Look()["mode"] != options.Theme) throw std::runtime_error("the board left its theme");
    meter.Print(fmt::format("board {}", options.Theme));
}

}  // namespace

[[gnu::noinline]] void MeasuredBoardFrame(Engine& engine) {
    engine.Tick(Engine::Drawing::Draw);
}

void RunBoard(const BoardOptions& options) {
    const content::ScratchDirectory scratch;
    const std::filesystem::path saves = scratch.Path() / "saves";
    MakeBusySave(saves, options.Theme);
    std::optional<Window> window;
    if (std::getenv("DISPLAY")) window.emplace(Window::Options{.Title = "Tavrin", .WaitsForDisplay = false});
    PlayOneBoard(saves, options);
}

void RunLateGame(const LateGameOptions& options) {
    const content::ScratchDirectory scratch;
    const std::filesystem::path saves = scratch.Path() / "saves";
    const glm::ivec2 shop = MakeBusySave(saves);

    std::optional<Window> window;
    if (std::getenv("DISPLAY")) {
        if (!options.FramesOnly) MeasureLaunches(saves, shop);
        if (options.LaunchesOnly) return;
        window.emplace(Window::Options{.Title = "Tavrin", .WaitsForDisplay = false});
    }
    Play(saves, options);
}

void WriteLateSave(const std::filesystem::path& saves) {
    const glm::ivec2 shop = MakeBusySave(saves);
    fmt::print("{{\"shop\": [{}, {}]}}\n", shop.x, shop.y);
}

}  // namespace bench

#include "bench/late_game.h"

#include <fmt/core.h>

#include <cstdlib>

#include "bench/frame_meter.h"
#include "bench/launches.h"
#include "content/content_build.h"
#include "drive/commands.h"
#include "drive/late_save.h"
#include "drive/player.h"
#include "engine/platform/window.h"
#include "engine/scene/scene.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/hints/auto_hand_manager.h"
#include "game/board/track/boosts/speed_multiplier.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"

namespace bench {
namespace {

using namespace game;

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

void MakeBusySave(const std::filesystem::path& saves) {
    // The real game is started on it too, and must not find that it has been away.
    drive::MakeLateSave({.SaveDirectory = saves, .Now = Time::UtcNow().AddSeconds(-10)});
    const LocalPlayer player({.SaveDirectory = saves});
    StartNitroAndAutoMerge();
}

// Draws every frame, and once the game is under way times it too.
class TimedFrames {
public:
    void Tick(Engine& engine) {
        const auto frame = [&] { engine.Tick(Engine::Drawing::Draw); };
        if (!_isTiming) return frame();
        const bool isCovered = !TavrinGame::WindowMgr()->StackedWindows().empty();
        const FrameCost cost = FrameMeter::Time(frame);
        _all.Add(cost);
        if (!isCovered && TavrinGame::WindowMgr()->StackedWindows().empty()) _mainScreen.Add(cost);
    }

    void StartTiming() { _isTiming = true; }

    void Print() const {
        _all.Print("game");
        _mainScreen.Print("main screen");
    }

private:
    bool _isTiming = false;
    FrameMeter _all;
    FrameMeter _mainScreen;
};

void Play(const std::filesystem::path& saves, const LateGameOptions& options) {
    TimedFrames frames;
    LocalPlayer player({.SaveDirectory = saves, .Tick = [&](Engine& engine) { frames.Tick(engine); }});
    frames.StartTiming();

    // The hand merges and drives; buying keeps the board full and gives it more to do.
    for (int second = 0; second < options.Seconds; ++second) {
        player.CloseWindows();
        const Value look = player.Look();
        const Value buy = drive::Operator::Named(look["controls"], drive::Player::BuyButton);
        if (!buy.IsNull() && drive::Cells::Read(look).CountEmpty() > 0) player.TapAt(buy);
        player.Wait(1);
    }
    player.CloseWindows();
    if (!options.Shot.empty()) player.Do("shot " + options.Shot);

    for (const std::string_view button : WindowButtons) {
        player.CloseWindows();
        player.Tap(button);
        player.WaitFor([](const Value& look) { return !look["windows"].AsList().empty(); }, button);
        player.Wait(1);
    }
    frames.Print();
    fmt::print("{{\"scene\": \"memory\", \"peakResidentMb\": {:.0f}}}\n", PeakResidentMb("self"));
}

}  // namespace

void RunLateGame(const LateGameOptions& options) {
    const content::ScratchDirectory scratch;
    const std::filesystem::path saves = scratch.Path() / "saves";
    MakeBusySave(saves);

    std::optional<Window> window;
    if (std::getenv("DISPLAY")) {
        if (!options.FramesOnly) MeasureLaunches(saves);
        window.emplace(Window::Options{.Title = "Tavrin", .WaitsForDisplay = false});
    }
    Play(saves, options);
}

}  // namespace bench

/*
 * Runs the game on a virtual clock that moves only when a frame is run or time away is asked for.
 * Input methods push an event and then call Frame, which advances the clock, ticks the engine, and
 * afterwards compares redraws, checks remote keys and records sound as far as these are wanted.
 * Positions are kept from the top left and flipped just before they go to Input. On closing, the
 * clock's time is written to the save directory, and the next session there goes on from it unless
 * it is given a date.
 */
#include "drive/session.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>

#include "drive/remote_keys.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound.h"
#include "engine/core/guard.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/process.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/scene/pack.h"
#include "engine/scene/scene.h"
#include "framework/core/saves/save_writer.h"
#include "game/model/remote/remote_config_fetcher.h"

namespace drive {
namespace {

constexpr double DragSeconds = 0.3;

EngineOptions EngineOptionsFor(const SessionOptions& options, const Clock& clock) {
    std::vector packs{game::OpenGameContent()};
    // The test pack is opened only for a scene in it, so a session of the game itself runs on the
    // game's content alone.
    if (options.Scene.starts_with("test/")) packs.push_back(Pack::Open(InstalledPack("test")));
    return {packs, options.SaveDirectory, options.Remote, options.Size, options.Seed, &clock,
            true,  options.DeveloperTools};
}

// Makes a WAV file of two float channels: a header of 44 bytes and then the frames as they lie in
// memory.
std::string EncodeWav(std::span<const Vec2> frames) {
    std::string wav;
    const auto put = [&](std::size_t number, int bytes) {
        // Lowest byte first, as WAV wants it: put(300, 2) writes 44 and then 1.
        for (int i = 0; i < bytes; ++i) wav += static_cast<char>(number >> (8 * i));
    };
    constexpr int FloatSamples = 3;
    wav += "RIFF";
    // This size leaves out the first 8 bytes of the file, so it is the 44 of the header less 8,
    // plus the samples.
    put(36 + frames.size_bytes(), 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(FloatSamples, 2);
    put(2, 2);
    put(SampleRate, 4);
    put(SampleRate * sizeof(Vec2), 4);
    put(sizeof(Vec2), 2);
    put(32, 2);
    wav += "data";
    put(frames.size_bytes(), 4);
    return wav.append(reinterpret_cast<const char*>(frames.data()), frames.size_bytes());
}

}  // namespace

// Its own inverse: on a screen 960 high, 100 becomes 860, and 860 becomes 100 again.
Vec2 FlipY(Vec2 position) {
    return {position.x, Screen::Size().y - position.y};
}

// Members are initialised in the order of their declaration, and that order matters: the directory
// is locked before StartTime reads the clock file in it, and the engine comes after the clock
// whose address it is given.
Session::Session(SessionOptions options)
    : _options(std::move(options)),
      _lock(_options.SaveDirectory),
      _clock(StartTime()),
      _engine(EngineOptionsFor(_options, _clock)) {
    if (!_options.SoundFile.empty()) {
        Sound::Output();
        // Names each sound in the log at the second of the recording it starts at, to tell what is heard.
        Sound::OnPlayed.Add(&_engine, [this](const SoundClip& clip) {
            Log::Info("Heard {} at {:.2f} s", clip.Data, static_cast<double>(_heard.size()) / SampleRate);
        });
    }
    Device::OnOpenUrl.Add(&_engine, [this](const std::string& url) { _openedUrls.push_back(url); });
    Scenes::LoadNow(_options.Scene);
}

Session::~Session() {
    Application::Quit();
    // The writes come after Quit, so the stored time is that of the end. They sit inside Guarded
    // because an exception that left a destructor would end the process.
    Guarded("closing", [&] {
        ReplaceFile(ClockFile(), _clock.UtcNow().ToString());
        if (!_options.SoundFile.empty()) ReplaceFile(_options.SoundFile, EncodeWav(_heard));
    });
}

std::filesystem::path Session::ClockFile() const {
    return _options.SaveDirectory / "drive-clock.txt";
}

DateTime Session::StartTime() const {
    if (_options.Now) return *_options.Now;
    // Without a date given, the stored clock counts; if that cannot be read or parsed, the session
    // starts at the time of a new VirtualClock.
    return DateTime::Parse(ReadFile(ClockFile()).value_or("")).value_or(VirtualClock().UtcNow());
}

namespace {

void CompareRedraw(RedrawCheck& check) {
    const RedrawComparison comparison = Graphics::CompareRedraw();
    const double screen = static_cast<double>(Screen::Width()) * Screen::Height();
    ++check.Frames;
    // A running mean, which needs Frames to be counted up first: shares of 0.5 and 0.1 give 0.5,
    // then 0.5 + (0.1 - 0.5) / 2 = 0.3.
    check.RedrawnShare += (comparison.PixelsRedrawn / screen - check.RedrawnShare) / check.Frames;
    check.StillRedrawnShare += (comparison.PixelsRedrawnInStill / screen - check.StillRedrawnShare) / check.Frames;
    check.CoveredScreens +=
        (static_cast<double>(comparison.PixelsCovered) / screen - check.CoveredScreens) / check.Frames;
    check.ScissoredScreens +=
        (static_cast<double>(comparison.PixelsScissored) / screen - check.ScissoredScreens) / check.Frames;
    if (comparison.DifferingWithoutStill > 0) {
        ++check.DifferingWithoutStill;
        check.MostDifferingWithoutStill = std::max(check.MostDifferingWithoutStill, comparison.DifferingWithoutStill);
        if (!check.FirstDifferenceWithoutStill) {
            const glm::ivec2 at = *comparison.FirstDifferenceWithoutStill;
            // Turns a row counted from the bottom into one from the top. Rows are indices, hence
            // the extra 1: on a screen 960 high, row 0 becomes 959.
            check.FirstDifferenceWithoutStill = glm::ivec2(at.x, Screen::Height() - 1 - at.y);
        }
    }
    // The comparison without the still picture is handled above this return, since a frame may
    // differ there and nowhere else.
    if (comparison.DifferingPixels == 0) return;
    ++check.DifferingFrames;
    if (check.FirstDifferingFrame) return;
    // Counted from 1, as Frames already includes this frame.
    check.FirstDifferingFrame = check.Frames;
    const glm::ivec2 at = *comparison.FirstDifference;
    check.FirstDifference = glm::ivec2(at.x, Screen::Height() - 1 - at.y);
}

}  // namespace

void Session::Frame(Engine::Drawing drawing) {
    _clock.Advance(1.0 / _options.FramesPerSecond);
    if (_dieAt && _clock.SteadySeconds() >= *_dieAt) {
        // Game time runs far ahead of the writer's thread here; in a real second it keeps up with what was committed.
        framework::SaveWriter::Shared()->AwaitAttempted();
        // SIGKILL cannot be caught, so no destructor runs: the game does not get to quit, and the
        // clock file stays as it was.
        std::raise(SIGKILL);
    }
    // A Tick from the options replaces the engine's own and takes no notice of `drawing`. During a
    // redraw check the engine skips drawing, because CompareRedraw draws the frame itself.
    _options.Tick ? _options.Tick(_engine) : _engine.Tick(_redrawCheck ? Engine::Drawing::Skip : drawing);
    if (_redrawCheck) CompareRedraw(*_redrawCheck);
    ReportUnlistedRemoteKeys();
    if (_options.SoundFile.empty()) return;
    const auto count = static_cast<std::size_t>(SampleRate / _options.FramesPerSecond);
    // The recording grows by one frame's worth, and only that new tail is mixed into, so it
    // follows game time however fast the frames really run.
    _heard.resize(_heard.size() + count);
    Sound::Output()->Mix(std::span(_heard).last(count));
}

void Session::ReportUnlistedRemoteKeys() {
    const std::set<std::string>& read = game::RemoteConfigFetcher::KeysRead();
    // The list is searched only when the number of keys read has changed. Then all of them are
    // gone through, so an unlisted key is logged again whenever another key joins.
    if (std::exchange(_remoteKeysChecked, read.size()) == read.size()) return;
    for (const std::string& key : read) {
        if (std::ranges::count(RemoteKeys(), key, &RemoteKey::Name) > 0) continue;
        Log::Error("The remote key '{}' needs a line in tools/drive/remote_keys.cpp", key);
    }
}

void Session::Wait(double seconds) {
    // Rounded to whole frames: at 60 a second, 0.25 s runs 15 frames and 0.005 s runs none.
    for (int left = RoundToInt(seconds * _options.FramesPerSecond); left > 0; --left) Frame();
}

void Session::PushTouch(Touch::Phase phase) {
    Input::Push({phase, 0, FlipY(_finger)});
    Frame();
}

void Session::Down(Vec2 position) {
    _finger = position;
    PushTouch(Touch::Phase::Down);
}

void Session::Move(Vec2 position) {
    _finger = position;
    PushTouch(Touch::Phase::Move);
}

void Session::Up() {
    PushTouch(Touch::Phase::Up);
}

// Takes four frames: the finger goes down, rests, goes up, and the game has one more to respond.
void Session::Tap(Vec2 position) {
    Down(position);
    Frame();
    Up();
    Frame();
}

void Session::Drag(Vec2 from, Vec2 to) {
    Down(from);
    // At 60 frames a second this makes 18 moves; at very low rates there are still 2. The last
    // step lands exactly on `to`, where Up then lifts the finger.
    const int steps = std::max(RoundToInt(DragSeconds * _options.FramesPerSecond), 2);
    for (int step = 1; step <= steps; ++step) Move(Lerp(from, to, static_cast<float>(step) / steps));
    Up();
    Frame();
}

void Session::Scroll(Vec2 position, float notches) {
    Input::PushWheel(notches, FlipY(position));
    Frame();
}

void Session::Type(std::string_view text) {
    Input::PushText(text);
    Frame();
}

void Session::Press(Key key) {
    Input::Push(key);
    Frame();
}

void Session::Away(double seconds) {
    Application::SetPaused(true);
    if (seconds >= 0) {
        _clock.Advance(seconds);
    } else {
        // Going back changes only the date, because steady time must not run backwards.
        _clock.SetUtc(_clock.UtcNow().AddSeconds(seconds));
    }
    Application::SetPaused(false);
    Frame();
}

void Session::DieAfter(double seconds) {
    _dieAt = _clock.SteadySeconds() + seconds;
}

void Session::StartRedrawCheck() {
    _redrawCheck.emplace();
    // The first frame is drawn whole, and tells nothing.
    Graphics::DamageAll();
}

RedrawCheck Session::StopRedrawCheck() {
    if (!_redrawCheck) throw std::invalid_argument("the redraw check is not running");
    // Takes the result out and turns the check off in one go, so the next check starts from zero.
    return *std::exchange(_redrawCheck, std::nullopt);
}

void Session::Shot(const std::filesystem::path& file) {
    Graphics::CaptureScreen().SavePng(file);
}

FrameCosts Session::DrawFrames(int count) {
    FrameCosts costs;
    std::vector<double> milliseconds;
    // Discards what was gathered before, so that the first frame is charged only with its own draw
    // calls and GL time.
    Graphics::TakeStatistics();
    const auto processTime = [] {
        std::timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double processBefore = processTime();
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        Frame(Engine::Drawing::Draw);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        const FrameStatistics drawn = Graphics::TakeStatistics();
        // The time spent in GL is taken off, which leaves the processor's side of the frame.
        milliseconds.push_back((spent.count() - drawn.GlSeconds) * 1000);
        costs.MostDrawCalls = std::max(costs.MostDrawCalls, drawn.DrawCalls);
    }
    // With no frames there is nothing to index or divide by, so all costs stay 0.
    if (milliseconds.empty()) return costs;
    costs.ProcessMs = (processTime() - processBefore) / count;
    std::ranges::sort(milliseconds);
    costs.MedianMs = milliseconds[milliseconds.size() / 2];
    // For 200 frames this is entry 198 of the sorted times, and the median is entry 100. The index
    // stays below the size for any count.
    costs.P99Ms = milliseconds[milliseconds.size() * 99 / 100];
    return costs;
}

}  // namespace drive

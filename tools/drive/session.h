#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/value.h"
#include "engine/platform/files.h"
#include "engine/scene/engine.h"
#include "engine/scene/input.h"
#include "game/launch.h"

namespace drive {

using namespace engine;

struct SessionOptions {
    std::filesystem::path SaveDirectory;
    std::uint64_t Seed = 0;
    glm::ivec2 Size{540, 960};
    int FramesPerSecond = 60;
    // Without one, the clock goes on from where the last session on this directory stopped.
    std::optional<DateTime> Now = {};
    std::string Remote = {};
    // Another scene than the game's first, which may be one of tests/content: "test/gallery".
    std::string Scene = std::string(game::FirstScene);
    // Where to write all that was heard, as a WAV file.
    std::filesystem::path SoundFile = {};
    // Steps the engine through a frame, for whoever wants to draw or time them all.
    std::function<void(Engine&)> Tick = {};
    // The developer tools; SaveDirectory should then be game::DeveloperSaveDirectory of the player's.
    bool DeveloperTools = false;
};

// How the frames drawn only where they changed compared with the same frames drawn whole.
struct RedrawCheck {
    int Frames = 0;
    int DifferingFrames = 0;
    double RedrawnShare = 0;       // of all the pixels of all the frames
    double StillRedrawnShare = 0;  // the same, of a still picture under them
    // Of the same, in screens a frame: the boxes of what the rasteriser was given, once for each layer, and the
    // scissor boxes of the draw calls that it stepped over.
    double CoveredScreens = 0;
    double ScissoredScreens = 0;
    std::optional<int> FirstDifferingFrame;
    std::optional<glm::ivec2> FirstDifference;  // window pixels from the top left
    // Of the frames drawn over a still picture, those that differ from the same drawn whole without it, and where.
    int DifferingWithoutStill = 0;
    std::optional<glm::ivec2> FirstDifferenceWithoutStill;
    int MostDifferingWithoutStill = 0;  // pixels in one frame
};

struct FrameCosts {
    double MedianMs = 0;
    double P99Ms = 0;
    int MostDrawCalls = 0;
    double ProcessMs = 0;  // processor time of the whole process, all threads, a frame on average
};

// The real game, offscreen and on a virtual clock, touched only as a player could touch it.
// Positions are window pixels from the top left.
class Session {
public:
    explicit Session(SessionOptions options);
    // Closes the game as a player would.
    ~Session();

    void Wait(double seconds);
    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up();
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to);
    void Scroll(Vec2 position, float notches);
    void Type(std::string_view text);
    void Press(Key key);
    // Pauses, moves the device's clock (backwards too) and resumes.
    void Away(double seconds);
    // After that many seconds of frames, the process ends at once, as a phone or a power cut may end it.
    void DieAfter(double seconds);

    void Shot(const std::filesystem::path& file);
    FrameCosts DrawFrames(int count);
    // The addresses that the game has asked the system to open, oldest first; none is opened.
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }
    // While on, every frame is drawn twice, only where it changed and whole, and the two compared. Turning it off
    // answers how they compared since it was turned on.
    void StartRedrawCheck();
    RedrawCheck StopRedrawCheck();

private:
    void Frame(Engine::Drawing drawing = Engine::Drawing::Skip);
    void ReportUnlistedRemoteKeys();
    void PushTouch(Touch::Phase phase);
    std::filesystem::path ClockFile() const;
    DateTime StartTime() const;

    SessionOptions _options;
    SaveDirectoryLock _lock;
    VirtualClock _clock;
    Engine _engine;
    Vec2 _finger{0};
    std::vector<Vec2> _heard;
    std::size_t _remoteKeysChecked = 0;
    std::vector<std::string> _openedUrls;
    std::optional<double> _dieAt;
    std::optional<RedrawCheck> _redrawCheck;
};

// Window pixels from the top left to the engine's screen pixels from the bottom left, or back.
Vec2 FlipY(Vec2 position);

}  // namespace drive

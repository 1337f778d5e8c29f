#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Clock;
class Pack;
class World;

// The moments of a frame at which systems run; Engine::Tick shows what lies between them.
enum class FramePhase {
    Input,     // before Update: pointer events
    Animate,   // after Update and routines: tweens, animators
    Simulate,  // after LateUpdate: particles, trails, sound
    Layout,    // last before drawing; also in frames that are not drawn
    Draw,      // only in frames that are drawn
};

// A part of the engine that keeps state for a whole run, such as the tweens or the renderer. See Engine::Use.
class System : public Tracked {
public:
    virtual void Run(FramePhase) {}
};

struct EngineOptions {
    // A later pack's entries hide an earlier one's.
    std::vector<std::shared_ptr<const Pack>> Packs = {};
    std::filesystem::path SaveDirectory = {};
    // A file or address that replaces the usual source of remote values.
    std::string Remote = {};
    glm::ivec2 ScreenSize{540, 960};
    std::uint64_t Seed = 0;
    // Null for the device's clock. It must outlive the engine.
    const Clock* TimeSource = nullptr;
    // Set by tests and the driver, where the same input must give the same frames: work that runs on another thread is
    // then waited for at the point where it is polled, and nothing is opened outside the process.
    bool Deterministic = false;
    // The game's tools for trying things out; never on in a normal start.
    bool DeveloperTools = false;
};

// One run of the game: owns the scenes and the systems, and steps the frames. There is at most one at a time.
// It knows nothing of windows or pacing: whoever hosts it feeds Input and calls Tick.
class Engine final : public Tracked {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    ~Engine() override;

    // Throws if no engine is running.
    static Engine& Current();
    static bool IsRunning() { return _current != nullptr; }
    static const EngineOptions& Options() { return Current()._options; }

    // The run's one T, made on first use. Systems run in the order made, and go in reverse after all scenes have gone.
    template <std::derived_from<System> T>
    static T& Use() {
        static Ref<T> system;  // Across runs: the engine owns the target, which outlives the game's statics.
        if (!system) system = static_cast<T&>(Current().Adopt(std::make_unique<T>()));
        return *system;
    }

    enum class Drawing { Skip, Draw };
    void Tick(Drawing drawing);

private:
    friend class World;
    System& Adopt(std::unique_ptr<System> system);
    void RunSystems(FramePhase phase);

    static inline Engine* _current = nullptr;

    EngineOptions _options;
    std::unique_ptr<World> _world;
    std::vector<std::unique_ptr<System>> _systems;
};

}  // namespace engine

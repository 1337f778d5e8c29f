/*
 * Sets up one run, steps its frames and takes it down again. `_current` is set before the world is
 * made and cleared last, so Engine::Current works during both construction and teardown. Each Tick
 * takes in input and pending work, then runs updates, routines and late updates with the phases of
 * the systems between them, and disposes of destroyed objects before and after drawing.
 */
#include "engine/scene/engine.h"

#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/core/main_queue.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/scene/assets.h"
#include "engine/scene/input.h"
#include "engine/scene/scene_loads.h"
#include "engine/scene/world.h"

namespace engine {

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    if (_current) throw std::logic_error("An engine is already running");
    _current = this;
    Clock::Install(_options.TimeSource);
    Time::Restart();
    Random::Shared() = Random(_options.Seed);
    _world = std::make_unique<World>();
}

Engine::~Engine() {
    // Users go before what they use: objects, then the game's statics, then assets, then the systems behind them all.
    _world->UnloadAll();
    PerRunBase::ResetAll();
    MainQueue::Clear();
    Assets::ReleaseAll();
    // Newest first, and each leaves the list before its destructor runs, so the list does not hold
    // a system that is half gone.
    while (!_systems.empty()) {
        const std::unique_ptr<System> last = std::move(_systems.back());
        _systems.pop_back();
    }
    _world.reset();
    // Once more, for whatever the assets, systems and world set or posted while they were going.
    PerRunBase::ResetAll();
    MainQueue::Clear();
    Clock::Install(nullptr);
    _current = nullptr;
}

Engine& Engine::Current() {
    if (!_current) throw std::logic_error("No engine is running; in a test, derive the fixture from EngineTest");
    return *_current;
}

System& Engine::Adopt(std::unique_ptr<System> system) {
    return *_systems.emplace_back(std::move(system));
}

void Engine::RunSystems(FramePhase phase) {
    // By index: a system may bring another into use.
    for (std::size_t i = 0; i < _systems.size(); ++i) Guarded("engine", [&] { _systems[i]->Run(phase); });
}

void Engine::Tick(Drawing drawing) {
    Time::BeginFrame();
    Input::BeginFrame();
    MainQueue::RunPending();
    SceneLoads::RunFrame();
    _world->RunStarts();
    RunSystems(FramePhase::Input);

    // Starts run again after each stage that may have made components: one made by a pointer event
    // gets its Start before its first Update.
    _world->RunStarts();
    _world->RunUpdates();
    _world->Routines().RunFrame();
    _world->RunStarts();
    RunSystems(FramePhase::Animate);
    _world->RunLateUpdates();
    _world->RunStarts();

    // What was destroyed during this frame is not drawn in it.
    _world->DestroyDue();
    RunSystems(FramePhase::Simulate);
    RunSystems(FramePhase::Layout);
    if (drawing == Drawing::Draw) RunSystems(FramePhase::Draw);

    // End-of-frame routines may destroy things too, hence a second DestroyDue.
    _world->Routines().RunEndOfFrame();
    _world->DestroyDue();
    _world->FreeBuried();
}

}  // namespace engine

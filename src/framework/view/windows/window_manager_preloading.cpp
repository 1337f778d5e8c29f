/*
 * Creates window instances before they are needed and leaves them pooled, either all in one call
 * or spread over frames by a routine. Both ways pass each definition through PreloadWindowOnce,
 * which reuses what GetPreloadedWindow finds, and both end in FinishPreloading. The done flag
 * raised there turns later requests into no-ops.
 */
#include "engine/core/guard.h"
#include "engine/platform/preferences.h"
#include "engine/scene/assets.h"
#include "framework/view/windows/window_manager.h"

namespace framework {
namespace {

constexpr std::string_view PreloadTurnedOnKey = "Quor_Window_PreloadTurnedOn";

}  // namespace

bool WindowManager::PreloadUserTurnedOn() {
    // Defaults to 1, so preloading is on until the switch is first stored.
    return Preferences::GetInt(PreloadTurnedOnKey, 1) == 1;
}

void WindowManager::SetPreloadUserTurnedOn(bool on) {
    Preferences::SetInt(PreloadTurnedOnKey, on ? 1 : 0);
}

std::vector<std::shared_ptr<WindowDefinition>> WindowManager::DefinitionsToPreload() const {
    std::vector<std::shared_ptr<WindowDefinition>> definitions = WindowDefinitions;
    std::erase_if(definitions, [](const auto& kind) { return kind->PreloadSetting != WindowPreloadSetting::Preload; });
    return definitions;
}

WindowManager::Window WindowManager::PreloadWindow(const std::shared_ptr<WindowDefinition>& definition) {
    const Window window = LoadWindow(definition);
    if (!window) return nullptr;
    Guarded(*window->WindowController(), [&] {
        window->SetState(WindowState::Pooled);
        window->ClosedBehavior(true);
    });
    return window;
}

WindowManager::Window WindowManager::PreloadWindowOnce(const std::shared_ptr<WindowDefinition>& definition) {
    const Window pooled = GetPreloadedWindow(definition);
    return pooled ? pooled : PreloadWindow(definition);
}

void WindowManager::PreloadWindows() {
    if (!KeepsWindows() || _preloadDone) return;
    for (const auto& definition : DefinitionsToPreload()) PreloadWindowOnce(definition);
    FinishPreloading();
}

void WindowManager::PreloadWindowsAsync(Action onFinished, Callback<void(float)> onProgress) {
    if (KeepsWindows() && !_preloadDone) {
        StartRoutine(PreloadRoutine(std::move(onFinished), std::move(onProgress)));
    } else {
        onFinished();
    }
}

Routine WindowManager::PreloadRoutine(Action onFinished, Callback<void(float)> onProgress) {
    co_await NextFrame();
    const auto definitions = DefinitionsToPreload();
    float preloaded = 0;
    for (const auto& definition : definitions) {
        co_await Assets::Preload(definition->ResourcePath);
        PreloadWindowOnce(definition);
        // Counts a definition even if its window failed to load, so four definitions give 0.25,
        // 0.5, 0.75 and 1 regardless. An empty list never gets here, which rules out dividing by
        // zero.
        _preloadProgress = ++preloaded / static_cast<float>(definitions.size());
        onProgress(_preloadProgress);
        co_await NextFrame();
    }
    FinishPreloading();
    onFinished();
}

void WindowManager::FinishPreloading() {
    _preloadProgress = 1;
    // PreloadWindows can run while the routine is suspended between frames, so both may finish;
    // the exchange lets only the first one dispatch.
    if (!std::exchange(_preloadDone, true)) OnWindowsPreloadedSignal.Dispatch();
}

Routine WindowManager::LoadingRoutine() {
    // With PreloadWindowsOnStart set, this routine preloads nothing itself and just reports full
    // progress.
    if (KeepsWindows() && !_preloadDone && !PreloadWindowsOnStart) co_await PreloadRoutine({}, {});
    _preloadProgress = 1;
}

}  // namespace framework

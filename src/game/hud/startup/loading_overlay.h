#pragma once

#include "engine/core/per_run.h"
#include "game/prelude.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// Catches all touches for as long as any change of screen is under way.
class LoadingOverlay : public Component {
public:
    static void StartLoading();
    static void FinishLoading();

    void Describe(Fields& f) override;

    void SetActive(bool active);

private:
    void Awake() override { _instance = this; }

    static inline PerRunRef<LoadingOverlay> _instance;
    static inline PerRun<int> _semaphore;

    Ref<CanvasGroup> _canvasGroup;
};

}  // namespace game

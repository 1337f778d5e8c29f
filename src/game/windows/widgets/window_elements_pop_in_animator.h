#pragma once

#include <optional>
#include <vector>

#include "framework/view/views/view_behaviour.h"
#include "game/prelude.h"

namespace game {

// Each time its window shows, lets the listed elements grow from nothing, one after another.
class WindowElementsPopInAnimator : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

private:
    struct PopInSettings {
        void Describe(Fields& f);

        Ref<Transform> ElementTransform;
        // Seconds after the element before, in place of the usual ones.
        std::optional<float> DelayOverride;
        bool SkipIfInactive = false;
    };

    void OnShow() override;

    std::vector<PopInSettings> _elements;
    float _initialDelay = 0.2f;
    float _duration = 0.5f;
    float _interval = 0.3f;
};

}  // namespace game

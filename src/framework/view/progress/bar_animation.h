#pragma once

#include <memory>

#include "engine/anim/ease.h"
#include "framework/prelude.h"

namespace engine {
class Fields;
}

namespace framework {

class AProgressBarController;
class TweenSequenceAction;

// Takes a bar's shown value to its target, as one reused action of the sequencer. Without a sequencer service the
// shown value stands still.
class BarAnimation {
public:
    explicit BarAnimation(float delay) : Delay(delay) {}
    BarAnimation(const BarAnimation&) = delete;
    // Adds to the fields of the bar.
    void Describe(Fields& f);

    // Waits the whole delay again, and then sets out from wherever the shown value stands.
    void Start(AProgressBarController& bar);
    void Stop();
    // The target that it was last started for.
    float Goal() const { return _goal; }

    float Duration = 1;
    float Delay;
    engine::Ease Ease = engine::Ease::OutQuad;

private:
    std::shared_ptr<TweenSequenceAction> _action;
    float _goal = 0;
};

}  // namespace framework

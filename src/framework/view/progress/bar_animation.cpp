#include "framework/view/progress/bar_animation.h"

#include "engine/core/fields.h"
#include "framework/core/root/game.h"
#include "framework/core/sequences/sequencer.h"
#include "framework/core/sequences/tween_sequence_action.h"
#include "framework/view/progress/progress_bar.h"

namespace framework {

void BarAnimation::Describe(Fields& f) {
    f("Duration", Duration)("Delay", Delay)("Ease", Ease);
}

void BarAnimation::Start(AProgressBarController& bar) {
    _goal = bar.Progress();
    const auto get = [&bar] { return bar.DisplayedProgress(); };
    const auto set = [&bar](float progress) { bar.SetDisplayedProgress(progress); };
    const Tween tween = TweenValue(bar, get, set, _goal, Duration).SetEase(Ease);
    if (_action) {
        _action->Reset(tween, Delay);
    } else {
        _action = std::make_shared<TweenSequenceAction>(tween, Delay);
    }

    // The action's state does not tell whether the sequencer has it: it may have been stopped only this frame, or been
    // made before there was a sequencer.
    if (const Ref<ISequencer> sequencer = AGame::Service<ISequencer>()) {
        sequencer->RemoveSingleImmediate(_action);
        sequencer->AddSingleImmediate(_action);
    }
}

void BarAnimation::Stop() {
    if (_action) _action->Kill();
}

}  // namespace framework

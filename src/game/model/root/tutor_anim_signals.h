#pragma once

#include "engine/anim/state_machine.h"
#include "engine/core/signal.h"
#include "game/prelude.h"

namespace game {

// On a state of a tutorial animation: tells the tutorial that the player may now tap to go on.
class TutorAnimSignals : public StateBehaviour {
public:
    static inline PerRunSignal<> SignalRequestTapToContinue;

    bool RequestTapToContinue = false;

    void Describe(Fields& f) override;
    void OnStateEnter(Animator&) override;
};

}  // namespace game

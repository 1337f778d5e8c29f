/*
 * Dispatches one static signal, shared by all instances, whenever a state with
 * RequestTapToContinue set is entered.
 */
#include "game/model/root/tutor_anim_signals.h"

#include "engine/core/fields.h"

namespace game {

REGISTER_TYPE(TutorAnimSignals);

void TutorAnimSignals::Describe(Fields& f) {
    f("RequestTapToContinue", RequestTapToContinue);
}

void TutorAnimSignals::OnStateEnter(Animator&) {
    if (RequestTapToContinue) SignalRequestTapToContinue.Dispatch();
}

}  // namespace game

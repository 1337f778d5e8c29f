/*
 * Turns a call to close into a game event, so that a view needs no pointer to its window, and
 * links window views to their parents.
 */
#include "framework/view/windows/window_behaviour.h"

#include "framework/view/windows/window_events.h"

namespace framework {

void ABaseWindowBehaviour::CloseWindow(bool immediately, const Payload& result) {
    SendGameEvent(CloseWindowEvent::EventName, CloseWindowEvent{immediately, result});
}

void AWindowBehaviour::Awake() {
    if (LinksItself()) FindAndLinkToParentBehaviour(ParentType);
}

void AWindowBehaviour::OnParentChanged() {
    // Searches above the view's own object, whereas Awake starts on the object itself.
    if (FollowsItsObject()) Relink(*this, GetParentViewBehaviourExclusive(ParentType));
}

}  // namespace framework

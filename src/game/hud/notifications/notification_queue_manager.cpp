/*
 * Collects events from the pop-up displays into one queue and plays them back in a single routine.
 * Each display's handler appends an entry and calls ProcessQueue, which starts the routine unless
 * one is running. Suppression stops the routine between pop-ups while entries keep gathering, and
 * the last resume starts it again.
 */
#include "game/hud/notifications/notification_queue_manager.h"

#include "engine/core/fields.h"
#include "engine/core/guard.h"
#include "engine/scene/input.h"
#include "game/hud/notifications/notification_display.h"

namespace game {

REGISTER_TYPE(NotificationQueueManager);

void NotificationQueueManager::ResumeSuppression() {
    *_suppressions = std::max(*_suppressions - 1, 0);
    // After two calls to Suppress, the first resume leaves the count at 1 and the second wakes the
    // queue.
    if (!IsSuppressed()) _onResumed.Dispatch();
}

void NotificationQueueManager::Describe(Fields& f) {
    f("Notifications", Notifications);
}

void NotificationQueueManager::Awake() {
    _onResumed.Add(this, &NotificationQueueManager::ProcessQueue);
    for (const Ref<SceneObject>& object : Notifications.empty() ? Object().Children() : Notifications) {
        const Ref<INotificationDisplay> display = object->GetComponent<INotificationDisplay>();
        if (!display) continue;
        const auto receive = [this, display](const Payload& event) {
            _queue.push_back({display, event});
            ProcessQueue();
        };
        display->RegisterHandler({this, receive});
        _displays.push_back(display);
    }
}

// The displaying flag is static, so left set it would stop another manager's queue from starting.
void NotificationQueueManager::OnDestroy() {
    for (const Ref<INotificationDisplay>& display : _displays) {
        if (display) display->UnregisterAllHandlers();
    }
    *_displaying = false;
}

void NotificationQueueManager::ProcessQueue() {
    // A running routine picks up new entries itself, because its loop looks at the queue again
    // after each pop-up.
    if (!*_displaying) StartRoutine(ShowQueued());
}

Routine NotificationQueueManager::ShowQueued() {
    *_displaying = true;
    while (!_queue.empty() && !IsSuppressed()) {
        Entry next = std::move(_queue.front());
        _queue.pop_front();
        co_await Show(std::move(next));
    }
    *_displaying = false;
}

Routine NotificationQueueManager::Show(Entry entry) {
    // Activation starts the animation, so it comes right before the content is filled in.
    entry.Display->GetSceneObject().SetActive(true);
    // One that cannot be filled in must not hold up all that follow.
    Guarded("[NotificationQueueManager] pop-up", [&] { entry.Display->Display(entry.Event); });
    for (float elapsed = 0; elapsed < entry.Display->AnimationLength(); elapsed += Time::Delta()) {
        // Waiting before the test keeps a press in the frame that raised the pop-up from
        // dismissing it.
        co_await NextFrame();
        if (Input::WasPointerPressed()) break;
    }
    entry.Display->GetSceneObject().SetActive(false);
}

}  // namespace game

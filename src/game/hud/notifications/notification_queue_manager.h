#pragma once

#include <deque>

#include "engine/core/per_run.h"
#include "framework/view/views/payload.h"
#include "game/prelude.h"

namespace game {

class INotificationDisplay;

// Shows the reward pop-ups one at a time, in the order of their events, each for its animation or until a tap.
class NotificationQueueManager : public Component {
public:
    // For a window that hands out rewards with an animation of its own. These nest. A pop-up that is showing runs on.
    static void Suppress() { ++*_suppressions; }
    static void ResumeSuppression();
    static bool IsSuppressed() { return *_suppressions > 0; }
    static bool DisplayingNotification() { return *_displaying; }

    void Describe(Fields& f) override;

    // Unless listed, this object's children. They are inactive but for their turn.
    std::vector<Ref<SceneObject>> Notifications;

private:
    struct Entry {
        Ref<INotificationDisplay> Display;
        Payload Event;
    };

    void Awake() override;
    void OnDestroy() override;

    void ProcessQueue();
    Routine ShowQueued();
    Routine Show(Entry entry);

    static inline PerRun<int> _suppressions;
    static inline PerRun<bool> _displaying;
    static inline PerRunSignal<> _onResumed;

    std::vector<Ref<INotificationDisplay>> _displays;
    std::deque<Entry> _queue;
};

}  // namespace game

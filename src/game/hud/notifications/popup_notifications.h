#pragma once

#include <deque>
#include <memory>

#include "engine/locale/term.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Localize;
}  // namespace engine

namespace game {

// One toast: a line of text that comes up for a moment.
class APopUpNotification {
public:
    virtual ~APopUpNotification() = default;
    virtual void ApplyTo(Localize& messageDisplay) const = 0;
    // Asked when the toast's turn comes.
    virtual bool IsStillValid() const { return true; }
};

class LocalizedPopUpNotification : public APopUpNotification {
public:
    // A toast whose check has lost its owner is dropped.
    explicit LocalizedPopUpNotification(Term message, std::optional<Callback<bool()>> isStillValidCheck = {})
        : MessageTerm(std::move(message)), _isStillValidCheck(std::move(isStillValidCheck)) {}

    void ApplyTo(Localize& messageDisplay) const override;
    bool IsStillValid() const override { return !_isStillValidCheck || (*_isStillValidCheck)(); }

    Term MessageTerm;

private:
    std::optional<Callback<bool()>> _isStillValidCheck;
};

// Shows toasts one at a time, in the order asked for.
class PopupNotificationController : public Tracked {
public:
    // In real time.
    static constexpr float AnimDuration = 1.5f;

    void Describe(Fields& f);

    void EnqueueNotification(std::shared_ptr<APopUpNotification> notification);

    Ref<Localize> MessageTextDisplay;
    Ref<Animator> NotificationAnimator;

private:
    void ShowNext();

    std::deque<std::shared_ptr<APopUpNotification>> _queuedNotifications;
    bool _isPlaying = false;
};

}  // namespace game

#pragma once

#include "game/hud/notifications/popup_notifications.h"

namespace game {

// Tells a player who is inside the live event how many minutes (PARAM1) are left of it (PARAM2 is its name).
class EventTimeRemainingNotification : public LocalizedPopUpNotification {
public:
    explicit EventTimeRemainingNotification(Term message) : LocalizedPopUpNotification(std::move(message)) {}

    void ApplyTo(Localize& messageDisplay) const override;
    bool IsStillValid() const override;
};

}  // namespace game

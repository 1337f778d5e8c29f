#pragma once

#include "services/notifications/notifications.h"

namespace services {

// Shows the notifications on the desktop. The desktop keeps no schedule of its own, so a reminder comes only while the
// game runs, minimised or not; a repeating one comes once.
class DesktopNotificationsBackEnd : public Component, public INotificationsBackEnd {
public:
    void Describe(Fields& f) override;

    void Schedule(const Notification& notification) override;
    void Cancel(std::int32_t id) override;
    void CancelAll() override;
    std::vector<std::int32_t> TakeClicks() override;

private:
    void Awake() override;
    void OnDestroy() override;

    Ref<NotificationsManager> _manager;
    std::string _applicationName;
};

}  // namespace services

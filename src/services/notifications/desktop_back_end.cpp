#include "services/notifications/desktop_back_end.h"

#include "engine/core/fields.h"
#include "engine/platform/desktop_notifications.h"

namespace services {

REGISTER_TYPE(DesktopNotificationsBackEnd);

void DesktopNotificationsBackEnd::Describe(Fields& f) {
    f.Required("Manager", _manager)("ApplicationName", _applicationName);
}

void DesktopNotificationsBackEnd::Awake() {
    DesktopNotifications::SetApplicationName(_applicationName);
    if (_manager) _manager->SetBackEnd(this);
}

void DesktopNotificationsBackEnd::OnDestroy() {
    if (_manager) _manager->SetBackEnd(nullptr);
}

void DesktopNotificationsBackEnd::Schedule(const Notification& notification) {
    DesktopNotifications::Schedule(notification.Id, notification.Title, notification.Text, notification.FirstInSeconds);
}

void DesktopNotificationsBackEnd::Cancel(std::int32_t id) {
    DesktopNotifications::Cancel(id);
}

void DesktopNotificationsBackEnd::CancelAll() {
    DesktopNotifications::CancelAll();
}

std::vector<std::int32_t> DesktopNotificationsBackEnd::TakeClicks() {
    const std::vector<int> clicks = DesktopNotifications::TakeClicks();
    return {clicks.begin(), clicks.end()};
}

}  // namespace services

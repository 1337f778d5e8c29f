// The reminders, sent over a session bus of the test's own to a notification service that the test plays itself.
#include "engine/platform/desktop_notifications.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/platform/process.h"

namespace test {
namespace {

using engine::ChildProcess;
using engine::DesktopNotifications;

// GDBus checks each incoming call against these types before handing it on, so they have to agree
// with the format strings in OnCall: susssasa{sv}i going in and a single u coming back.
constexpr const char* Interface = R"(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
    </method>
    <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
  </interface>
</node>)";

// One Notify call, copied into strings of its own, because the pointers that OnCall reads belong
// to the message and end with it.
struct Shown {
    std::string Application;
    std::string Title;
    std::string Body;
    std::vector<std::string> Actions;
};

// What a desktop's notification service does, as far as the game needs it.
class NotificationService {
public:
    // GDBus delivers calls and name events to the context that was the thread's default when the
    // object was registered and the name requested. The private context is therefore pushed around
    // both steps, and afterwards Spin is what dispatches them. Without the push they would go to
    // the global context, which Spin does not run.
    explicit NotificationService(const std::string& address) {
        _context = g_main_context_new();
        g_main_context_push_thread_default(_context);
        _bus = Connect(address);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(Interface, nullptr);
        static const GDBusInterfaceVTable table{&NotificationService::OnCall, nullptr, nullptr, {}};
        g_dbus_connection_register_object(_bus, "/org/freedesktop/Notifications", node->interfaces[0], &table, this,
                                          nullptr, nullptr);
        g_dbus_node_info_unref(node);
        // The name is asked for only after the object is registered, so a client that sees the
        // name finds something behind it.
        _name = g_bus_own_name_on_connection(_bus, "org.freedesktop.Notifications", G_BUS_NAME_OWNER_FLAGS_NONE,
                                             &NotificationService::OnName, nullptr, this, nullptr);
        Spin([this] { return _owned; });
        g_main_context_pop_thread_default(_context);
    }

    // The name is given up while the connection is still held, and the context that both were
    // attached to goes last.
    ~NotificationService() {
        g_bus_unown_name(_name);
        g_object_unref(_bus);
        g_main_context_unref(_context);
    }

    // Opens a private connection instead of the process's shared one, so each call gets a unique
    // bus name of its own; the stranger in the first test depends on that. The message bus flag
    // makes GDBus say hello to the daemon, without which no name is assigned. The caller owns the
    // reference.
    static GDBusConnection* Connect(const std::string& address) {
        return g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
    }

    // Runs the service until the condition holds or five seconds have passed.
    template <class Condition>
    bool Spin(const Condition& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        // The condition is looked at before the clock, so one that already holds returns true
        // without dispatching anything.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            // FALSE keeps the iteration from blocking, so the deadline is looked at again every
            // ten milliseconds or so. Callbacks run here, on the calling thread, which is why
            // Received and _owned need no lock.
            while (g_main_context_iteration(_context, FALSE)) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    // The signal goes out without a destination, as a broadcast. With no connection given it is
    // sent from the one that owns the service's name. The flush waits until the message has left
    // this process, not until a listener has handled it, so callers still have to wait for the
    // effect.
    void Click(guint32 id, GDBusConnection* from = nullptr) {
        g_dbus_connection_emit_signal(from ? from : _bus, nullptr, "/org/freedesktop/Notifications",
                                      "org.freedesktop.Notifications", "ActionInvoked",
                                      g_variant_new("(us)", id, "default"), nullptr);
        g_dbus_connection_flush_sync(from ? from : _bus, nullptr, nullptr);
    }

    std::vector<Shown> Received;
    static constexpr guint32 FirstId = 41;

private:
    static void OnName(GDBusConnection*, const gchar*, gpointer self) {
        static_cast<NotificationService*>(self)->_owned = true;
    }

    // The pointer to the service comes back from the registration as user data, so the service
    // must stay at one address; the fixture builds it in place for that reason.
    static void OnCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                       GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self) {
        auto& service = *static_cast<NotificationService*>(self);
        if (std::string_view(method) != "Notify") return;
        const gchar *application, *icon, *title, *body;
        guint32 replaces;
        GVariantIter* actions;
        GVariant* hints;
        gint32 timeout;
        // The forms with & borrow strings from the parameters, while the action iterator and the
        // hints are handed over and have to be released below.
        g_variant_get(parameters, "(&su&s&s&sas@a{sv}i)", &application, &replaces, &icon, &title, &body, &actions,
                      &hints, &timeout);
        Shown shown{application, title, body, {}};
        // Actions arrive as one flat list in which a key is followed by its label, such as
        // "default" and then "Open".
        for (const gchar* action; g_variant_iter_next(actions, "&s", &action);) shown.Actions.emplace_back(action);
        g_variant_iter_free(actions);
        g_variant_unref(hints);
        service.Received.push_back(std::move(shown));
        // The call is already in Received, so the first one is answered with 41 + 1 - 1 = 41 and
        // the second with 42. Click has to use these numbers, not the ones passed to Schedule.
        g_dbus_method_invocation_return_value(
            invocation, g_variant_new("(u)", FirstId + static_cast<guint32>(service.Received.size()) - 1));
    }

    GMainContext* _context;
    GDBusConnection* _bus;
    guint _name = 0;
    bool _owned = false;
};

class DesktopReminders : public ::testing::Test {
protected:
    void SetUp() override {
        // Without forking, the daemon stays the child process that SIGTERM reaches, and it prints
        // its address to standard output, where ReadLine picks it up. If that fails, the test body
        // is skipped but TearDown still runs.
        _daemon.emplace(std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(_daemon->ReadLine(_address));
        // Replaces the address of the desktop's own bus before notifications are allowed, so that
        // the reminders go to the test's service.
        setenv("DBUS_SESSION_BUS_ADDRESS", _address.c_str(), 1);
        _service.emplace(_address);
        DesktopNotifications::SetAllowed(true);
        DesktopNotifications::SetApplicationName("Tavrin");
    }

    void TearDown() override {
        DesktopNotifications::SetAllowed(false);
        _service.reset();
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        if (_daemon) _daemon->SendSignal(SIGTERM);
    }

    std::optional<ChildProcess> _daemon;
    std::string _address;
    std::optional<NotificationService> _service;
};

TEST_F(DesktopReminders, AReminderArrivesAndOnlyTheServicesClickOnItCounts) {
    ASSERT_TRUE(DesktopNotifications::IsAvailable());
    DesktopNotifications::Schedule(7, "A free place on the track", "Send another car round.", 0);
    ASSERT_TRUE(_service->Spin([&] { return _service->Received.size() == 1; }));
    EXPECT_EQ(_service->Received[0].Application, "Tavrin");
    EXPECT_EQ(_service->Received[0].Title, "A free place on the track");
    EXPECT_EQ(_service->Received[0].Body, "Send another car round.");
    EXPECT_EQ(_service->Received[0].Actions, (std::vector<std::string>{"default", "Open"}));

    // Anyone on the bus may send the signal; only the service's own is believed.
    GDBusConnection* stranger = NotificationService::Connect(_address);
    _service->Click(NotificationService::FirstId, stranger);
    // That nothing happens cannot be waited for as a condition, so the signal simply gets time to
    // arrive. It carries the right id, 41, which leaves its sender as the only reason to ignore
    // it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(DesktopNotifications::TakeClicks().empty());
    EXPECT_FALSE(DesktopNotifications::TakeWakeRequest());
    g_object_unref(stranger);

    // No notification was given 46. A bus keeps the order of one sender's messages, so once the
    // click on 41 has come through, this one has been dealt with too.
    _service->Click(NotificationService::FirstId + 5);
    _service->Click(NotificationService::FirstId);
    std::vector<int> clicks;
    ASSERT_TRUE(_service->Spin([&] {
        const std::vector<int> taken = DesktopNotifications::TakeClicks();
        clicks.insert(clicks.end(), taken.begin(), taken.end());
        return !clicks.empty();
    }));
    // The click comes back as 7, the number given to Schedule, not as the service's 41.
    EXPECT_EQ(clicks, std::vector<int>{7});
    EXPECT_TRUE(DesktopNotifications::TakeWakeRequest());
}

TEST_F(DesktopReminders, OneTakenBackBeforeItIsDueNeverArrives) {
    DesktopNotifications::Schedule(1, "Early", "", 1);
    DesktopNotifications::Schedule(2, "Replaced", "", 1);
    DesktopNotifications::Schedule(2, "Kept", "", 1);
    DesktopNotifications::Cancel(1);
    // This wait is meant to run out: it outlasts the delay of the reminders and serves the one
    // that arrives meanwhile. Had the cancelled or the replaced one come as well, there would be
    // two and Spin would return true.
    EXPECT_FALSE(_service->Spin([&] { return _service->Received.size() > 1; }, std::chrono::milliseconds(1800)));
    ASSERT_EQ(_service->Received.size(), 1u);
    EXPECT_EQ(_service->Received[0].Title, "Kept");
}

TEST(DesktopRemindersWithoutABus, AreOffAndSaySo) {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // Copied, because changing the environment may invalidate what getenv returned. The pointers
    // are only compared with null afterwards, to tell a variable that was unset from an empty one.
    const std::string savedAddress = address ? address : "", savedRuntime = runtime ? runtime : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // The bus can also be found through a socket in the runtime directory, so removing the address
    // alone would not be enough.
    setenv("XDG_RUNTIME_DIR", "/nonexistent", 1);
    DesktopNotifications::SetAllowed(true);
    EXPECT_FALSE(DesktopNotifications::IsAvailable());
    DesktopNotifications::Schedule(1, "Nobody hears this", "", 0);
    EXPECT_TRUE(DesktopNotifications::TakeClicks().empty());
    DesktopNotifications::SetAllowed(false);
    if (address) setenv("DBUS_SESSION_BUS_ADDRESS", savedAddress.c_str(), 1);
    runtime ? setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1) : unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
}  // namespace test

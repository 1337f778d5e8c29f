/*
 * Shows desktop notifications after a delay through the session bus and reports which were
 * clicked. The public functions post tasks to a Worker, whose thread runs a GLib main loop and
 * alone touches the timers and the record of shown notifications, so these need no lock. Clicks
 * travel back through a locked list and an atomic flag that the caller polls. The connection is
 * made on first use and not tried again until Disconnect; without one, scheduling and cancelling
 * do nothing.
 */
#include "engine/platform/desktop_notifications.h"

#include <gio/gio.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* Service = "org.freedesktop.Notifications";
constexpr const char* ObjectPath = "/org/freedesktop/Notifications";

// The session bus's address, without starting a bus of our own as GIO would when none is known.
std::string SessionBusAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        // For a runtime directory /run/user/1000 the socket is /run/user/1000/bus. The error code
        // keeps exists from throwing when the directory cannot be read, which then counts as no
        // bus.
        const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
        std::error_code error;
        if (std::filesystem::exists(socket, error)) return "unix:path=" + socket.string();
    }
    return {};
}

// Everything below runs on the worker, inside its own main context, but for the calls that hand work to it.
class Worker {
public:
    static std::unique_ptr<Worker> Connect() {
        const std::string address = SessionBusAddress();
        if (address.empty()) {
            Log::Info("[Notifications] There is no session bus; reminders are off");
            return nullptr;
        }
        GError* error = nullptr;
        // The message bus flag makes GLib register with the bus daemon, without which the bus
        // would not route our calls.
        GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        if (!bus) {
            Log::Info("[Notifications] The session bus cannot be reached ({}); reminders are off", error->message);
            g_error_free(error);
            return nullptr;
        }
        return std::unique_ptr<Worker>(new Worker(bus));
    }

    // Quit goes through the loop, so it runs after the tasks already posted. The join waits for a
    // notification call in progress and for Run to drop its subscription and timers; only then may
    // the loop, context and bus be released.
    ~Worker() {
        g_main_context_invoke(_context, &Worker::Quit, this);
        _thread.join();
        g_main_loop_unref(_loop);
        g_main_context_unref(_context);
        g_object_unref(_bus);
    }

    std::string ApplicationName = "Game";
    std::mutex Lock;
    std::vector<int> Clicks;
    std::atomic<bool> WakeRequested = false;

    // Hands a task to the worker's thread.
    template <class Task>
    void Post(Task task) {
        // The task lives on the heap until GLib is done with it; the last callback deletes it,
        // even if the context goes away before the task could run.
        auto* held = new std::function<void()>(std::move(task));
        g_main_context_invoke_full(
            _context, G_PRIORITY_DEFAULT,
            [](gpointer data) -> gboolean {
                (*static_cast<std::function<void()>*>(data))();
                return G_SOURCE_REMOVE;
            },
            held, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
    }

    // On the worker.
    void Schedule(int key, std::string title, std::string body, std::int64_t afterSeconds) {
        // A key has at most one waiting reminder, so a new one replaces the old.
        Cancel(key);
        auto reminder = std::make_unique<Reminder>(Reminder{this, key, std::move(title), std::move(body), nullptr});
        // The timer counts unsigned milliseconds, so the delay is held to 4,294,967 seconds before
        // multiplying; a negative one becomes 0 and is due at once.
        const guint milliseconds =
            static_cast<guint>(std::clamp<std::int64_t>(afterSeconds, 0, G_MAXUINT / 1000) * 1000);
        reminder->Timer = g_timeout_source_new(milliseconds);
        g_source_set_callback(reminder->Timer, &Worker::Due, reminder.get(), nullptr);
        g_source_attach(reminder->Timer, _context);
        _waiting[key] = std::move(reminder);
    }

    void Cancel(int key) {
        if (const auto found = _waiting.find(key); found != _waiting.end()) {
            // Destroying detaches the timer, so Due cannot run with a Reminder that has been
            // erased; the unref gives up the reference held since creation.
            g_source_destroy(found->second->Timer);
            g_source_unref(found->second->Timer);
            _waiting.erase(found);
        }
    }

    void CancelAll() {
        while (!_waiting.empty()) Cancel(_waiting.begin()->first);
    }

private:
    struct Reminder {
        Worker* Owner;
        int Key;
        std::string Title;
        std::string Body;
        GSource* Timer;
    };

    // The thread starts last, because Run uses the context and the loop straight away.
    explicit Worker(GDBusConnection* bus) : _bus(bus) {
        _context = g_main_context_new();
        _loop = g_main_loop_new(_context, FALSE);
        _thread = std::thread([this] { Run(); });
    }

    void Run() {
        // GLib delivers signals in the context that is the thread's default when subscribing, so
        // the push must come first for OnAction to run on this thread.
        g_main_context_push_thread_default(_context);
        // Only the service itself may say that one of ours was clicked.
        const guint subscription =
            g_dbus_connection_signal_subscribe(_bus, Service, Service, "ActionInvoked", ObjectPath, nullptr,
                                               G_DBUS_SIGNAL_FLAGS_NONE, &Worker::OnAction, this, nullptr);
        g_main_loop_run(_loop);
        g_dbus_connection_signal_unsubscribe(_bus, subscription);
        CancelAll();
        g_main_context_pop_thread_default(_context);
    }

    static gboolean Quit(gpointer self) {
        g_main_loop_quit(static_cast<Worker*>(self)->_loop);
        return G_SOURCE_REMOVE;
    }

    static gboolean Due(gpointer data) {
        auto* reminder = static_cast<Reminder*>(data);
        Worker& worker = *reminder->Owner;
        const int key = reminder->Key;
        // Show blocks this thread and runs no other source of the context, so no Cancel can slip
        // in and the entry is still there to be found below.
        worker.Show(*reminder);
        // Destroying the source from inside its own callback is allowed; the reminder goes with it.
        const auto found = worker._waiting.find(key);
        g_source_unref(found->second->Timer);
        worker._waiting.erase(found);
        return G_SOURCE_REMOVE;
    }

    void Show(const Reminder& reminder) {
        GVariantBuilder actions;
        g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
        // Actions come in pairs of id and label; "default" is the one that a click on the
        // notification itself invokes.
        g_variant_builder_add(&actions, "s", "default");
        g_variant_builder_add(&actions, "s", "Open");
        GVariantBuilder hints;
        g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
        GError* error = nullptr;
        // Id 0 asks for a new notification, and -1 leaves its duration to the desktop. The call
        // takes over both builders and gives up after 5 seconds, during which other reminders
        // wait.
        GVariant* answer = g_dbus_connection_call_sync(
            _bus, Service, ObjectPath, Service, "Notify",
            g_variant_new("(susssasa{sv}i)", ApplicationName.c_str(), 0u, "", reminder.Title.c_str(),
                          reminder.Body.c_str(), &actions, &hints, -1),
            G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
        if (!answer) {
            Log::Warning("[Notifications] The desktop did not show a reminder: {}", error->message);
            g_error_free(error);
            return;
        }
        guint32 id = 0;
        g_variant_get(answer, "(u)", &id);
        g_variant_unref(answer);
        // A click that arrives during the call is handled only after Show returns, so OnAction
        // finds this entry.
        _shown[id] = reminder.Key;
    }

    static void OnAction(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* parameters,
                         gpointer self) {
        auto& worker = *static_cast<Worker*>(self);
        if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(us)"))) return;
        guint32 id = 0;
        const gchar* action = nullptr;
        g_variant_get(parameters, "(u&s)", &id, &action);
        const auto found = worker._shown.find(id);
        // The service tells every client of every click; only our own count.
        if (found == worker._shown.end()) return;
        {
            const std::lock_guard lock(worker.Lock);
            worker.Clicks.push_back(found->second);
        }
        // Raised after the click is stored, so whoever sees the request finds the click in
        // TakeClicks.
        worker.WakeRequested = true;
        worker._shown.erase(found);
    }

    GDBusConnection* _bus;
    GMainContext* _context;
    GMainLoop* _loop;
    std::thread _thread;
    std::map<int, std::unique_ptr<Reminder>> _waiting;
    std::map<guint32, int> _shown;
};

struct State {
    bool Allowed = true;
    bool Tried = false;
    std::unique_ptr<Worker> Connection;
    std::string ApplicationName = "Game";
};

State& Current() {
    static State state;
    return state;
}

Worker* Connected() {
    State& state = Current();
    if (!state.Tried && state.Allowed) {
        state.Tried = true;
        state.Connection = Worker::Connect();
        // Set directly: nothing has been posted yet, so the worker is not reading the name.
        if (state.Connection) state.Connection->ApplicationName = state.ApplicationName;
    }
    return state.Connection.get();
}

}  // namespace

bool DesktopNotifications::IsAvailable() {
    return Connected() != nullptr;
}

void DesktopNotifications::SetAllowed(bool allowed) {
    Current().Allowed = allowed;
    if (!allowed) Disconnect();
}

void DesktopNotifications::SetApplicationName(std::string name) {
    Current().ApplicationName = name;
    if (Worker* worker = Current().Connection.get()) {
        // Changed by a task, because Show reads the worker's copy on the worker's thread.
        worker->Post([worker, name] { worker->ApplicationName = name; });
    }
}

void DesktopNotifications::Schedule(int key, const std::string& title, const std::string& body,
                                    std::int64_t afterSeconds) {
    if (Worker* worker = Connected()) {
        worker->Post([=] { worker->Schedule(key, title, body, afterSeconds); });
    }
}

void DesktopNotifications::Cancel(int key) {
    if (Worker* worker = Connected()) worker->Post([=] { worker->Cancel(key); });
}

void DesktopNotifications::CancelAll() {
    if (Worker* worker = Connected()) worker->Post([=] { worker->CancelAll(); });
}

std::vector<int> DesktopNotifications::TakeClicks() {
    // Polling looks only at an existing connection and never opens one.
    Worker* worker = Current().Connection.get();
    if (!worker) return {};
    const std::lock_guard lock(worker->Lock);
    return std::exchange(worker->Clicks, {});
}

bool DesktopNotifications::TakeWakeRequest() {
    Worker* worker = Current().Connection.get();
    return worker && worker->WakeRequested.exchange(false);
}

// Waiting reminders and clicks not yet taken are lost with the worker. Clearing Tried lets a later
// call connect again, if that is still allowed.
void DesktopNotifications::Disconnect() {
    State& state = Current();
    state.Connection.reset();
    state.Tried = false;
}

}  // namespace engine

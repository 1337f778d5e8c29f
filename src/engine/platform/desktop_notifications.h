#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Reminders on the desktop, through the notification service on the session bus. Each is known by a number of the
// caller's; scheduling that number again replaces the waiting one. The waiting is done on a thread of its own, so a
// reminder comes on time while the game is minimised and draws no frames. Main thread only.
class DesktopNotifications {
public:
    // Connects on first use. Without a session bus, or where it cannot be reached, this says so once in the log and
    // answers false; scheduling then does nothing.
    static bool IsAvailable();
    // A run that is not to reach the desktop, such as a test's, turns them off before the first use.
    static void SetAllowed(bool allowed);
    // The name that the desktop shows as the sender.
    static void SetApplicationName(std::string name);

    static void Schedule(int key, const std::string& title, const std::string& body, std::int64_t afterSeconds);
    // Takes back one that is still waiting; one already shown stays on the desktop.
    static void Cancel(int key);
    static void CancelAll();

    // The keys of the reminders that the player has clicked since the last call, oldest first.
    static std::vector<int> TakeClicks();
    // Whether a click has asked for the game's window to come back; the host asks while it is minimised.
    static bool TakeWakeRequest();

    // Closes the connection and ends the thread; the next use connects again.
    static void Disconnect();
};

}  // namespace engine

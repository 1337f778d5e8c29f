#pragma once

#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "framework/view/windows/window_events.h"
#include "services/prelude.h"

namespace services {

// What the services ask of the game that runs them: its remote tuning, a window over everything and the player's
// switches. The game provides its answer as its library loads; a program without the game gets one that never knows
// a remote value, opens no window and keeps vibration off.
class IHost {
public:
    virtual ~IHost() = default;

    // The one that the services use.
    static IHost& Current();
    // Replaces it for the rest of the process. The host must live as long.
    static void Provide(IHost& host);

    // Whether the launch's fetch of remote values has ended, successfully or not.
    virtual bool HasRemoteFetchEnded() const = 0;
    // At once if the fetch has ended, or else when it does. The text is empty when the key has no value.
    virtual void GetRemoteText(std::string key, Callback<void(const std::string&)> answer) = 0;
    // The same, called only when the key has a value; one that is not a yes or a no is logged and not answered.
    virtual void GetRemoteFlag(std::string key, Callback<void(bool)> answer) = 0;

    // False if the window could not be opened.
    virtual bool OpenWindowOnRoot(const std::shared_ptr<WindowDefinition>& window, const Payload& context,
                                  const WindowClosedCallback& onClosed) = 0;

    // The player's switch for vibration, as saved.
    virtual bool VibrationsEnabled() const = 0;
    virtual void SetVibrationsEnabled(bool enabled) = 0;
};

}  // namespace services

#pragma once

#include <fstream>
#include <optional>
#include <stdexcept>

#include "drive/session.h"

namespace soak {

using namespace engine;

// Something that must never happen in the game.
struct Fault : std::runtime_error {
    using runtime_error::runtime_error;
};

// One run of the game from its launch to its end. All that is done to it is written down as it happens, so that
// tavrin-drive can play it again, even if the process does not survive it.
class Life {
public:
    // Keeps the saves that it starts from, its commands and the script that replays them in `replayDirectory`.
    Life(drive::SessionOptions options, std::filesystem::path replayDirectory);

    // A command of the driver's; throws a Fault when the game logs an error meanwhile.
    void Do(const std::string& command);
    // Throws a Fault when something impossible is to be seen.
    const Value& Look();
    Vec2 ScreenSize() const { return _options.Size; }

    // Both answer the time of the end. A kill leaves the saves as they are at this moment.
    DateTime Quit();
    DateTime Kill();

private:
    void WriteReplayScript() const;
    void ThrowIfErrorsWereLogged() const;

    drive::SessionOptions _options;
    std::filesystem::path _replayDirectory;
    std::ofstream _commands;
    int _errorsBefore;
    std::optional<drive::Session> _session;
    // Empty when it is out of date.
    std::optional<Value> _look;
};

// "x y" of anything in a look that has a place.
std::string At(const Value& place);
// The control of a look whose path ends with this name; null if there is none.
Value FindControl(const Value& look, std::string_view name);

}  // namespace soak

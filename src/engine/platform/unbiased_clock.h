#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// Measures how far the player has moved the device clock, by comparing it with the time since the system started,
// which cannot be set. A change made across a restart of the system goes unnoticed. Its state is kept in the
// preferences.
class UnbiasedClock {
public:
    struct Reading {
        // The device's UTC clock and the time since boot, sleep included, in milliseconds.
        std::int64_t DeviceTime = 0;
        std::int64_t Uptime = 0;
        // Differs from one boot to the next; empty when the system does not tell.
        std::string BootID;
    };

    static Reading ReadSystem();

    explicit UnbiasedClock(std::function<Reading()> read = ReadSystem) : _read(std::move(read)) {}

    // To be told when the game comes to the foreground and when it leaves.
    void OnSessionStart() { Measure(); }
    void OnSessionEnd() { Measure(); }

    // The seconds that the device clock was ahead of the true time at the last notice.
    std::int64_t Offset() const;
    // True when the last notice had nothing to compare with and had to trust the device clock.
    bool IsUsingSystemTime() const { return _usingSystemTime; }

private:
    void Measure();

    std::function<Reading()> _read;
    std::int64_t _offsetMilliseconds = 0;
    bool _usingSystemTime = true;
};

}  // namespace engine

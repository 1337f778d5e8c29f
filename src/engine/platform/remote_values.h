#pragma once

#include <chrono>
#include <cstddef>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/described.h"

namespace engine {

// The "remote" section of the settings.
struct RemoteSettings : Described {
    // A file or an http(s) address; empty for the values that come with the content.
    std::string Source;

    void Describe(Fields& f) override;
};

// The remote-configuration service: one JSON object from key to text, fetched once. Any JSON value that is not a
// string stands for its own text, and null for no value. Main thread only.
class RemoteValues {
public:
    enum class Status { Idle, Pending, Succeeded, Failed };

    static constexpr std::chrono::milliseconds Timeout{3000};
    static constexpr std::size_t MaxBytes = 1 << 20;

    // Starts reading an http(s) address in the background, or reads a file at once. Either way the outcome is learnt
    // from Poll, and a download ends within the timeout.
    void Fetch(const std::string& source, std::chrono::milliseconds timeout = Timeout);
    // The same from the source that the launch options name, or else the settings, or else content/remote.json.
    void FetchFromChosenSource();

    // Where the fetch stands. A failure is logged as a warning, once.
    Status Poll();
    // Blocks until Poll has an outcome.
    void Wait() const;

    // Makes the fetched values the ones that GetValue answers with.
    void Activate();
    // Empty when the key has no value.
    std::string GetValue(std::string_view key) const;

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    Status _status = Status::Idle;
    std::future<Values> _answer;
    std::chrono::steady_clock::time_point _deadline;
    Values _fetched;
    Values _active;
    // Last, so that a running download is stopped before the rest goes.
    std::jthread _worker;
};

}  // namespace engine

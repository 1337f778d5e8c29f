#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The log; safe to use from any thread. An error means a fault of ours, and fails a test that does not expect it.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(LogLevel level, std::string_view message);
    // Sends messages to `sink` instead of standard error; an empty one restores that.
    static void SetSink(Sink sink);
    static int ErrorCount();
};

}  // namespace engine

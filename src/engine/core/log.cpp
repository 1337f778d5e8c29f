/*
 * Formats nothing but the standard error line itself; finished messages go to one shared sink, and
 * a mutex keeps writers and sink changes apart.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex sinkMutex;
Log::Sink currentSink;
std::atomic<int> errorCount{0};

std::string_view Label(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: break;
    }
    return "error";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) ++errorCount;
    const std::scoped_lock lock(sinkMutex);
    // The sink runs with the lock held, so it must not log or call SetSink itself.
    if (currentSink) {
        currentSink(level, message);
    } else {
        std::fputs(fmt::format("{}: {}\n", Label(level), message).c_str(), stderr);
    }
}

void Log::SetSink(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

int Log::ErrorCount() {
    return errorCount;
}

}  // namespace engine

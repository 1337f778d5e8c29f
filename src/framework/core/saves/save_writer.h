#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/files.h"

namespace framework {

// Puts save files on disk from a thread of its own, so that no frame has to wait for a sync. Only the newest contents
// of a file are written. Contents whose write failed are kept and tried again until they are written or replaced.
// May be called from any thread.
class SaveWriter {
public:
    // The writer that all storages share; it lives as long as any of them holds it.
    static std::shared_ptr<SaveWriter> Shared();

    explicit SaveWriter(std::chrono::milliseconds retryDelay = std::chrono::seconds(2));
    ~SaveWriter();

    void Post(const engine::Path& path, std::string bytes);
    // Waits for one more attempt at whatever is unwritten; true when it has all reached the disk.
    bool Flush(const engine::Path& path);
    bool FlushAll();
    // What the file is about to hold, when that is not on disk yet.
    std::optional<std::string> Unwritten(const engine::Path& path) const;
    // After this call the writer no longer touches the file.
    void Discard(const engine::Path& path);

private:
    using Lock = std::unique_lock<std::mutex>;
    using Time = std::chrono::steady_clock::time_point;

    struct Job {
        std::shared_ptr<const std::string> Bytes;
        // In the future only while the job waits to be tried again.
        Time Due;
        bool Failed = false;
    };

    void Run();
    void Attempt(Lock& lock, engine::Path path);

    const std::chrono::milliseconds _retryDelay;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::map<engine::Path, Job> _jobs;
    std::optional<engine::Path> _writing;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace framework

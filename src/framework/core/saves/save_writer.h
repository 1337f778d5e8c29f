#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/files.h"

namespace framework {

// Puts save files on disk from a thread of its own, so that no frame has to wait for a sync. What is posted is held
// back until it is committed, and each commit reaches the disk as one (see SaveJournal): the frame's end commits all
// that the frame posted. Only the newest contents of a file are written. Contents whose write failed are kept and
// tried again, all together, until they are written or replaced. May be called from any thread.
class SaveWriter {
public:
    // Null for a removal.
    using Contents = std::shared_ptr<const std::string>;
    using CommittedFiles = std::vector<std::pair<engine::Path, Contents>>;
    // For tools that check what reaches the disk: told of each commit as it is made, on the thread that makes it.
    static void ObserveCommits(std::function<void(const CommittedFiles&)> observer);

    // The writer that all storages share; it lives as long as any of them holds it.
    static std::shared_ptr<SaveWriter> Shared();

    explicit SaveWriter(std::chrono::milliseconds retryDelay = std::chrono::seconds(2));
    ~SaveWriter();

    // Before the first read of a directory: completes what an interrupted commit left there. Once per directory.
    void Recover(const engine::Path& directory);

    void Post(const engine::Path& path, std::string bytes);
    // The file goes with the commit that this is part of.
    void PostRemoval(const engine::Path& path);
    // Makes all that is posted so far one commit, and has it written.
    void Commit();
    // Commits this file's posted contents on their own and waits for one more attempt at whatever is unwritten; true
    // when the file has reached the disk.
    bool Flush(const engine::Path& path);
    // Commits all that is posted and waits for one more attempt; true when everything has reached the disk.
    bool FlushAll();
    // Waits until all that is committed so far has been tried, without committing more: what has been written by then
    // is what a kill at this moment would leave. A program on a clock of its own uses it to keep the writer in step.
    void AwaitAttempted();
    // What the file is about to hold, when that is not on disk yet.
    std::optional<std::string> Unwritten(const engine::Path& path) const;
    bool IsRemovalPending(const engine::Path& path) const;

    // Why the last attempt failed, while the files are waiting to be tried again.
    std::optional<std::string> Failure() const;

private:
    using Lock = std::unique_lock<std::mutex>;
    using Time = std::chrono::steady_clock::time_point;

    void Run();
    void Attempt(Lock& lock);
    void Seal(const engine::Path& path, Contents contents);
    const Contents* Pending(const engine::Path& path) const;

    const std::chrono::milliseconds _retryDelay;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    // Posted and not yet committed.
    std::map<engine::Path, Contents> _posted;
    // Committed and not yet on disk.
    std::map<engine::Path, Contents> _committed;
    std::set<engine::Path> _recovered;
    // After a failure, nothing is tried before this, so that a full disk is not hammered every frame.
    Time _due;
    std::optional<std::string> _failure;
    bool _writing = false;
    std::uint64_t _attemptsEnded = 0;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace framework

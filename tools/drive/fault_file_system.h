#pragma once

#include <atomic>
#include <climits>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/platform/files.h"

namespace drive {

// One fault in a session's file operations: a kill, or a failure as with a bad disk or a full one, just before or just
// after the chosen operation has been done. Written as OPERATION:KIND:WHEN[:COUNT], such as 17:kill:before,
// 40:eio:after or 3:enospc:before:all; operations count from 1.
struct FaultPlan {
    enum class Kind { Kill, Eio, Enospc };

    static FaultPlan Parse(std::string_view text);
    std::string ToString() const;

    long Operation = 0;
    Kind What = Kind::Kill;
    bool After = false;
    // How many operations fail in a row, from the chosen one on.
    long Count = 1;
};

// The real file system, counting the operations that change the save directory: creating, writing, syncing, renaming
// and removing files in it, and opening it to sync it. It strikes as planned, and is the current one while it lives.
class FaultFileSystem : public engine::FileSystem {
public:
    FaultFileSystem(engine::Path directory, std::optional<FaultPlan> plan);

    long Operations() const { return _operations; }

    Handle Open(const engine::Path& path) override;
    Handle Create(const engine::Path& path) override;
    std::size_t Write(Handle file, std::string_view bytes) override;
    void Sync(Handle file) override;
    void Close(Handle file) override;
    void Rename(const engine::Path& from, const engine::Path& to) override;
    void Remove(const engine::Path& path) override;

private:
    bool IsWatched(const engine::Path& path) const;
    bool IsDirectory(const engine::Path& path) const;
    bool IsWatched(Handle file) const;
    // Runs the operation, striking before or after it when its turn has come.
    template <class Operation>
    auto Count(bool watched, Operation operation);
    [[noreturn]] void Strike() const;

    const engine::Path _directory;
    const std::optional<FaultPlan> _plan;
    std::atomic<long> _operations = 0;
    mutable std::mutex _mutex;
    std::map<Handle, bool> _watchedHandles;
    engine::ScopedFileSystem _installed{*this};
};

}  // namespace drive

#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/files.h"

namespace test {

// The real file system, keeping a log of what changes the disk, in order. It is the current one while it lives.
class RecordingFileSystem : public engine::FileSystem {
public:
    struct Call {
        // "create", "write", "sync", "rename", "remove"
        std::string Kind;
        engine::Path Path;
        engine::Path To = {};

        bool operator==(const Call&) const = default;
    };

    std::vector<Call> Calls() const {
        const std::scoped_lock lock(_mutex);
        return _calls;
    }

    Handle Open(const engine::Path& path) override { return Opened(FileSystem::Open(path), path); }
    Handle Create(const engine::Path& path) override {
        Record({"create", path});
        return Opened(FileSystem::Create(path), path);
    }
    std::size_t Write(Handle file, std::string_view bytes) override {
        const std::size_t written = FileSystem::Write(file, bytes);
        Record({"write", PathOf(file)});
        return written;
    }
    void Sync(Handle file) override {
        FileSystem::Sync(file);
        Record({"sync", PathOf(file)});
    }
    void Rename(const engine::Path& from, const engine::Path& to) override {
        FileSystem::Rename(from, to);
        Record({"rename", from, to});
    }
    void Remove(const engine::Path& path) override {
        FileSystem::Remove(path);
        Record({"remove", path});
    }

private:
    Handle Opened(Handle file, const engine::Path& path) {
        const std::scoped_lock lock(_mutex);
        _paths[file] = path;
        return file;
    }
    engine::Path PathOf(Handle file) const {
        const std::scoped_lock lock(_mutex);
        return _paths.at(file);
    }
    void Record(Call call) {
        const std::scoped_lock lock(_mutex);
        _calls.push_back(std::move(call));
    }

    mutable std::mutex _mutex;
    std::map<Handle, engine::Path> _paths;
    std::vector<Call> _calls;
    engine::ScopedFileSystem _installed{*this};
};

// What in a log of calls could be lost to a power cut, as lines of text; empty when nothing could:
// - a file is renamed only once its last write has been synced;
// - a journal's arrival is synced in its directory before anything else there changes;
// - a journal is removed only once the renames before it are synced in their directory;
// - each rename and removal is synced in its directory before the log ends.
std::vector<std::string> DurabilityFaults(const std::vector<RecordingFileSystem::Call>& calls,
                                          std::string_view journalName);

}  // namespace test

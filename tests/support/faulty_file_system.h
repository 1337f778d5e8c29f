#pragma once

#include <atomic>
#include <climits>
#include <system_error>

#include "engine/platform/files.h"

namespace test {

// The real file system, but for chosen operations that fail as on a full disk. It is the current one while it lives.
// Writes are short, so that a fault can also strike in the middle of a file.
class FaultyFileSystem : public engine::FileSystem {
public:
    // Counts from now: the operations from `first` on fail, `count` of them.
    void Fail(int first, int count = INT_MAX) {
        _operations = _faults = 0;
        _first = first;
        _count = count;
    }
    void Heal() { _count = 0; }
    bool HasStruck() const { return _faults > 0; }
    // Of all files, since the beginning.
    int Replacements() const { return _replacements; }

    Handle Open(const engine::Path& path) override { return Next().FileSystem::Open(path); }
    Handle Create(const engine::Path& path) override { return Next().FileSystem::Create(path); }
    std::size_t Read(Handle file, std::span<char> buffer) override { return Next().FileSystem::Read(file, buffer); }
    std::size_t Write(Handle file, std::string_view bytes) override {
        return Next().FileSystem::Write(file, bytes.substr(0, 32));
    }
    void Sync(Handle file) override { Next().FileSystem::Sync(file); }
    void Close(Handle file) override {
        FileSystem::Close(file);
        Next();
    }
    bool Exists(const engine::Path& path) override { return Next().FileSystem::Exists(path); }
    void Rename(const engine::Path& from, const engine::Path& to) override {
        Next().FileSystem::Rename(from, to);
        ++_replacements;
    }
    void Remove(const engine::Path& path) override { Next().FileSystem::Remove(path); }
    void CreateDirectories(const engine::Path& path) override { Next().FileSystem::CreateDirectories(path); }

private:
    FaultyFileSystem& Next() {
        if (_operations++ < _first || _faults >= _count) return *this;
        ++_faults;
        throw std::system_error(make_error_code(std::errc::no_space_on_device), "injected fault");
    }

    std::atomic<int> _operations = 0;
    std::atomic<int> _first = 0;
    std::atomic<int> _count = 0;
    std::atomic<int> _faults = 0;
    std::atomic<int> _replacements = 0;
    engine::ScopedFileSystem _installed{*this};
};

}  // namespace test

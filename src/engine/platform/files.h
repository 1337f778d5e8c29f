#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

using Path = std::filesystem::path;

// The primitive file operations. Each throws std::system_error when it fails, and may be called from any thread.
// Tests derive from this class to make single operations fail.
class FileSystem {
public:
    using Handle = int;

    virtual ~FileSystem() = default;

    static FileSystem& Current();

    // Opens a file, or a directory that is to be synced.
    virtual Handle Open(const Path& path);
    // Opens a new, empty file for writing. Whatever was in its place is removed first; a link is never followed.
    virtual Handle Create(const Path& path);
    // Both may move fewer bytes than asked for. Reading none means the end of the file.
    virtual std::size_t Read(Handle file, std::span<char> buffer);
    virtual std::size_t Write(Handle file, std::string_view bytes);
    virtual void Sync(Handle file);
    // The handle is released even when this throws.
    virtual void Close(Handle file);
    // Takes the file's exclusive lock until the handle is closed; false when somebody else holds it.
    virtual bool TryLock(Handle file);
    // Throws when it cannot tell, so that a file out of reach is never taken for a missing one.
    virtual bool Exists(const Path& path);
    virtual void Rename(const Path& from, const Path& to);
    // Removing a missing file is no error.
    virtual void Remove(const Path& path);
    virtual void CreateDirectories(const Path& path);
    // The names of the regular files in a directory, sorted.
    virtual std::vector<std::string> List(const Path& directory);
};

// Makes a file system the current one for as long as it lives.
class ScopedFileSystem {
public:
    explicit ScopedFileSystem(FileSystem& replacement);
    ScopedFileSystem(const ScopedFileSystem&) = delete;
    ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;
    ~ScopedFileSystem();

private:
    FileSystem* _previous;
};

// The whole file, or nothing when it does not exist. Throws std::system_error when it exists and cannot be read.
std::optional<std::string> ReadFile(const Path& path);

// Gives the file new contents so that, whenever the process or the power stops, it holds either all of the old ones
// or all of the new, and the new ones are on disk when it returns. Throws std::system_error on failure.
void ReplaceFile(const Path& path, std::string_view bytes);
// Creates the file afresh (see FileSystem::Create) and puts the bytes on disk; its name is not yet.
void WriteNewFile(const Path& path, std::string_view bytes);
// Puts the directory's renames and removals on disk.
void SyncDirectory(const Path& directory);

// The error met when opening a file for exclusive use; empty when the file is free.
std::error_code ProbeExclusiveOpen(const Path& path);

// Keeps a second copy of the game away from a save directory, where the two would overwrite each other's progress.
// The newest lock is the current one while it lives.
class SaveDirectoryLock {
public:
    // Creates the directory if need be and proves that it can be written to, without touching any save. Throws
    // std::runtime_error with a message for the player when another copy uses it; a directory that cannot be written
    // to is no reason to refuse to start, and CannotSave says why.
    explicit SaveDirectoryLock(const Path& directory);
    SaveDirectoryLock(const SaveDirectoryLock&) = delete;
    SaveDirectoryLock& operator=(const SaveDirectoryLock&) = delete;
    ~SaveDirectoryLock();

    static SaveDirectoryLock* Current();

    const Path& Directory() const { return _directory; }
    // A message for the player, or empty when progress can be saved.
    const std::string& CannotSave() const { return _cannotSave; }
    bool IsHeld() const { return _lock >= 0; }
    // False once the locked directory has been removed or replaced by another at its path.
    bool IsInPlace() const;
    // Locks whatever is at the path now, creating it if need be. Throws like the constructor.
    void Renew();

private:
    void Acquire();
    void Release();

    Path _directory;
    std::string _cannotSave;
    FileSystem::Handle _lock = -1;
    SaveDirectoryLock* _previous = nullptr;
};

}  // namespace engine

#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <utility>

namespace engine {
namespace {

constinit std::atomic<FileSystem*> replacementFileSystem = nullptr;
constinit SaveDirectoryLock* currentLock = nullptr;

// Runs a system call, again whenever a signal interrupts it, and turns its failure into an exception.
template <class Call>
auto Checked(std::string_view action, const Path& path, Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0) return result;
        const int error = errno;
        if (error == EINTR) continue;
        const std::string subject = path.empty() ? "a file" : path.string();
        throw std::system_error(error, std::generic_category(), std::string(action) + " " + subject);
    }
}

// For clean-up steps, whose own failure must not hide the error that is already on its way out.
template <class Step>
void IgnoreFailure(Step step) {
    try {
        step();
    } catch (const std::system_error&) {
    }
}

// Closes a handle that was not closed or released explicitly.
class OpenFile {
public:
    explicit OpenFile(FileSystem::Handle handle) : _handle(handle) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (_handle >= 0) IgnoreFailure([this] { Close(); });
    }

    FileSystem::Handle Get() const { return _handle; }
    FileSystem::Handle Release() { return std::exchange(_handle, -1); }
    void Close() { FileSystem::Current().Close(Release()); }

private:
    FileSystem::Handle _handle;
};

void WriteAndSync(const Path& path, std::string_view bytes) {
    FileSystem& files = FileSystem::Current();
    OpenFile file(files.Create(path));
    while (!bytes.empty()) bytes.remove_prefix(files.Write(file.Get(), bytes));
    files.Sync(file.Get());
    file.Close();
}

}  // namespace

void SyncDirectory(const Path& directory) {
    FileSystem& files = FileSystem::Current();
    OpenFile file(files.Open(directory.empty() ? "." : directory));
    try {
        files.Sync(file.Get());
    } catch (const std::system_error& error) {
        // Some file systems cannot sync a directory at all, and then keep their renames in order by themselves.
        if (error.code() != std::errc::invalid_argument && error.code() != std::errc::operation_not_supported) throw;
    }
}

void WriteNewFile(const Path& path, std::string_view bytes) {
    WriteAndSync(path, bytes);
}

FileSystem& FileSystem::Current() {
    // Never destroyed: storages with static lifetime still write while the program exits.
    static FileSystem* const real = new FileSystem;
    FileSystem* replacement = replacementFileSystem;
    return replacement ? *replacement : *real;
}

FileSystem::Handle FileSystem::Open(const Path& path) {
    // Non-blocking, so that a pipe in the place of a file cannot hang the game.
    return Checked("Cannot open", path, [&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); });
}

FileSystem::Handle FileSystem::Create(const Path& path) {
    // Whatever lies there goes first, a planted link included, and the new file is made afresh without following one:
    // a link put in the way between the two makes the open fail rather than write elsewhere.
    Checked("Cannot replace", path, [&] { return ::unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : -1; });
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    return Checked("Cannot create", path, [&] { return ::open(path.c_str(), flags, 0644); });
}

std::size_t FileSystem::Read(Handle file, std::span<char> buffer) {
    return Checked("Cannot read", {}, [&] { return ::read(file, buffer.data(), buffer.size()); });
}

std::size_t FileSystem::Write(Handle file, std::string_view bytes) {
    return Checked("Cannot write", {}, [&] { return ::write(file, bytes.data(), bytes.size()); });
}

void FileSystem::Sync(Handle file) {
    Checked("Cannot sync", {}, [&] { return ::fsync(file); });
}

void FileSystem::Close(Handle file) {
    // An interrupted close has released the handle, so it must not be repeated.
    Checked("Cannot close", {}, [&] { return ::close(file) == 0 || errno == EINTR ? 0 : -1; });
}

bool FileSystem::TryLock(Handle file) {
    return Checked("Cannot lock", {}, [&] {
        if (::flock(file, LOCK_EX | LOCK_NB) == 0) return 1;
        return errno == EWOULDBLOCK ? 0 : -1;
    });
}

bool FileSystem::Exists(const Path& path) {
    return std::filesystem::exists(path);
}

void FileSystem::Rename(const Path& from, const Path& to) {
    std::filesystem::rename(from, to);
}

void FileSystem::Remove(const Path& path) {
    std::filesystem::remove(path);
}

void FileSystem::CreateDirectories(const Path& path) {
    std::filesystem::create_directories(path);
}

std::vector<std::string> FileSystem::List(const Path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

ScopedFileSystem::ScopedFileSystem(FileSystem& replacement) : _previous(replacementFileSystem.exchange(&replacement)) {}

ScopedFileSystem::~ScopedFileSystem() {
    replacementFileSystem = _previous;
}

std::optional<std::string> ReadFile(const Path& path) {
    FileSystem& files = FileSystem::Current();
    if (!files.Exists(path)) return std::nullopt;
    OpenFile file(files.Open(path));
    std::string bytes;
    std::array<char, 16384> buffer;
    while (const std::size_t count = files.Read(file.Get(), buffer)) bytes.append(buffer.data(), count);
    return bytes;
}

void ReplaceFile(const Path& path, std::string_view bytes) {
    FileSystem& files = FileSystem::Current();
    const Path temporary = Path(path) += ".tmp";
    try {
        WriteAndSync(temporary, bytes);
        files.Rename(temporary, path);
    } catch (const std::system_error&) {
        IgnoreFailure([&] { files.Remove(temporary); });
        throw;
    }
    SyncDirectory(path.parent_path());
}

std::error_code ProbeExclusiveOpen(const Path& path) {
    FileSystem& files = FileSystem::Current();
    try {
        OpenFile file(files.Open(path));
        return files.TryLock(file.Get()) ? std::error_code() : make_error_code(std::errc::device_or_resource_busy);
    } catch (const std::system_error& error) {
        return error.code();
    }
}

SaveDirectoryLock::SaveDirectoryLock(const Path& directory) : _directory(directory), _previous(currentLock) {
    Acquire();
    currentLock = this;
}

SaveDirectoryLock::~SaveDirectoryLock() {
    Release();
    if (currentLock == this) currentLock = _previous;
}

SaveDirectoryLock* SaveDirectoryLock::Current() {
    return currentLock;
}

void SaveDirectoryLock::Acquire() {
    FileSystem& files = FileSystem::Current();
    _cannotSave.clear();
    try {
        files.CreateDirectories(_directory);
        // Locking the directory itself leaves nothing behind that could go stale.
        OpenFile lock(files.Open(_directory));
        if (!files.TryLock(lock.Get())) {
            throw std::runtime_error("The saves in " + _directory.string() +
                                     " are in use by another copy of the game; close that one first.");
        }
        _lock = lock.Release();
        // The probe stays empty: a full disk is no reason to refuse to start, since failed saves are tried again.
        const Path probe = _directory / ".write-test";
        OpenFile(files.Create(probe)).Close();
        files.Remove(probe);
    } catch (const std::system_error& error) {
        _cannotSave = "Progress cannot be saved in " + _directory.string() + ": " + error.code().message() +
                      "; make it writable or choose another save directory.";
    }
}

void SaveDirectoryLock::Release() {
    if (_lock >= 0) IgnoreFailure([this] { FileSystem::Current().Close(std::exchange(_lock, -1)); });
}

bool SaveDirectoryLock::IsInPlace() const {
    struct stat locked{};
    struct stat present{};
    if (_lock < 0 || ::fstat(_lock, &locked) != 0) return false;
    if (::stat(_directory.c_str(), &present) != 0) return false;
    return locked.st_nlink > 0 && locked.st_dev == present.st_dev && locked.st_ino == present.st_ino;
}

void SaveDirectoryLock::Renew() {
    Release();
    Acquire();
}

}  // namespace engine

/*
 * Counts the file operations that touch one directory and makes a chosen run of them fail or kill
 * the process. The overrides, Close apart, hand their real operation to Count along with whether
 * it is watched; Count numbers it and calls Strike before or after it. Paths are judged by name,
 * open handles by the map that Open and Create fill and Close empties. The mutex guards that map
 * alone and is not held while a counted operation runs.
 */
#include "drive/fault_file_system.h"

#include <fmt/format.h>

#include <csignal>
#include <sstream>

namespace drive {
namespace {

// In the order of FaultPlan::Kind: Parse and ToString convert between the two by index.
constexpr std::array KindNames{"kill", "eio", "enospc"};

}  // namespace

FaultPlan FaultPlan::Parse(std::string_view text) {
    std::istringstream fields{std::string(text)};
    std::vector<std::string> parts;
    for (std::string part; std::getline(fields, part, ':');) parts.push_back(part);
    FaultPlan plan;
    const auto kind = parts.size() >= 3 ? std::ranges::find(KindNames, parts[1]) : KindNames.end();
    // std::stol throws invalid_argument or out_of_range; both are logic errors, as are the throws
    // here, so a bad field of either sort ends in the one message below.
    try {
        if (parts.size() < 3 || parts.size() > 4 || kind == KindNames.end()) throw std::invalid_argument("parts");
        plan.Operation = std::stol(parts[0]);
        plan.What = static_cast<Kind>(kind - KindNames.begin());
        if (parts[2] != "before" && parts[2] != "after") throw std::invalid_argument("when");
        plan.After = parts[2] == "after";
        if (parts.size() == 4) plan.Count = parts[3] == "all" ? LONG_MAX : std::stol(parts[3]);
    } catch (const std::logic_error&) {
        throw std::invalid_argument(fmt::format("'{}' is no fault such as 17:kill:before or 40:eio:after:all", text));
    }
    // Checked outside the try, so that this message is not replaced by the one above. Count relies
    // on it: an unwatched call has number 0, which no plan starting at 1 or later can strike.
    if (plan.Operation < 1 || plan.Count < 1) throw std::invalid_argument("a fault counts from operation 1");
    return plan;
}

std::string FaultPlan::ToString() const {
    std::string text =
        fmt::format("{}:{}:{}", Operation, KindNames[static_cast<int>(What)], After ? "after" : "before");
    if (Count != 1) text += Count == LONG_MAX ? ":all" : fmt::format(":{}", Count);
    return text;
}

FaultFileSystem::FaultFileSystem(engine::Path directory, std::optional<FaultPlan> plan)
    : _directory(std::move(directory)), _plan(plan) {}

// The probe of whether the directory can be written to at all is not counted: a game that cannot save from the start
// is another story, told by its own window.
bool FaultFileSystem::IsWatched(const engine::Path& path) const {
    return IsDirectory(path) || (IsDirectory(path.parent_path()) && path.filename() != ".write-test");
}

bool FaultFileSystem::IsDirectory(const engine::Path& path) const {
    // The empty last part makes "save" and "save/" compare equal. The comparison is textual: no
    // links are resolved.
    return (path / "").lexically_normal() == (_directory / "").lexically_normal();
}

bool FaultFileSystem::IsWatched(Handle file) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _watchedHandles.find(file);
    return found != _watchedHandles.end() && found->second;
}

void FaultFileSystem::Strike() const {
    // SIGKILL cannot be caught, so no destructor runs and no buffer is flushed.
    if (_plan->What == FaultPlan::Kind::Kill) {
        std::raise(SIGKILL);
    }
    const auto error = _plan->What == FaultPlan::Kind::Eio ? std::errc::io_error : std::errc::no_space_on_device;
    throw std::system_error(make_error_code(error), "injected fault");
}

template <class Operation>
auto FaultFileSystem::Count(bool watched, Operation operation) {
    const long number = watched ? ++_operations : 0;
    // 40:eio:after:3 strikes operations 40, 41 and 42. Subtracting, instead of adding Count to
    // Operation, keeps a Count of LONG_MAX from overflowing.
    const bool strikes = _plan && number >= _plan->Operation && number - _plan->Operation < _plan->Count;
    if (strikes && !_plan->After) Strike();
    if constexpr (std::is_void_v<decltype(operation())>) {
        operation();
        if (strikes) Strike();
    } else {
        auto result = operation();
        if (strikes) Strike();
        return result;
    }
}

engine::FileSystem::Handle FaultFileSystem::Open(const engine::Path& path) {
    // Opening a file to read it changes nothing; opening the directory is the start of syncing it, once something has
    // been written. The first opening locks it, and a game that cannot lock it is told so from the start.
    const Handle file = Count(IsDirectory(path) && _operations > 0, [&] { return FileSystem::Open(path); });
    const std::scoped_lock lock(_mutex);
    _watchedHandles[file] = IsWatched(path);
    return file;
}

engine::FileSystem::Handle FaultFileSystem::Create(const engine::Path& path) {
    const Handle file = Count(IsWatched(path), [&] { return FileSystem::Create(path); });
    const std::scoped_lock lock(_mutex);
    _watchedHandles[file] = IsWatched(path);
    return file;
}

std::size_t FaultFileSystem::Write(Handle file, std::string_view bytes) {
    return Count(IsWatched(file), [&] { return FileSystem::Write(file, bytes); });
}

void FaultFileSystem::Sync(Handle file) {
    Count(IsWatched(file), [&] { FileSystem::Sync(file); });
}

void FaultFileSystem::Close(Handle file) {
    {
        // Forgotten before it is closed: the value may be given out again at once, and a later
        // erase would then drop the new file's entry.
        const std::scoped_lock lock(_mutex);
        _watchedHandles.erase(file);
    }
    FileSystem::Close(file);
}

void FaultFileSystem::Rename(const engine::Path& from, const engine::Path& to) {
    // One rename is one operation, even when both names are watched.
    Count(IsWatched(from) || IsWatched(to), [&] { FileSystem::Rename(from, to); });
}

void FaultFileSystem::Remove(const engine::Path& path) {
    Count(IsWatched(path), [&] { FileSystem::Remove(path); });
}

}  // namespace drive

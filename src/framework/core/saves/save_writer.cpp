/*
 * Moves file contents from a posted map to a committed one, and from there to disk in attempts
 * made by the background thread or by a caller that flushes. One mutex guards the maps and flags
 * and is released during the disk work, while _writing keeps a second attempt from starting.
 * Waiting callers and the thread meet on _changed and look at the state again whenever they wake.
 */
#include "framework/core/saves/save_writer.h"

#include <vector>

#include "engine/core/log.h"
#include "framework/core/saves/save_journal.h"

namespace framework {
namespace {

std::function<void(const SaveWriter::CommittedFiles&)>& Observer() {
    static std::function<void(const SaveWriter::CommittedFiles&)> observer;
    return observer;
}

}  // namespace

void SaveWriter::ObserveCommits(std::function<void(const CommittedFiles&)> observer) {
    Observer() = std::move(observer);
}

std::shared_ptr<SaveWriter> SaveWriter::Shared() {
    static std::mutex mutex;
    // The weak pointer leaves ownership with the callers: when the last one lets go, the
    // destructor flushes, and the next call makes a new writer.
    static std::weak_ptr<SaveWriter> current;
    const std::scoped_lock lock(mutex);
    auto writer = current.lock();
    if (!writer) current = writer = std::make_shared<SaveWriter>();
    return writer;
}

// _thread is the last member, so the mutex, maps and flags that Run uses exist before it starts.
SaveWriter::SaveWriter(std::chrono::milliseconds retryDelay)
    : _retryDelay(retryDelay), _due(std::chrono::steady_clock::now()), _thread([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
    // This has to come first, because Run leaves its loop at _stopping without looking at what is
    // still unwritten.
    FlushAll();
    {
        // Without the lock, the thread could test _stopping, miss the notification and then wait
        // forever, and join with it.
        const Lock lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void SaveWriter::Recover(const engine::Path& directory) {
    Lock lock(_mutex);
    if (!_recovered.insert(directory).second) return;
    // Once the running attempt has ended, the lock is kept through the recovery, so no new attempt
    // can touch the journal meanwhile.
    _changed.wait(lock, [this] { return !_writing; });
    try {
        SaveJournal::Recover(directory);
    } catch (const std::system_error& error) {
        // The journal stays, and the next start tries again; until then the files may lack its changes.
        engine::Log::Error("[SaveWriter] An interrupted save in {} cannot be completed: {}", directory.string(),
                           error.what());
    }
}

void SaveWriter::Post(const engine::Path& path, std::string bytes) {
    const Lock lock(_mutex);
    _posted[path] = std::make_shared<const std::string>(std::move(bytes));
}

void SaveWriter::PostRemoval(const engine::Path& path) {
    const Lock lock(_mutex);
    _posted[path] = nullptr;
}

// Needs the mutex held. Newer contents replace unwritten ones, so two commits of a file before the
// next attempt cost one write.
void SaveWriter::Seal(const engine::Path& path, Contents contents) {
    _committed[path] = std::move(contents);
}

void SaveWriter::Commit() {
    {
        const Lock lock(_mutex);
        if (_posted.empty()) return;
        // The observer runs with the mutex held, so it must not call back into this writer.
        if (Observer()) Observer()({_posted.begin(), _posted.end()});
        // Moving leaves null pointers in _posted, which would read as removals; the clear follows
        // under the same lock, so nobody sees them.
        for (auto& [path, contents] : _posted) Seal(path, std::move(contents));
        _posted.clear();
    }
    _changed.notify_all();
}

bool SaveWriter::Flush(const engine::Path& path) {
    Lock lock(_mutex);
    if (const auto posted = _posted.find(path); posted != _posted.end()) {
        if (Observer()) Observer()({*posted});
        Seal(path, std::move(posted->second));
        _posted.erase(posted);
    }
    // While others commit in every frame the writer goes from one attempt straight to the next, and is never seen
    // idle: an attempt begun after the file was sealed is one more attempt at it.
    const std::uint64_t sealedAfter = _attemptsEnded + (_writing ? 1 : 0);
    // With 4 attempts ended and a fifth running, sealedAfter is 5. The fifth copied its batch
    // before the seal, so the wait lasts until the sixth has ended or the writer is found idle.
    _changed.wait(lock, [&] { return !_writing || _attemptsEnded > sealedAfter; });
    // The caller makes the attempt itself and does not look at _due, so a flush is not held up by
    // the retry delay.
    if (!_writing && _committed.contains(path)) Attempt(lock);
    return !_committed.contains(path);
}

bool SaveWriter::FlushAll() {
    Commit();
    Lock lock(_mutex);
    _changed.wait(lock, [this] { return !_writing; });
    if (!_committed.empty()) Attempt(lock);
    return _committed.empty();
}

void SaveWriter::AwaitAttempted() {
    Lock lock(_mutex);
    // A failure ends the wait too, since failed contents stay in _committed and it might not empty
    // for a long time.
    _changed.wait(lock, [this] { return _stopping || _failure || (!_writing && _committed.empty()); });
}

// Needs the mutex held. Posted contents are the newer ones and go first. A null result means that
// nothing is pending, a pointer to null contents that a removal is.
const SaveWriter::Contents* SaveWriter::Pending(const engine::Path& path) const {
    if (const auto posted = _posted.find(path); posted != _posted.end()) return &posted->second;
    if (const auto committed = _committed.find(path); committed != _committed.end()) return &committed->second;
    return nullptr;
}

std::optional<std::string> SaveWriter::Unwritten(const engine::Path& path) const {
    const Lock lock(_mutex);
    const Contents* pending = Pending(path);
    if (!pending || !*pending) return std::nullopt;
    return **pending;
}

bool SaveWriter::IsRemovalPending(const engine::Path& path) const {
    const Lock lock(_mutex);
    const Contents* pending = Pending(path);
    return pending && !*pending;
}

std::optional<std::string> SaveWriter::Failure() const {
    const Lock lock(_mutex);
    return _failure;
}

void SaveWriter::Run() {
    Lock lock(_mutex);
    while (!_stopping) {
        // _writing is set here when a flushing caller is inside Attempt with the lock released;
        // its notification wakes this loop.
        if (_writing || _committed.empty()) {
            _changed.wait(lock);
        } else if (_due > std::chrono::steady_clock::now()) {
            _changed.wait_until(lock, _due);
        } else {
            Attempt(lock);
        }
    }
}

// Enter with the lock held and _writing false. The lock is released for the disk work and held
// again on return.
void SaveWriter::Attempt(Lock& lock) {
    const std::map<engine::Path, Contents> batch = _committed;
    std::map<engine::Path, std::vector<SaveJournal::Change>> byDirectory;
    for (const auto& [path, contents] : batch) {
        byDirectory[path.parent_path()].push_back({path.filename().string(), contents});
    }
    _writing = true;
    lock.unlock();
    std::optional<std::string> failure;
    for (const auto& [directory, changes] : byDirectory) {
        try {
            engine::FileSystem::Current().CreateDirectories(directory);
            SaveJournal::Commit(directory, changes);
        } catch (const std::system_error& error) {
            // The remaining directories are still tried after a failure; the first message is the
            // one that is kept.
            if (!failure) failure = error.what();
        }
    }
    lock.lock();
    _writing = false;
    ++_attemptsEnded;

    // Only a change between working and failing is logged, so a disk that stays full for thirty
    // retries gives one error.
    if (failure && !_failure) engine::Log::Error("[SaveWriter] Saving failed and will be tried again: {}", *failure);
    if (!failure && _failure) engine::Log::Info("[SaveWriter] Saving works again");
    _failure = failure;
    _due = std::chrono::steady_clock::now() + (failure ? _retryDelay : std::chrono::milliseconds(0));
    if (!failure) {
        // Whatever was committed meanwhile is written next.
        for (const auto& [path, contents] : batch) {
            // This compares pointers, not text. If B was committed while A was being written, the
            // entry now holds B and stays for the next attempt. After a failure the whole batch
            // stays, including directories that went well.
            if (const auto now = _committed.find(path); now != _committed.end() && now->second == contents) {
                _committed.erase(now);
            }
        }
    }
    _changed.notify_all();
}

}  // namespace framework

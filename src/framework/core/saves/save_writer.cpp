#include "framework/core/saves/save_writer.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"

namespace framework {
namespace {

// The reason when it fails.
std::optional<std::string> TryReplaceFile(const engine::Path& path, std::string_view bytes) {
    try {
        engine::FileSystem::Current().CreateDirectories(path.parent_path());
        engine::ReplaceFile(path, bytes);
        return std::nullopt;
    } catch (const std::system_error& error) {
        return error.what();
    }
}

}  // namespace

std::shared_ptr<SaveWriter> SaveWriter::Shared() {
    static std::mutex mutex;
    static std::weak_ptr<SaveWriter> current;
    const std::scoped_lock lock(mutex);
    auto writer = current.lock();
    if (!writer) current = writer = std::make_shared<SaveWriter>();
    return writer;
}

SaveWriter::SaveWriter(std::chrono::milliseconds retryDelay) : _retryDelay(retryDelay), _thread([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
    FlushAll();
    {
        const Lock lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void SaveWriter::Post(const engine::Path& path, std::string bytes) {
    const Lock lock(_mutex);
    // A file that is waiting for its retry keeps waiting: a full disk is not hammered every frame.
    const auto [job, added] = _jobs.try_emplace(path);
    if (added) job->second.Due = std::chrono::steady_clock::now();
    job->second.Bytes = std::make_shared<const std::string>(std::move(bytes));
    _changed.notify_all();
}

bool SaveWriter::Flush(const engine::Path& path) {
    Lock lock(_mutex);
    _changed.wait(lock, [this] { return !_writing; });
    if (_jobs.contains(path)) Attempt(lock, path);
    const auto job = _jobs.find(path);
    return job == _jobs.end() || !job->second.Failed;
}

bool SaveWriter::FlushAll() {
    std::vector<engine::Path> paths;
    {
        const Lock lock(_mutex);
        for (const auto& [path, job] : _jobs) paths.push_back(path);
    }
    bool allWritten = true;
    for (const engine::Path& path : paths) allWritten &= Flush(path);
    return allWritten;
}

std::optional<std::string> SaveWriter::Unwritten(const engine::Path& path) const {
    const Lock lock(_mutex);
    const auto job = _jobs.find(path);
    if (job == _jobs.end()) return std::nullopt;
    return *job->second.Bytes;
}

void SaveWriter::Discard(const engine::Path& path) {
    Lock lock(_mutex);
    _changed.wait(lock, [&] { return _writing != path; });
    _jobs.erase(path);
}

void SaveWriter::Run() {
    Lock lock(_mutex);
    while (!_stopping) {
        const auto next = std::ranges::min_element(_jobs, {}, [](const auto& entry) { return entry.second.Due; });
        if (_writing || next == _jobs.end()) {
            _changed.wait(lock);
        } else if (const Time due = next->second.Due; due > std::chrono::steady_clock::now()) {
            _changed.wait_until(lock, due);
        } else {
            Attempt(lock, next->first);
        }
    }
}

void SaveWriter::Attempt(Lock& lock, engine::Path path) {
    const auto bytes = _jobs.at(path).Bytes;
    _writing = path;
    lock.unlock();
    const auto failure = TryReplaceFile(path, *bytes);
    lock.lock();
    _writing.reset();

    Job& job = _jobs.at(path);
    if (failure && !job.Failed) {
        engine::Log::Error("[SaveWriter] {} was not saved and will be tried again: {}", path.string(), *failure);
    }
    job.Failed = failure.has_value();
    job.Due = std::chrono::steady_clock::now();
    if (failure) {
        job.Due += _retryDelay;
    } else if (job.Bytes == bytes) {
        _jobs.erase(path);
    }
    _changed.notify_all();
}

}  // namespace framework

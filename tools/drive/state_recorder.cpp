/*
 * Boils the ".dat" files of one directory down to a SHA-256 digest and writes that digest to a
 * file whenever a commit touches one of them. The constructor reads the directory once; after that
 * the commit observer keeps the map of hashes current from the contents handed to it.
 * DigestOfSaves goes the same way from disk, so its result can be compared with the recorded
 * lines.
 */
#include "drive/state_recorder.h"

#include "engine/platform/cipher.h"
#include "framework/core/saves/save_journal.h"
#include "framework/core/saves/save_writer.h"

namespace drive {
namespace {

bool IsRecord(const engine::Path& path) {
    return path.extension() == ".dat";
}

// The map is walked in order of name, so the order in which the directory lists its files does not
// matter.
std::string DigestOf(const std::map<std::string, std::string>& hashes) {
    std::string all;
    for (const auto& [name, hash] : hashes) all += name + " " + hash + "\n";
    return engine::cipher::Sha256Hex(all);
}

std::map<std::string, std::string> HashesIn(const engine::Path& directory) {
    std::map<std::string, std::string> hashes;
    // A missing directory gives the same digest as one without records.
    if (!std::filesystem::exists(directory)) return hashes;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (!entry.is_regular_file() || !IsRecord(entry.path())) continue;
        hashes[entry.path().filename().string()] = engine::cipher::Sha256Hex(*engine::ReadFile(entry.path()));
    }
    return hashes;
}

}  // namespace

std::string DigestOfSaves(const engine::Path& directory) {
    return DigestOf(HashesIn(directory));
}

StateRecorder::StateRecorder(engine::Path directory, const engine::Path& file)
    : _directory(std::move(directory)), _file(file) {
    // Comes before the hashing, so that the first line describes the files as recovery leaves
    // them.
    framework::SaveJournal::Recover(_directory);
    _hashes = HashesIn(_directory);
    _file << DigestOf(_hashes) << std::endl;
    framework::SaveWriter::ObserveCommits([this](const framework::SaveWriter::CommittedFiles& files) {
        const std::scoped_lock lock(_mutex);
        bool changed = false;
        for (const auto& [path, contents] : files) {
            // The empty last part makes "saves" and "saves/" compare equal. Records in subfolders
            // are passed over, as HashesIn does not descend either.
            if (!IsRecord(path) ||
                (path.parent_path() / "").lexically_normal() != (_directory / "").lexically_normal()) {
                continue;
            }
            const std::string name = path.filename().string();
            changed = true;
            // A path without contents stands for a removed file, so its hash goes.
            contents ? void(_hashes[name] = engine::cipher::Sha256Hex(*contents)) : void(_hashes.erase(name));
        }
        // One line for the whole commit, however many records it holds, and flushed at once.
        if (changed) _file << DigestOf(_hashes) << std::endl;
    });
}

// The observer holds this, so it has to go before the members do.
StateRecorder::~StateRecorder() {
    framework::SaveWriter::ObserveCommits({});
}

}  // namespace drive

/*
 * Moves a record between memory and its save file by way of the shared writer. Loading gathers
 * bytes in ReadContents, possibly on a worker, and hands them to Fill and UseText on the main
 * thread. Saving serializes on the calling thread and posts the bytes, and only some callers wait
 * for the disk. A file that cannot be read, or whose damaged content cannot be backed up, becomes
 * protected, and saves then post nothing.
 */
#include "framework/core/saves/data_storage.h"

#include <future>

#include "engine/core/guard.h"
#include "engine/core/main_queue.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/scene/engine.h"
#include "framework/core/saves/loading_utility.h"
#include "framework/core/saves/save_settings.h"
#include "framework/core/saves/save_writer.h"
#include "framework/core/saves/standard_paths.h"

namespace framework {
namespace {

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

// Created on first use. The pointers own nothing: the constructor adds one and the destructor
// takes it out.
std::vector<ADataStorage*>& LiveStorages() {
    static std::vector<ADataStorage*> storages;
    return storages;
}

// Whether any save file in the directory decrypts with that identifier; nothing when none has a key word.
std::optional<bool> OpensSaves(const engine::Path& directory, const std::string& identifier) {
    const auto settings = SaveSettings::Current();
    std::optional<bool> opens;
    try {
        for (const std::string& name : FileSystem::Current().List(directory)) {
            const engine::Path file = directory / name;
            if (file.extension() != ".dat") continue;
            const std::string stem = file.stem().string();
            for (const auto& [kind, word] : settings->KeyWords) {
                // The kind need only end the file's name, so a kind "progress" would match both
                // "progress.dat" and "slot1progress.dat".
                if (!stem.ends_with(kind)) continue;
                const Crypt crypt(ADataStorage::AddStrings(identifier, word), settings->Salt);
                const std::optional<std::string> bytes = ReadFile(file);
                // One file that decrypts settles the answer. A failure only notes false and goes
                // on, since another file may still open.
                if (bytes && crypt.Decrypt(WithoutByteOrderMark(*bytes))) return true;
                opens = false;
            }
        }
    } catch (const std::system_error&) {
        // What cannot be read cannot tell.
    }
    return opens;
}

std::optional<Crypt> MakeCrypt(std::string_view keyWord) {
    if (keyWord.empty()) return std::nullopt;
    // Installed before the identifier is requested, so that this request can already make use of
    // it.
    Device::SetIdentifierTest(
        [](const std::string& identifier) { return OpensSaves(StandardPaths::SaveDataDirectory(), identifier); });
    return Crypt(ADataStorage::AddStrings(Device::UniqueIdentifier(), keyWord), SaveSettings::Current()->Salt);
}

}  // namespace

// What reading the file gave; all empty when it is missing.
struct ADataStorage::Contents {
    // The message of an exception from reading or decrypting. It makes UseText protect the file
    // rather than take it for missing.
    std::optional<std::string> ReadError;
    std::optional<std::string> Bytes;
    // Empty also when the bytes do not decrypt.
    std::optional<std::string> Text;
};

// The operation under way; IsBusy is true exactly while one of these exists.
struct ADataStorage::Background {
    std::future<Contents> Result;
    Action Callback;
    bool IsLoad = false;
};

ADataStorage::ADataStorage(std::string saveID, std::string_view keyWord, std::string_view extension)
    : _saveID(std::move(saveID)),
      _extension(extension),
      _path(GetFilePath(_saveID, extension)),
      _crypt(MakeCrypt(keyWord)),
      _writer(SaveWriter::Shared()) {
    _writer->Recover(_path.parent_path());
    LiveStorages().push_back(this);
    // A paused game may be killed without any further notice.
    Application::AfterPauseChanged.Add(this, &ADataStorage::Flush);
    Application::AfterQuit.Add(this, &ADataStorage::Flush);
}

ADataStorage::~ADataStorage() {
    // Unlisted first, so that SaveAllAgain cannot reach a storage that is being torn down.
    std::erase(LiveStorages(), this);
    EndLife();
    LoadingUtility::OnStorageDestroyed();
    // Only bytes already posted are written. The record cannot be serialized here, as the subclass
    // part is already destroyed.
    Flush();
}

engine::Path ADataStorage::GetFilePath(std::string_view saveID, std::string_view extension) {
    return fmt::format("{}/{}.{}", StandardPaths::SaveDataDirectory().string(), saveID, extension);
}

bool ADataStorage::Exists(std::string_view saveID, std::string_view extension) {
    const engine::Path path = GetFilePath(saveID, extension);
    const auto writer = SaveWriter::Shared();
    // Bytes still waiting to be written count as a file, and a pending removal hides one that is
    // still on the disk.
    return writer->Unwritten(path) || (!writer->IsRemovalPending(path) && FileSystem::Current().Exists(path));
}

void ADataStorage::DeleteSaveFile(std::string_view saveID, std::string_view extension) {
    const engine::Path path = GetFilePath(saveID, extension);
    SaveWriter::Shared()->PostRemoval(path);
}

// Takes a character from each in turn, then the rest of the longer one: "abcd" and "XY" give
// "aXbYcd". Existing saves depend on this exact order, since the result is their password.
std::string ADataStorage::AddStrings(std::string_view first, std::string_view second) {
    std::string joined;
    for (std::size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
        if (i < first.size()) joined += first[i];
        if (i < second.size()) joined += second[i];
    }
    return joined;
}

bool ADataStorage::Load(bool overrideExisting) {
    Fill(ReadContents(KeptBytes()), overrideExisting);
    return true;
}

std::optional<std::string> ADataStorage::PreloadStringValue(std::string_view propertyName) {
    std::optional<std::string> value;
    // Goes through UseText, so a damaged file is set aside and the record reset to defaults here
    // too.
    UseText(ReadContents(KeptBytes()), [&](std::string_view text) { value = FindStringValue(text, propertyName); });
    return value;
}

// During a background load, the pending result is swapped for an empty one, which
// FinishBackgroundWork turns into defaults; the callback still comes. Replacing the future of a
// std::async task first waits for that task to end.
void ADataStorage::DeleteData() {
    // A load that is under way must not bring the data back.
    if (_background) _background->Result = std::async(std::launch::deferred, [] { return Contents(); });
    DeleteSaveFile(_saveID, _extension);
    _keptBytes.reset();
    _saveFileExists = false;
    // With the file given up there is nothing left to protect, so saving is allowed again.
    _fileProtected = false;
    WriteDefaults();
}

bool ADataStorage::Save() {
    return SaveWithoutWaiting() && _writer->Flush(_path);
}

bool ADataStorage::SaveWithoutWaiting() {
    const bool allowed = !_awaitingLoad && !_fileProtected;
    if (allowed) {
        std::string bytes = _crypt ? _crypt->Encrypt(SerializeData()) : SerializeData();
        // Must precede the post, which moves the bytes away.
        Keep(bytes);
        _writer->Post(_path, std::move(bytes));
    }
    // Called even when nothing was posted; the returned false is what tells the caller so.
    OnSaved();
    return allowed;
}

void ADataStorage::SaveAllAgain() {
    for (ADataStorage* storage : LiveStorages()) Guarded(storage->_saveID, [&] { storage->SaveWithoutWaiting(); });
}

bool ADataStorage::AnyFileLeftAlone() {
    return std::ranges::any_of(LiveStorages(), [](const ADataStorage* storage) { return storage->_fileProtected; });
}

bool ADataStorage::LoadAsync(Action callback) {
    if (IsBusy()) return false;
    // Holds off saves until FinishBackgroundWork has filled the record.
    _awaitingLoad = true;
    // The kept bytes are copied here, on the calling thread, so the worker never reads the member.
    StartInBackground([this, kept = KeptBytes()] { return ReadContents(kept); }, std::move(callback));
    // Still in time, because FinishBackgroundWork runs from the main queue in a later frame.
    _background->IsLoad = true;
    return true;
}

bool ADataStorage::SaveAsync(Action callback) {
    if (IsBusy() || _awaitingLoad) return false;
    // The record is serialized before the worker starts, which then only waits for the disk. A
    // refused save still leads to the callback.
    SaveWithoutWaiting();
    const auto waitForDisk = [this] {
        _writer->Flush(_path);
        return Contents();
    };
    StartInBackground(waitForDisk, std::move(callback));
    return true;
}

// Tries the kept bytes, then those the writer has not written yet, then the file. A pending
// removal counts as a missing file. It changes no member and turns exceptions into ReadError,
// which lets it run on a worker.
ADataStorage::Contents ADataStorage::ReadContents(std::optional<std::string> keptBytes) const {
    Contents contents;
    try {
        contents.Bytes = keptBytes ? std::move(keptBytes) : _writer->Unwritten(_path);
        if (!contents.Bytes && _writer->IsRemovalPending(_path)) return contents;
        if (!contents.Bytes) contents.Bytes = ReadFile(_path);
        if (!contents.Bytes) return contents;
        const std::string_view stored = WithoutByteOrderMark(*contents.Bytes);
        contents.Text = _crypt ? _crypt->Decrypt(stored) : std::string(stored);
    } catch (const std::exception& error) {
        contents.ReadError = error.what();
    }
    return contents;
}

void ADataStorage::Fill(const Contents& contents, bool overrideExisting) {
    // Each load is a new attempt; UseText protects the file again if it still cannot be used.
    _fileProtected = false;
    UseText(contents, [&](std::string_view text) { ParseData(text, overrideExisting); });
    // Covers a missing file and a failed read. A damaged file has bytes, and got its defaults in
    // SetAsideDamagedFile.
    if (!contents.Bytes) WriteDefaults();
}

void ADataStorage::UseText(const Contents& contents, const std::function<void(std::string_view)>& use) {
    Keep(contents.Bytes);
    _saveFileExists = contents.Bytes || contents.ReadError;
    // Comes before the test for missing bytes, since a failed read leaves those empty as well and
    // would pass for a missing file.
    if (contents.ReadError) return ProtectFile(*contents.ReadError);
    if (!contents.Bytes) return;
    _fileDecrypted = _crypt && contents.Text;
    if (!contents.Text) return SetAsideDamagedFile(contents, "it does not decrypt");
    try {
        use(*contents.Text);
    } catch (const std::exception& error) {
        SetAsideDamagedFile(contents, error.what());
    }
}

void ADataStorage::SetAsideDamagedFile(const Contents& contents, std::string_view reason) {
    Log::Warning("[ADataStorage] {} is damaged and starts afresh: {}", _path.string(), reason);
    try {
        // If this fails, the file gets protected, because the next save would replace the damaged
        // bytes without a copy.
        KeepBackup(*contents.Bytes);
    } catch (const std::system_error& error) {
        ProtectFile(error.what());
    }
    WriteDefaults();
}

// The first backup is the one with the most progress in it, and stays. Later damage goes to numbered copies, the newest
// first, of which only a few are kept.
void ADataStorage::KeepBackup(const std::string& bytes) const {
    FileSystem& files = FileSystem::Current();
    const auto backup = [&](int number) {
        // For "slot.dat", number 0 gives "slot.bkp" and number 2 gives "slot.2.bkp".
        return engine::Path(_path).replace_extension(number == 0 ? "bkp" : fmt::format("{}.bkp", number));
    };
    if (!files.Exists(backup(0))) return ReplaceFile(backup(0), bytes);
    for (int number = 0; number <= NumberedBackups; ++number) {
        // Keeps identical bytes from using up a second place. A number without a file reads as
        // nothing and matches no bytes.
        if (ReadFile(backup(number)) == bytes) return;
    }
    // The limit of 8 MiB applies to numbered copies only; the first backup is made whatever its
    // size.
    if (bytes.size() > MaxBackupBytes) {
        Log::Warning("[ADataStorage] {} is too large to be kept once more", _path.string());
        return;
    }
    files.Remove(backup(NumberedBackups));
    // Counts down so that no copy lands on one that has yet to move. With 1 to 4 present, 4 is
    // removed, 3 becomes 4, 2 becomes 3 and 1 becomes 2, leaving 1 free.
    for (int number = NumberedBackups - 1; number >= 1; --number) {
        if (files.Exists(backup(number))) files.Rename(backup(number), backup(number + 1));
    }
    ReplaceFile(backup(1), bytes);
}

void ADataStorage::ProtectFile(std::string_view reason) {
    _fileProtected = true;
    Log::Error("[ADataStorage] {} is left as it is and will not be saved in this run: {}", _path.string(), reason);
}

void ADataStorage::StartInBackground(std::function<Contents()> work, Action callback) {
    // A repeatable run finishes the work on the very next frame, waiting for it if need be.
    const bool deterministic = Engine::Options().Deterministic;
    const Action finish{this, &ADataStorage::FinishBackgroundWork};
    auto result = std::async(std::launch::async, [work = std::move(work), finish, deterministic] {
        Contents contents = work();
        if (!deterministic) MainQueue::Post(finish);
        return contents;
    });
    // The worker may have finished by now, but the posted call waits in the main queue and so
    // finds this in place.
    _background = std::make_unique<Background>(std::move(result), std::move(callback));
    if (deterministic) MainQueue::Post(finish);
}

void ADataStorage::FinishBackgroundWork() {
    // Taken out first, so the storage is no longer busy and the callback may start another
    // operation.
    const std::unique_ptr<Background> finished = std::move(_background);
    // The worker posts before it returns its contents, so this can still wait briefly.
    const Contents contents = finished->Result.get();
    if (finished->IsLoad) {
        // Guarded, so that an exception from filling neither blocks later saves nor swallows the
        // callback.
        Guarded(_saveID, [&] { Fill(contents, true); });
        _awaitingLoad = false;
    }
    finished->Callback();
}

void ADataStorage::Flush() {
    // All that is posted, since a commit must not be split.
    _writer->FlushAll();
}

}  // namespace framework

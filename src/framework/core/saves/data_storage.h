#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/platform/files.h"
#include "framework/core/saves/crypt.h"
#include "framework/core/saves/savable_object.h"
#include "framework/prelude.h"

namespace framework {

class SaveWriter;

// One save file: where it lies, its encryption, and what happens when it is missing, damaged or out of reach.
// Subclasses turn a record into text and back. See docs/saves.md.
//
// Use it from the main thread. Background operations move only bytes on their own thread; the record is filled, and
// the callback is called, on the main thread at the start of a later frame.
class ADataStorage : public Tracked, public ISavableObject {
public:
    static constexpr std::string_view DefaultExtension = "dat";
    // Copies of damaged files beside the first one, and the largest that is copied.
    static constexpr int NumberedBackups = 4;
    static constexpr std::size_t MaxBackupBytes = 8 << 20;

    // An empty key word leaves the file unencrypted.
    ADataStorage(std::string saveID, std::string_view keyWord, std::string_view extension = DefaultExtension);
    ADataStorage(const ADataStorage&) = delete;
    ~ADataStorage() override;

    static engine::Path GetFilePath(std::string_view saveID, std::string_view extension = DefaultExtension);
    static bool Exists(std::string_view saveID, std::string_view extension = DefaultExtension);
    static void DeleteSaveFile(std::string_view saveID, std::string_view extension = DefaultExtension);
    // Interleaves two texts, which is how a password is made from the device's identifier and a key word.
    static std::string AddStrings(std::string_view first, std::string_view second);

    const std::string& SaveID() const { return _saveID; }
    const std::string& SaveFileExtension() const { return _extension; }
    const engine::Path& FilePath() const { return _path; }
    // As found by the last load, preload or deletion.
    bool SaveFileExists() const { return _saveFileExists; }
    bool FileDecrypted() const { return _fileDecrypted; }

    // Always ends with a usable record: that of the file, or the defaults.
    bool Load(bool overrideExisting = true);
    // Looks one text up in the file without filling the record.
    std::optional<std::string> PreloadStringValue(std::string_view propertyName);
    // Deletes the file and resets the record.
    void DeleteData();
    // Makes sure that there is a record, and resets it.
    virtual void WriteDefaults() = 0;

    // Writes the record and waits for the disk. False when that failed; it is then tried again by itself.
    bool Save() override;
    // Takes the record as it is now and returns while it is being written.
    bool SaveWithoutWaiting();
    // Every storage that lives, for files that have been lost.
    static void SaveAllAgain();
    // Whether a live storage has a file that it could not read, and that it therefore leaves alone for this run.
    static bool AnyFileLeftAlone();

    // One at a time: false, doing nothing, while the storage is busy. The callback comes whatever the outcome.
    bool LoadAsync(Action callback = {});
    bool SaveAsync(Action callback = {}) override;
    bool IsBusy() const { return _background != nullptr; }

    // For a file that is read again and again: it is opened once, and later reads see what this storage last read or
    // wrote. The bytes are held rather than a handle, since every save puts a whole new file in the old one's place.
    bool KeepFileOpen = false;

protected:
    // These two throw when the text is not what they expect, and then leave the record untouched.
    virtual void ParseData(std::string_view data, bool overrideExisting) = 0;
    virtual std::optional<std::string> FindStringValue(std::string_view data, std::string_view propertyName) const = 0;
    virtual std::string SerializeData() const = 0;
    // The record's present state has been dealt with and needs no further saving.
    virtual void OnSaved() {}

private:
    friend class LoadingUtility;
    struct Contents;
    struct Background;

    // The kept bytes are handed in, because this may run on a worker.
    Contents ReadContents(std::optional<std::string> keptBytes) const;
    std::optional<std::string> KeptBytes() const { return KeepFileOpen ? _keptBytes : std::nullopt; }
    void Keep(const std::optional<std::string>& bytes) { _keptBytes = KeepFileOpen ? bytes : std::nullopt; }
    void Fill(const Contents& contents, bool overrideExisting);
    void UseText(const Contents& contents, const std::function<void(std::string_view)>& use);
    void SetAsideDamagedFile(const Contents& contents, std::string_view reason);
    void KeepBackup(const std::string& bytes) const;
    void ProtectFile(std::string_view reason);
    void StartInBackground(std::function<Contents()> work, Action callback);
    void FinishBackgroundWork();
    void Flush();

    const std::string _saveID;
    const std::string _extension;
    const engine::Path _path;
    const std::optional<Crypt> _crypt;
    const std::shared_ptr<SaveWriter> _writer;
    std::optional<std::string> _keptBytes;
    bool _saveFileExists = false;
    bool _fileDecrypted = false;
    // In both states the record holds mere defaults, which must not replace the player's progress.
    bool _awaitingLoad = false;
    bool _fileProtected = false;
    // Last, so that the thread is joined while all that it reads is still there.
    std::unique_ptr<Background> _background;
};

}  // namespace framework

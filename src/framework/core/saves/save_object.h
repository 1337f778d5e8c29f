#pragma once

#include "engine/core/described.h"
#include "engine/core/signal.h"
#include "framework/core/saves/savable_object.h"
#include "framework/prelude.h"

namespace framework {

// Base of every record that has a save file to itself. Describe lists the saved members under their keys;
// OnFieldsChanged runs after the record has been read; Check may refuse what was read, which counts as a damaged file.
class ASaveObject : public Described, public ISavableObject {
public:
    // Ask the record's storage to write it; false when it has none.
    bool Save() override;
    bool SaveAsync(Action callback = {}) override;

    // Gives every saved member its default, without marking the record dirty.
    virtual void WriteDefaults() = 0;
    // Called once, when the storage has been constructed.
    virtual void OnInitialized() {}

    Signal<> OnSave;
    Signal<const Action&> OnSaveAsync;
};

// How urgently a record has to be written.
enum class DirtyFlag { NoChange, Manual, OnPause, WithinOneSecond, OnEndOfFrame, Immediate };

// The dirty flag of a record, reached through the record or through its storage.
class IDirtyFlag {
public:
    virtual ~IDirtyFlag() = default;

    // The flag only rises until the record is saved.
    virtual void SetDirty(DirtyFlag flag = DirtyFlag::OnPause) = 0;
    virtual void ClearDirty() = 0;
    virtual DirtyFlag GetDirtyFlag() const = 0;
    bool IsDirty() const { return GetDirtyFlag() != DirtyFlag::NoChange; }
};

// A record that says when it has changed, and is then written in good time without anyone asking.
class AJsonSaveObjectDirty : public ASaveObject, public IDirtyFlag {
public:
    void SetDirty(DirtyFlag flag = DirtyFlag::OnPause) override;
    void ClearDirty() override;
    DirtyFlag GetDirtyFlag() const override { return _dirtyFlag; }

    // With the record and its previous flag.
    Signal<AJsonSaveObjectDirty&, DirtyFlag> OnDirtyFlagChange;

private:
    void ChangeFlag(DirtyFlag flag);

    DirtyFlag _dirtyFlag = DirtyFlag::NoChange;
};

}  // namespace framework

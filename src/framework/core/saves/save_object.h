#pragma once

#include "engine/core/described.h"
#include "engine/core/signal.h"
#include "framework/prelude.h"

namespace framework {

// Base of every record that has a save file to itself. Describe lists the saved members under their keys;
// OnFieldsChanged runs after the record has been read; Check may refuse what was read, which counts as a damaged file.
class ASaveObject : public Described {
public:
    // Ask the record's storage to write it; false when it has none.
    bool Save();
    bool SaveAsync(const Action& callback = {});

    // Gives every saved member its default, without marking the record dirty.
    virtual void WriteDefaults() = 0;
    // Called once, when the storage has been constructed.
    virtual void OnInitialized() {}

    Signal<> OnSave;
    Signal<const Action&> OnSaveAsync;
};

// How urgently a record has to be written.
enum class DirtyFlag { NoChange, Manual, OnPause, WithinOneSecond, OnEndOfFrame, Immediate };

// A record that says when it has changed, and is then written in good time without anyone asking.
class AJsonSaveObjectDirty : public ASaveObject {
public:
    // The flag only rises until the record is saved.
    void SetDirty(DirtyFlag flag = DirtyFlag::OnPause);
    void ClearDirty();
    bool IsDirty() const { return _dirtyFlag != DirtyFlag::NoChange; }
    DirtyFlag GetDirtyFlag() const { return _dirtyFlag; }

    // With the record and its previous flag.
    Signal<AJsonSaveObjectDirty&, DirtyFlag> OnDirtyFlagChange;

private:
    void ChangeFlag(DirtyFlag flag);

    DirtyFlag _dirtyFlag = DirtyFlag::NoChange;
};

}  // namespace framework

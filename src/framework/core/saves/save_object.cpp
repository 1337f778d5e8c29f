/*
 * Turns save requests and dirty marks into signals; nothing here writes a file, so the outcome
 * depends on who listens.
 */
#include "framework/core/saves/save_object.h"

namespace framework {

bool ASaveObject::Save() {
    const bool heard = OnSave.HasListeners();
    OnSave.Dispatch();
    return heard;
}

bool ASaveObject::SaveAsync(Action callback) {
    const bool heard = OnSaveAsync.HasListeners();
    OnSaveAsync.Dispatch(callback);
    return heard;
}

void AJsonSaveObjectDirty::SetDirty(DirtyFlag flag) {
    if (flag > _dirtyFlag) ChangeFlag(flag);
}

void AJsonSaveObjectDirty::ClearDirty() {
    if (IsDirty()) ChangeFlag(DirtyFlag::NoChange);
}

void AJsonSaveObjectDirty::ChangeFlag(DirtyFlag flag) {
    // The new flag is stored before the dispatch, so a listener that reads the record already sees
    // it.
    const DirtyFlag previous = std::exchange(_dirtyFlag, flag);
    OnDirtyFlagChange.Dispatch(*this, previous);
}

}  // namespace framework

#pragma once

#include <utility>

#include "framework/core/saves/save_object.h"
#include "game/prelude.h"

namespace game {

// Base of the game's save records, nearly all of whose changes are written at the end of the frame.
class ASaveRecord : public AJsonSaveObjectDirty {
public:
    void MarkChanged() { SetDirty(DirtyFlag::OnEndOfFrame); }

protected:
    template <class Field, class T>
    void Store(Field& field, T&& value) {
        field = std::forward<T>(value);
        MarkChanged();
    }

    // For WriteDefaults: copies the saved members of a record of the same class.
    void TakeFieldsOf(const ASaveRecord& other);
};

}  // namespace game

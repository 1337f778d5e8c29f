#pragma once

#include "engine/core/callback.h"
#include "framework/prelude.h"

namespace framework {

// Whatever can be told to write a save file: a storage, or the record that it holds.
class ISavableObject {
public:
    virtual ~ISavableObject() = default;

    virtual bool Save() = 0;
    virtual bool SaveAsync(Action callback = {}) = 0;
};

}  // namespace framework

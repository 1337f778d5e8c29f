#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/core/ref.h"

namespace engine {

class Fields;

// Base of components, assets and records: whatever lists its fields and can be made by the name of its type.
// A plain struct needs no base to be a field's type, only a `Describe` (and a `Check`, if it wants one).
class Described : public Tracked {
public:
    // Lists the fields, always the same ones in the same order. An override calls its base's first.
    virtual void Describe(Fields&) {}
    // Run by the content build on a fully loaded value. Refuse it with Require.
    virtual void Check() const {}
    // The fields were written from outside: by loading, cloning or an animation clip. Refresh what depends on them.
    // This also happens to templates, which are never awake.
    virtual void OnFieldsChanged() {}
};

class CheckError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// For Check: fails the content build with this reason, at the file and line of the value being checked.
inline void Require(bool holds, std::string_view reason) {
    if (!holds) throw CheckError(std::string(reason));
}

}  // namespace engine

#pragma once

#include <vector>

#include "engine/core/field.h"
#include "engine/core/math.h"

namespace engine {

// A colour that changes from key to key; white while it has none.
// In content it is one colour, or a map from time to colour: {0: "#fff", 1: "#ffffff00"}.
struct Gradient {
    struct Key {
        float Time = 0;
        Color Value;
    };

    Color Evaluate(float time) const;

    std::vector<Key> Keys;  // by rising time
};

template <>
struct Codec<Gradient> {
    static void Read(Gradient& field, const Value& value, Reader& reader);
};

}  // namespace engine

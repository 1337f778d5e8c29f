#pragma once

// Everything that a Describe needs. Include it in .cpp files; headers get by with described.h.

#include "engine/core/codecs.h"
#include "engine/core/field.h"
#include "engine/core/type_registry.h"

namespace engine {

// Fills `target` from outside data; what the data leaves out keeps its value. Throws a ValueError on a mismatch.
template <class T>
void FromValue(const Value& value, T& target, Reader&& reader = Reader()) {
    Codec<T>::Read(target, value, reader);
}

template <class T>
Value ToValue(const T& source, Writer&& writer = Writer()) {
    return WriteField(source, writer);
}

}  // namespace engine

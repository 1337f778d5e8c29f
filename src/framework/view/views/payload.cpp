/*
 * Builds the error for a payload read as the wrong type, naming the wanted type and the held one.
 */
#include "framework/view/views/payload.h"

#include "engine/core/type_registry.h"

namespace framework {

void Payload::ThrowMismatch(const std::type_info& wanted) const {
    const std::string held = HasValue() ? engine::ReadableName(_value.type()) : "nothing";
    throw PayloadTypeError("Expected a " + engine::ReadableName(wanted) + ", but was given " + held);
}

}  // namespace framework

/*
 * Reads a call wired up in content, checks that its method exists and makes it; a null target
 * passes the check and is not called.
 */
#include "engine/scene/method_call.h"

#include "engine/core/fields.h"

namespace engine {

void MethodCall::Describe(Fields& f) {
    f.Required("Target", Target).Required("Method", Method)("Argument", Argument);
}

void MethodCall::RequireMethod() const {
    Require(!Target || Target->HasMethod(Method), "No component of the target lists a method '" + Method + "'");
}

void MethodCall::Invoke() const {
    if (Target) Target->CallMethod(Method, Argument);
}

}  // namespace engine

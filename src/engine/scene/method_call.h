#pragma once

#include <string>

#include "engine/core/value.h"
#include "engine/scene/scene_object.h"

namespace engine {

// A call that content wires up, to a method that a component of the target lists in DescribeMethods.
//
//     {Target: ../.., Method: ShowPage, Argument: 2}
struct MethodCall {
    Ref<SceneObject> Target;
    std::string Method;
    Value Argument;

    void Describe(Fields& f);
    // For the Check of the component that holds the call; by then the target has its components.
    void RequireMethod() const;
    // Does nothing once the target is gone.
    void Invoke() const;
};

}  // namespace engine

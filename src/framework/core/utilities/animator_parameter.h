#pragma once

#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "framework/prelude.h"

namespace framework {

// An animator parameter that has a default in the code, and that content may replace by writing another name.
struct AnimatorParameter {
    std::string Name;

    operator std::string_view() const { return Name; }
};

}  // namespace framework

template <>
struct engine::Codec<framework::AnimatorParameter> {
    static void Read(framework::AnimatorParameter& field, const Value& value, Reader&) { field.Name = value.AsText(); }
};

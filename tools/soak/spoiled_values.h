#pragma once

#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/value.h"

namespace soak {

BOOST_DEFINE_ENUM_CLASS(Spoilage, Empty, Garbage, Zero, Negative, Tiny, Huge, NotANumber, Null)

// The example with all its numbers, texts and switches spoiled, and its shape kept; but an empty one has no members.
engine::Value Spoil(const engine::Value& example, Spoilage spoilage);

struct SpoiledValue {
    std::string Description;
    engine::Value Value;
};

// Every spoilage of the whole example, and of each of its members alone: one unreadable member has the whole value
// ignored, which would hide what the others do.
std::vector<SpoiledValue> AllSpoiled(const engine::Value& example);

}  // namespace soak

#pragma once

#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "framework/prelude.h"

namespace framework {

// A range of floats, both ends included. In content: {Min: 1, Max: 2}.
struct MinMaxPair {
    float Min = 0;
    float Max = 0;

    void Describe(Fields& f) { f("Min", Min)("Max", Max); }

    float Clamp(float value) const { return engine::Clamp(value, Min, Max); }
    float RandomValue() const { return Random::Shared().Range(Min, Max); }
    float Length() const { return Max - Min; }
};

}  // namespace framework

#pragma once

#include <exception>
#include <string_view>

#include "engine/core/log.h"

namespace engine {

// Runs `work`; an exception is logged as an error, and the caller carries on. `place` is a text, or an object or
// component, whose path is worked out only if it is needed.
template <class Place, class Work>
void Guarded(const Place& place, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        if constexpr (requires { place.Path(); }) {
            Log::Error("{}: {}", place.Path(), error.what());
        } else {
            Log::Error("{}: {}", std::string_view(place), error.what());
        }
    }
}

}  // namespace engine

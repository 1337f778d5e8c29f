#pragma once

#include <algorithm>
#include <cstddef>
#include <ranges>
#include <vector>

namespace engine {

// Fills again a vector that is filled anew in every frame. Its memory grows with room to spare: assigning exactly as
// many as a frame needs takes memory again in every frame whose count rises past the most so far, which counts that
// wander up and down go on doing for a long time.
template <class T>
void Refill(std::vector<T>& items, std::size_t count, const T& value) {
    if (count > items.capacity()) items.reserve(std::max(count, 2 * items.capacity()));
    items.assign(count, value);
}

template <class T, std::ranges::sized_range Range>
void Refill(std::vector<T>& items, const Range& from) {
    const auto count = static_cast<std::size_t>(std::ranges::size(from));
    if (count > items.capacity()) items.reserve(std::max(count, 2 * items.capacity()));
    items.assign(std::ranges::begin(from), std::ranges::end(from));
}

}  // namespace engine

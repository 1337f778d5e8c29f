/*
 * Tests whether a value equals one of several candidates, given as arguments or as a span.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <span>

namespace framework {

// Membership tests for enumerators.
class EnumHelper {
public:
    template <class T, std::same_as<T>... Candidates>
    static constexpr bool IsOneOf(T value, Candidates... candidates) {
        return ((value == candidates) || ...);
    }
    // Only the value decides T, so an array can convert to the span.
    template <class T>
    static constexpr bool IsOneOf(T value, std::span<const std::type_identity_t<T>> candidates) {
        return std::ranges::find(candidates, value) != candidates.end();
    }
};

}  // namespace framework

/*
 * Finds an enumerator's name by its number; where several share a number, the first listed one
 * wins.
 */
#include "engine/core/enum_names.h"

#include <algorithm>

namespace engine {

std::string EnumName(std::span<const Enumerator> enumerators, std::int64_t number) {
    const auto found = std::ranges::find(enumerators, number, &Enumerator::Number);
    return found != enumerators.end() ? std::string(found->Name) : std::to_string(number);
}

}  // namespace engine

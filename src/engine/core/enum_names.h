#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// An enumeration gets its names from BOOST_DEFINE_ENUM_CLASS(Side, Left, Right), or, when it has explicit values,
// from BOOST_DESCRIBE_ENUM(Side, Left, Right) after its definition (BOOST_DESCRIBE_NESTED_ENUM inside a class).

namespace engine {

struct Enumerator {
    std::string_view Name;
    std::int64_t Number;
};

namespace detail {
template <template <class...> class List, class... Descriptors>
constexpr auto ListEnumerators(List<Descriptors...>) {
    return std::array<Enumerator, sizeof...(Descriptors)>{
        Enumerator{Descriptors::name, static_cast<std::int64_t>(Descriptors::value)}...};
}
}  // namespace detail

template <class Enum>
inline constexpr auto Enumerators = detail::ListEnumerators(boost::describe::describe_enumerators<Enum>());

// The enumerator's name; the number as text when the value has none.
std::string EnumName(std::span<const Enumerator> enumerators, std::int64_t number);

template <class Enum>
std::string EnumName(Enum value) {
    return EnumName(Enumerators<Enum>, static_cast<std::int64_t>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const Enumerator& enumerator : Enumerators<Enum>) {
        if (enumerator.Name == name) return static_cast<Enum>(enumerator.Number);
    }
    return std::nullopt;
}

}  // namespace engine

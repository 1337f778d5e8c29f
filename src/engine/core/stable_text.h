#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Text functions whose answers are the same on every machine, in every locale and in every run.
namespace engine {

// The 32-bit FNV-1a hash of the bytes (UTF-8 for text): start at 2166136261, and for each byte xor it in, then
// multiply by 16777619, modulo 2^32. "" gives 2166136261 and "a" gives 0xe40c292c.
std::uint32_t StableHash(std::string_view bytes);

// Upper and lower case for ASCII letters and the letters of Latin-1 (à-þ and À-Þ but for ÷ and ×), in UTF-8. Every
// other character stays as it is; ß has no single upper-case letter and stays too.
std::string ToUpperFixed(std::string_view text);
std::string ToLowerFixed(std::string_view text);
// Only the first character.
std::string LowerFirstFixed(std::string_view text);

}  // namespace engine

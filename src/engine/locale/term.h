#pragma once

#include <map>
#include <string>
#include <utility>

namespace engine {

class Reader;
class Value;
class Writer;
template <class T>
struct Codec;

// Values for the {PARAM1}, {PARAM2}, ... in a translation, by name.
using TermParameters = std::map<std::string, std::string, std::less<>>;

// The name of a text that the player reads, such as "UI/Yes". As a field, the content build checks that it exists.
struct Term {
    Term() = default;
    Term(std::string key) : Key(std::move(key)) {}
    Term(const char* key) : Key(key) {}

    bool IsEmpty() const { return Key.empty(); }
    // The text in the current language, or the key itself for an unknown term. Parameters that are not given stay as
    // they are written.
    std::string Translate(const TermParameters& parameters = {}) const;

    bool operator==(const Term&) const = default;

    std::string Key;
};

template <>
struct Codec<Term> {
    static void Read(Term& field, const Value& value, Reader& reader);
    static Value Write(const Term& field, Writer&);
};

}  // namespace engine

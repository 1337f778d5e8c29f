#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Where in the content a value was written. Values from JSON and from code have none.
struct SourceLocation {
    const std::string* File = nullptr;
    int Line = 0;

    static SourceLocation In(std::string_view file, int line = 1);
    // "file:line: reason", or the reason alone.
    std::string Prefixed(std::string_view reason) const;
};

// A value is malformed, or not what its reader expects.
class ValueError : public std::runtime_error {
public:
    ValueError(SourceLocation where, std::string_view reason) : runtime_error(where.Prefixed(reason)) {}
};

// A tree of the JSON kinds: the form that content, saves and remote values have between text and fields.
// Maps keep their order. The As... accessors throw a ValueError when the value is of another kind.
class Value {
public:
    struct Entry;
    using List = std::vector<Value>;
    using Map = std::vector<Entry>;
    enum class Kind { Null, Bool, Integer, Real, Text, List, Map };

    Value();
    Value(std::nullptr_t);
    Value(bool value);
    Value(std::int64_t value);
    template <std::integral Int>
    Value(Int value) : Value(static_cast<std::int64_t>(value)) {}
    // Holds the shortest decimal that reads back as this float: 0.3, not 0.30000001192.
    Value(float value);
    Value(double value);
    Value(std::string value);
    Value(std::string_view value);
    Value(const char* value);
    Value(List items);
    Value(Map entries);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    // Throws a ValueError on malformed or too deeply nested text.
    static Value ParseJson(std::string_view text);
    // Compact, or indented by that many spaces. Non-finite numbers become "NaN", "Infinity" and "-Infinity".
    std::string ToJson(int indent = -1) const;

    Kind GetKind() const { return static_cast<Kind>(_data.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Integer; }
    bool IsNumber() const { return IsInteger() || GetKind() == Kind::Real; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }

    bool AsBool() const;
    // A real number is accepted if it is whole.
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    const List& AsList() const;
    List& AsList();
    const Map& AsMap() const;
    Map& AsMap();

    // The entry of a map; null if there is none, or if this is not a map.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    // The same, giving a null value in place of a missing one.
    const Value& operator[](std::string_view key) const;
    // Adds or replaces an entry; a null value becomes a map first.
    Value& Set(std::string_view key, Value value);
    void Erase(std::string_view key);

    // Throws a ValueError that names this value's place.
    [[noreturn]] void Fail(std::string_view reason) const;

    // Compares contents; locations do not count.
    bool operator==(const Value& other) const;

    SourceLocation Where;

private:
    template <class T>
    const T& Expect(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> _data;
};

struct Value::Entry {
    std::string Key;
    Value Item;

    bool operator==(const Entry&) const = default;
};

}  // namespace engine

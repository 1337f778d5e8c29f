/*
 * Implements the value tree that content and JSON are read into, and the source locations that its
 * errors name. The typed accessors go through Expect, which calls Fail on a wrong kind, and Fail
 * throws with the value's own location. Maps are vectors searched from the front, which keeps
 * their order and makes a lookup linear.
 */
#include "engine/core/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <mutex>
#include <set>

namespace engine {
namespace {

double ShortestDecimal(float value) {
    if (!std::isfinite(value)) return value;
    std::array<char, 32> text{};
    // Writes the shortest digits that identify the float, then reads them as a double: 0.3f gives
    // "0.3" and so 0.3, where plain widening would keep the float's rounding error. No terminating
    // zero is written, so the end must be carried along.
    const char* end = std::to_chars(text.begin(), text.end(), value).ptr;
    double result = value;
    std::from_chars(text.data(), end, result);
    return result;
}

std::string Summary(const Value& value) {
    if (value.IsList()) return "a list";
    if (value.IsMap()) return "a map";
    return value.ToJson().substr(0, 60);
}

}  // namespace

SourceLocation SourceLocation::In(std::string_view file, int line) {
    // File names are kept for good, so that a location is two words and can be copied freely.
    static std::mutex mutex;
    // A set never moves its elements, so the pointers handed out stay valid as more files are
    // added.
    static std::set<std::string, std::less<>> files;
    const std::scoped_lock lock(mutex);
    const auto known = files.find(file);
    return {known != files.end() ? &*known : &*files.emplace(file).first, line};
}

std::string SourceLocation::Prefixed(std::string_view reason) const {
    return File ? fmt::format("{}:{}: {}", *File, Line, reason) : std::string(reason);
}

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool value) : _data(value) {}
Value::Value(std::int64_t value) : _data(value) {}
Value::Value(float value) : _data(ShortestDecimal(value)) {}
Value::Value(double value) : _data(value) {}
Value::Value(std::string value) : _data(std::move(value)) {}
Value::Value(std::string_view value) : _data(std::string(value)) {}
// The pointer must not be null.
Value::Value(const char* value) : _data(std::string(value)) {}
Value::Value(List items) : _data(std::move(items)) {}
Value::Value(Map entries) : _data(std::move(entries)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

template <class T>
const T& Value::Expect(std::string_view expected) const {
    const T* held = std::get_if<T>(&_data);
    if (!held) Fail(fmt::format("expected {}, found {}", expected, Summary(*this)));
    return *held;
}

bool Value::AsBool() const {
    return Expect<bool>("true or false");
}

std::int64_t Value::AsInteger() const {
    const double* real = std::get_if<double>(&_data);
    // 3.0 gives 3, while 3.5 falls through to the error below. The bound comes before the cast
    // because converting a double outside the range of int64 is undefined; it also turns away
    // infinities, which pass the trunc test.
    if (real && std::trunc(*real) == *real && std::abs(*real) < 0x1p63) return static_cast<std::int64_t>(*real);
    return Expect<std::int64_t>("a whole number");
}

double Value::AsNumber() const {
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>("a number");
}

const std::string& Value::AsText() const {
    return Expect<std::string>("a text");
}

const Value::List& Value::AsList() const {
    return Expect<List>("a list");
}

Value::List& Value::AsList() {
    // The constness removed here was only added by as_const, to share the const accessor's check.
    return const_cast<List&>(std::as_const(*this).AsList());
}

const Value::Map& Value::AsMap() const {
    return Expect<Map>("a map");
}

Value::Map& Value::AsMap() {
    return const_cast<Map&>(std::as_const(*this).AsMap());
}

const Value* Value::Find(std::string_view key) const {
    if (!IsMap()) return nullptr;
    const auto entry = std::ranges::find(AsMap(), key, &Entry::Key);
    return entry != AsMap().end() ? &entry->Item : nullptr;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::operator[](std::string_view key) const {
    // One shared null stands in for a missing entry, so lookups can be chained: value["a"]["b"] is
    // null when "a" is missing.
    static const Value missing;
    const Value* found = Find(key);
    return found ? *found : missing;
}

Value& Value::Set(std::string_view key, Value value) {
    if (IsNull()) _data = Map();
    if (Value* existing = Find(key)) return *existing = std::move(value);
    // Throws if this is neither null nor a map. The returned reference, like earlier ones into
    // this map, may dangle once another entry is added.
    AsMap().push_back({std::string(key), std::move(value)});
    return AsMap().back().Item;
}

void Value::Erase(std::string_view key) {
    if (IsMap()) std::erase_if(AsMap(), [&](const Entry& entry) { return entry.Key == key; });
}

void Value::Fail(std::string_view reason) const {
    throw ValueError(Where, reason);
}

bool Value::operator==(const Value& other) const {
    // An integer and a real compare as doubles, so 3 equals 3.0. Two integers compare exactly, and
    // maps are equal only with their entries in the same order.
    return IsNumber() && other.IsNumber() && GetKind() != other.GetKind() ? AsNumber() == other.AsNumber()
                                                                          : _data == other._data;
}

}  // namespace engine

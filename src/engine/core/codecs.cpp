/*
 * Turns parsed values into fields and records and writes them back, for the codec templates in the
 * header. A lenient reader also takes numbers and booleans held in text, while a strict one leaves
 * the value to its own accessors. A record written in place is created first, by the type it names
 * or by the fallback, and filled afterwards; a named type is compared with what the field expects
 * in between. Mismatches are reported through the value at fault.
 */
#include "engine/core/codecs.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {
namespace {

// Gives a number only if the whole text is one: "12" gives 12, while "12px", an empty text or a
// number too big for the type gives nothing.
template <class Number>
std::optional<Number> ParseNumber(const Value& value) {
    if (!value.IsText()) return std::nullopt;
    const std::string& text = value.AsText();
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Overwrites the first channels with a list of `least` to `most` numbers, or all of them with a single number.
Vec4 ReadChannels(Vec4 channels, const Value& value, std::size_t least, std::size_t most) {
    // A single number fills all four channels whatever `least` and `most` say, so 5 read as a Rect
    // gives 5 for x, y, width and height.
    if (value.IsNumber()) return Vec4(static_cast<float>(value.AsNumber()));
    const Value::List& items = value.AsList();
    if (items.size() < least || items.size() > most) value.Fail(fmt::format("expected a list of {} numbers", most));
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Channels past the end of the list keep what the caller passed: [5, 6] over a Vec3 with z
        // 7 gives 5, 6, 7.
        channels[static_cast<int>(i)] = static_cast<float>(items[i].AsNumber());
    }
    return channels;
}

void ExpectType(const Described& record, const TargetType& type, const Value& at) {
    if (type.Matches(record)) return;
    at.Fail(fmt::format("expected a {}, found a {}", ReadableName(type.Info), ReadableName(typeid(record))));
}

}  // namespace

namespace detail {

std::int64_t ReadInteger(const Value& value, const Reader& reader, std::int64_t min, std::int64_t max) {
    const auto fromText = reader.IsStrict() ? std::nullopt : ParseNumber<std::int64_t>(value);
    const std::int64_t number = fromText ? *fromText : value.AsInteger();
    // Checked before the caller narrows the number, so 300 for an unsigned 8-bit field fails
    // instead of turning into 44.
    if (number < min || number > max) value.Fail(fmt::format("{} is not between {} and {}", number, min, max));
    return number;
}

double ReadReal(const Value& value, const Reader& reader) {
    const auto fromText = reader.IsStrict() ? std::nullopt : ParseNumber<double>(value);
    return fromText ? *fromText : value.AsNumber();
}

std::int64_t ReadEnum(const Value& value, const Reader& reader, std::span<const Enumerator> enumerators,
                      NameCase names) {
    // A number in text counts as a number here, not as a name. It need not belong to an
    // enumerator, only fit 32 bits.
    if (!value.IsText() || ParseNumber<std::int64_t>(value)) return ReadInteger(value, reader, INT32_MIN, INT32_MAX);
    // Folds ASCII letters only, so that the machine's locale has no say.
    const auto fold = [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    };
    const auto matches = [&](std::string_view name) {
        const std::string_view text = value.AsText();
        if (names == NameCase::Exact) return name == text;
        return std::ranges::equal(name, text, {}, fold, fold);
    };
    std::vector<std::string_view> known;
    for (const Enumerator& enumerator : enumerators) {
        if (matches(enumerator.Name)) return enumerator.Number;
        known.push_back(enumerator.Name);
    }
    value.Fail(fmt::format("'{}' is not one of: {}", value.AsText(), fmt::join(known, ", ")));
}

std::string KeyText(const Value& key) {
    // Map keys are written as text, so a key of 7 becomes "7".
    return key.IsText() ? key.AsText() : key.ToJson();
}

void RunCheck(SourceLocation where, const std::function<void()>& check) {
    try {
        check();
    } catch (const ValueError&) {
        // Already carries a place of its own, which wrapping it would replace with the record's.
        throw;
    } catch (const std::exception& error) {
        throw ValueError(where, error.what());
    }
}

std::unique_ptr<Described> CreateRecord(const Value& map, Reader& reader, const TargetType& type,
                                        TypeRegistry::Factory fallback) {
    if (const Value* name = map.Find(reader.TypeKey())) {
        std::unique_ptr<Described> record = reader.Create(*name);
        // Callers cast the result down without a check of their own, so a wrong type has to stop
        // here.
        ExpectType(*record, type, *name);
        return record;
    }
    if (!fallback) map.Fail(fmt::format("say with '{}' which {} this is", reader.TypeKey(), ReadableName(type.Info)));
    return fallback();
}

std::shared_ptr<Described> ReadShared(const Value& value, Reader& reader, const TargetType& type,
                                      TypeRegistry::Factory fallback) {
    if (value.IsNull()) return nullptr;
    if (value.IsText()) {
        std::shared_ptr<Described> asset = reader.LoadAsset(value);
        ExpectType(*asset, type, value);
        return asset;
    }
    std::shared_ptr<Described> record = CreateRecord(value, reader, type, fallback);
    ReadRecord(*record, value, reader);
    return record;
}

Value WriteRecord(const Described& record, const std::type_info& declared, Writer& writer) {
    Value map = Fields::Of(record).Write(writer);
    // Written only when the record is not exactly the declared type, because without a name the
    // reader makes the declared one.
    if (typeid(record) != declared) map.AsMap().insert(map.AsMap().begin(), {"$type", writer.TypeName(record)});
    return map;
}

std::unique_ptr<Described> CloneRecord(const Described& record, TypeRegistry::Factory fallback,
                                       const CloneMap& clones) {
    const TypeRegistry::Factory registered = TypeRegistry::Find(typeid(record));
    std::unique_ptr<Described> clone = registered ? registered() : (fallback ? fallback() : nullptr);
    const Described* made = clone.get();
    // An unregistered subtype gets the fallback, which makes the declared type. Comparing the
    // types stops it there, instead of copying it into an object that lacks the subtype's own
    // fields.
    if (!made || typeid(*made) != typeid(record)) {
        throw std::logic_error(ReadableName(typeid(record)) + " cannot be cloned without REGISTER_TYPE");
    }
    Codec<Described>::Copy(record, *clone, clones);
    return clone;
}

}  // namespace detail

void ReadRecord(Described& record, const Value& map, Reader& reader) {
    Fields::Of(record).Read(map, reader);
    // Comes before the check, so that Check sees whatever the record derives from its fields.
    record.OnFieldsChanged();
    if (!reader.IsChecking()) return;
    // The check runs later, when the record may be gone, so it is held by Ref and tested first.
    reader.CheckLater(map.Where, [checked = Ref<Described>(record)] {
        if (checked) checked->Check();
    });
}

void Codec<bool>::Read(bool& field, const Value& value, Reader& reader) {
    if (!reader.IsStrict() && value.IsNumber()) {
        // Any number but 0 is true, even 0.5.
        field = value.AsNumber() != 0;
    } else if (!reader.IsStrict() && (value == "true" || value == "false")) {
        field = value == "true";
    } else {
        field = value.AsBool();
    }
}

void Codec<std::string>::Read(std::string& field, const Value& value, Reader&) {
    if (value.IsNull()) return field.clear();
    // An unquoted 12 or true becomes the text it would have in JSON.
    field = value.IsNumber() || value.IsBool() ? value.ToJson() : value.AsText();
}

void Codec<DateTime>::Read(DateTime& field, const Value& value, Reader&) {
    const std::optional<DateTime> time = DateTime::Parse(value.AsText());
    if (!time) value.Fail("expected a date such as 2027-01-04T12:00:00Z");
    field = *time;
}

void Codec<Vec2>::Read(Vec2& field, const Value& value, Reader&) {
    field = ReadChannels({}, value, 2, 2);
}

Value Codec<Vec2>::Write(Vec2 field, Writer&) {
    return Value::List{field.x, field.y};
}

void Codec<Vec3>::Read(Vec3& field, const Value& value, Reader&) {
    field = ReadChannels(ToChannels(field), value, 2, 3);
}

Value Codec<Vec3>::Write(Vec3 field, Writer&) {
    return Value::List{field.x, field.y, field.z};
}

void Codec<Vec4>::Read(Vec4& field, const Value& value, Reader&) {
    field = ReadChannels({}, value, 4, 4);
}

Value Codec<Vec4>::Write(Vec4 field, Writer&) {
    return Value::List{field.x, field.y, field.z, field.w};
}

void Codec<Color>::Read(Color& field, const Value& value, Reader&) {
    if (value.IsList()) {
        // Starts from ones, so that three numbers give an opaque colour: [1, 0, 0] gets alpha 1.
        field = FromChannels(ReadChannels(Vec4(1), value, 3, 4));
        return;
    }
    // A bare number is no colour, though ReadChannels would take one, so only text gets parsed.
    const std::optional<Color> color = value.IsText() ? Color::Parse(value.AsText()) : std::nullopt;
    if (!color) value.Fail("expected a colour such as \"#4ccd4f\", in quotes");
    field = *color;
}

void Codec<Rect>::Read(Rect& field, const Value& value, Reader&) {
    field = FromChannels(ReadChannels({}, value, 4, 4));
}

}  // namespace engine

#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"
#include "engine/core/field.h"
#include "engine/core/type_registry.h"

namespace engine {

namespace detail {
std::int64_t ReadInteger(const Value& value, const Reader& reader, std::int64_t min, std::int64_t max);
double ReadReal(const Value& value, const Reader& reader);
enum class NameCase { Exact, Any };
std::int64_t ReadEnum(const Value& value, const Reader& reader, std::span<const Enumerator> enumerators,
                      NameCase names = NameCase::Exact);
std::string KeyText(const Value& key);
void RunCheck(SourceLocation where, const std::function<void()>& check);
// Makes the record that a map describes: of the type that it names, or else with `fallback`.
std::unique_ptr<Described> CreateRecord(const Value& map, Reader& reader, const TargetType& type,
                                        TypeRegistry::Factory fallback);
std::shared_ptr<Described> ReadShared(const Value& value, Reader& reader, const TargetType& type,
                                      TypeRegistry::Factory fallback);
Value WriteRecord(const Described& record, const std::type_info& declared, Writer& writer);
std::unique_ptr<Described> CloneRecord(const Described& record, TypeRegistry::Factory fallback, const CloneMap&);

template <class T>
constexpr TypeRegistry::Factory FactoryOf() {
    if constexpr (std::is_default_constructible_v<T>) return &TypeRegistry::Make<std::remove_const_t<T>>;
    return nullptr;
}
}  // namespace detail

// Fills a record that stays where it is, tells it so, and has the content build check it.
void ReadRecord(Described& record, const Value& map, Reader& reader);

template <>
struct Codec<bool> {
    static void Read(bool& field, const Value& value, Reader& reader);
    static Value Write(bool field, Writer&) { return field; }
    static Vec4 ToChannels(bool field) { return Vec4(field ? 1 : 0); }
    static bool FromChannels(Vec4 channels) { return channels.x >= 0.5f; }
};

template <std::integral Int>
struct Codec<Int> {
    static void Read(Int& field, const Value& value, Reader& reader) {
        using Limits = std::numeric_limits<Int>;
        const auto max = static_cast<std::int64_t>(std::min<std::uint64_t>(Limits::max(), INT64_MAX));
        field = static_cast<Int>(detail::ReadInteger(value, reader, Limits::min(), max));
    }
    static Value Write(Int field, Writer&) { return field; }
    static Vec4 ToChannels(Int field) { return Vec4(static_cast<float>(field)); }
    static Int FromChannels(Vec4 channels) { return SaturatingCast<Int>(RoundToEven(channels.x)); }
};

template <std::floating_point Real>
struct Codec<Real> {
    static void Read(Real& field, const Value& value, Reader& reader) {
        field = static_cast<Real>(detail::ReadReal(value, reader));
    }
    static Value Write(Real field, Writer&) { return field; }
    static Vec4 ToChannels(Real field) { return Vec4(static_cast<float>(field)); }
    static Real FromChannels(Vec4 channels) { return channels.x; }
};

// Read from a name or a number, written as a number. An enumeration without names is only a number.
template <class Enum>
    requires std::is_enum_v<Enum>
struct Codec<Enum> {
    static void Read(Enum& field, const Value& value, Reader& reader) {
        std::span<const Enumerator> names;
        if constexpr (boost::describe::has_describe_enumerators<Enum>::value) names = Enumerators<Enum>;
        field = static_cast<Enum>(detail::ReadEnum(value, reader, names));
    }
    static Value Write(Enum field, Writer&) { return static_cast<std::int64_t>(field); }
};

// For Fields::With: an enumeration that is written as its name.
template <class Enum>
struct EnumByName : Codec<Enum> {
    static Value Write(Enum field, Writer&) { return EnumName(field); }
};

// The same, reading a name in any case of its ASCII letters ("timeskip", "TIMESKIP"), as some data from outside does.
template <class Enum>
struct EnumByNameAnyCase : EnumByName<Enum> {
    static void Read(Enum& field, const Value& value, Reader& reader) {
        field = static_cast<Enum>(detail::ReadEnum(value, reader, Enumerators<Enum>, detail::NameCase::Any));
    }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& field, const Value& value, Reader&);
    static Value Write(const std::string& field, Writer&) { return field; }
};

// Kept as it was written, for a type that interprets it later.
template <>
struct Codec<Value> {
    static void Read(Value& field, const Value& value, Reader&) { field = value; }
    static Value Write(const Value& field, Writer&) { return field; }
};

template <>
struct Codec<DateTime> {
    static void Read(DateTime& field, const Value& value, Reader&);
    static Value Write(DateTime field, Writer&) { return field.ToString(); }
};

// [x, y] or one number for both.
template <>
struct Codec<Vec2> {
    static void Read(Vec2& field, const Value& value, Reader&);
    static Value Write(Vec2 field, Writer&);
    static Vec4 ToChannels(Vec2 field) { return {field, 0, 0}; }
    static Vec2 FromChannels(Vec4 channels) { return channels; }
};

// [x, y, z], [x, y] (z stays as it is) or one number for all.
template <>
struct Codec<Vec3> {
    static void Read(Vec3& field, const Value& value, Reader&);
    static Value Write(Vec3 field, Writer&);
    static Vec4 ToChannels(Vec3 field) { return {field, 0}; }
    static Vec3 FromChannels(Vec4 channels) { return channels; }
};

template <>
struct Codec<Vec4> {
    static void Read(Vec4& field, const Value& value, Reader&);
    static Value Write(Vec4 field, Writer&);
    static Vec4 ToChannels(Vec4 field) { return field; }
    static Vec4 FromChannels(Vec4 channels) { return channels; }
};

// "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
template <>
struct Codec<Color> {
    static void Read(Color& field, const Value& value, Reader&);
    static Value Write(Color field, Writer& writer) { return Codec<Vec4>::Write(ToChannels(field), writer); }
    static Vec4 ToChannels(Color field) { return {field.R, field.G, field.B, field.A}; }
    static Color FromChannels(Vec4 c) { return {c.x, c.y, c.z, c.w}; }
};

// [x, y, width, height].
template <>
struct Codec<Rect> {
    static void Read(Rect& field, const Value& value, Reader&);
    static Value Write(Rect field, Writer& writer) { return Codec<Vec4>::Write(ToChannels(field), writer); }
    static Vec4 ToChannels(Rect field) { return {field.X, field.Y, field.Width, field.Height}; }
    static Rect FromChannels(Vec4 c) { return {c.x, c.y, c.z, c.w}; }
};

// A record held by value. Null leaves it as it is.
template <class T>
    requires requires(T& record, Fields& fields) { record.Describe(fields); }
struct Codec<T> {
    static void Read(T& field, const Value& value, Reader& reader) {
        if (value.IsNull()) return;
        Fields::Of(field).Read(value, reader);
        if constexpr (requires { field.OnFieldsChanged(); }) field.OnFieldsChanged();
        if constexpr (requires { field.Check(); }) {
            // At once, because the record may be moved before the loading is over.
            if (reader.IsChecking()) detail::RunCheck(value.Where, [&] { field.Check(); });
        }
    }
    static Value Write(const T& field, Writer& writer) { return Fields::Of(field).Write(writer); }
    static void Copy(const T& from, T& to, const CloneMap& clones) {
        Fields::Of(from).CopyTo(Fields::Of(to), clones);
        if constexpr (requires { to.OnFieldsChanged(); }) to.OnFieldsChanged();
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& field, const Value& value, Reader& reader) {
        if (value.IsNull()) return field.reset();
        Codec<T>::Read(field ? *field : field.emplace(), value, reader);
    }
    static Value Write(const std::optional<T>& field, Writer& writer) {
        return field ? WriteField(*field, writer) : Value();
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CloneMap& clones) {
        to.reset();
        if (from) CopyField(*from, to.emplace(), clones);
    }
};

// Reading replaces the whole list; null empties it.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& field, const Value& value, Reader& reader) {
        field.clear();
        if (value.IsNull()) return;
        for (const Value& item : value.AsList()) {
            T element{};
            Codec<T>::Read(element, item, reader);
            field.push_back(std::move(element));
        }
    }
    static Value Write(const std::vector<T>& field, Writer& writer) {
        Value::List items;
        for (const T& element : field) items.push_back(WriteField(element, writer));
        return items;
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& clones) {
        to.clear();
        for (const T& source : from) {
            T element{};
            CopyField(source, element, clones);
            to.push_back(std::move(element));
        }
    }
};

// Keys are texts, whole numbers or enumerators (written as their names).
template <class Key, class T, class Compare>
struct Codec<std::map<Key, T, Compare>> {
    using Map = std::map<Key, T, Compare>;

    static void Read(Map& field, const Value& value, Reader& reader) {
        field.clear();
        if (value.IsNull()) return;
        Reader keyReader;  // Keys are always text, which only the lenient reader takes for a number.
        for (const auto& [text, item] : value.AsMap()) {
            Value keyValue = text;
            keyValue.Where = item.Where;
            Key key{};
            Codec<Key>::Read(key, keyValue, keyReader);
            Codec<T>::Read(field[key], item, reader);
        }
    }
    static Value Write(const Map& field, Writer& writer) {
        using KeyCodec = std::conditional_t<std::is_enum_v<Key>, EnumByName<Key>, Codec<Key>>;
        Value::Map entries;
        for (const auto& [key, item] : field) {
            entries.push_back({detail::KeyText(KeyCodec::Write(key, writer)), WriteField(item, writer)});
        }
        return entries;
    }
    static void Copy(const Map& from, Map& to, const CloneMap& clones) {
        to.clear();
        for (const auto& [key, item] : from) CopyField(item, to[key], clones);
    }
};

// An object or component, by its path; see docs/content.md. In a clone it points at the target's clone, if it has one.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& field, const Value& value, Reader& reader) {
        field = value.IsNull() ? nullptr : dynamic_cast<T*>(reader.FindTarget(value, TargetType::Of<T>()));
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& clones) {
        const auto clone = clones.find(AsTracked(from.Get()));
        to = clone != clones.end() ? Ref<T>(dynamic_cast<T*>(clone->second)) : from;
    }
};

// An asset by its path, or a record written in place, which may name its type. Clones share it.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& field, const Value& value, Reader& reader) {
        static_assert(std::derived_from<T, Described>, "Include the type's header, and derive it from Described");
        field =
            std::static_pointer_cast<T>(detail::ReadShared(value, reader, TargetType::Of<T>(), detail::FactoryOf<T>()));
    }
    static Value Write(const std::shared_ptr<T>& field, Writer& writer) {
        return field ? detail::WriteRecord(*field, typeid(T), writer) : Value();
    }
};

// A record written in place, which may name its type. Each clone gets its own, with references remapped.
template <class T>
struct Codec<std::unique_ptr<T>> {
    static void Read(std::unique_ptr<T>& field, const Value& value, Reader& reader) {
        if (value.IsNull()) return field.reset();
        Adopt(field, detail::CreateRecord(value, reader, TargetType::Of<T>(), detail::FactoryOf<T>()));
        ReadRecord(*field, value, reader);
    }
    static Value Write(const std::unique_ptr<T>& field, Writer& writer) {
        return field ? detail::WriteRecord(*field, typeid(T), writer) : Value();
    }
    static void Copy(const std::unique_ptr<T>& from, std::unique_ptr<T>& to, const CloneMap& clones) {
        Adopt(to, from ? detail::CloneRecord(*from, detail::FactoryOf<T>(), clones) : nullptr);
    }

private:
    static void Adopt(std::unique_ptr<T>& field, std::unique_ptr<Described> record) {
        field.reset(static_cast<T*>(record.release()));
    }
};

}  // namespace engine

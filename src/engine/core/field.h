#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/reader.h"

namespace engine {

class Fields;

// How values of type T are read, written and copied. codecs.h covers the usual types; specialise it for another:
//
//     static void Read(T&, const Value&, Reader&);
//     static Value Write(const T&, Writer&);                    optional: without it the type cannot be saved
//     static void Copy(const T&, T&, const CloneMap&);          optional: plain assignment
//     static Vec4 ToChannels(const T&); static T FromChannels(Vec4);   optional: lets clips blend it
template <class T>
struct Codec;

// The operations of one field type, with the type itself erased.
struct FieldType {
    const std::type_info& Info;
    void (*Read)(void* field, const Value&, Reader&);
    Value (*Write)(const void* field, Writer&);
    void (*Copy)(const void* from, void* to, const CloneMap&);
    // Null unless the type is made of up to four numbers (a bool is 0 or 1).
    Vec4 (*GetChannels)(const void* field);
    void (*SetChannels)(void* field, Vec4 channels);
    // Null unless the type has fields of its own.
    void (*Describe)(void* field, Fields&);
};

// One field of one instance; valid as long as that instance stays where it is.
struct Field {
    std::string_view Name;
    void* Address;
    const FieldType* Type;
    bool IsRequired = false;

    // Null if the field is of another type.
    template <class T>
    T* As() const {
        return Type->Info == typeid(T) ? static_cast<T*>(Address) : nullptr;
    }
};

template <class T>
void CopyField(const T& from, T& to, const CloneMap& clones) {
    if constexpr (requires { Codec<T>::Copy(from, to, clones); }) {
        Codec<T>::Copy(from, to, clones);
    } else {
        to = from;
    }
}

template <class T, class TheCodec = Codec<T>>
Value WriteField(const T& field, Writer& writer) {
    if constexpr (requires { TheCodec::Write(field, writer); }) {
        return TheCodec::Write(field, writer);
    } else {
        throw std::logic_error("A field of this type cannot be written out");
    }
}

template <class T, class TheCodec>
constexpr FieldType MakeFieldType() {
    FieldType type{
        .Info = typeid(T),
        .Read = [](void* field, const Value& value,
                   Reader& reader) { TheCodec::Read(*static_cast<T*>(field), value, reader); },
        .Write = [](const void* field,
                    Writer& writer) { return WriteField<T, TheCodec>(*static_cast<const T*>(field), writer); },
        .Copy = [](const void* from, void* to,
                   const CloneMap& clones) { CopyField(*static_cast<const T*>(from), *static_cast<T*>(to), clones); },
        .GetChannels = nullptr,
        .SetChannels = nullptr,
        .Describe = nullptr,
    };
    if constexpr (requires { TheCodec::FromChannels(Vec4()); }) {
        type.GetChannels = [](const void* field) { return TheCodec::ToChannels(*static_cast<const T*>(field)); };
        type.SetChannels = [](void* field, Vec4 value) { *static_cast<T*>(field) = TheCodec::FromChannels(value); };
    }
    if constexpr (requires(T& field, Fields& fields) { field.Describe(fields); }) {
        type.Describe = [](void* field, Fields& fields) { static_cast<T*>(field)->Describe(fields); };
    }
    return type;
}

template <class T, class TheCodec = Codec<T>>
inline constexpr FieldType FieldTypeOf = MakeFieldType<T, TheCodec>();

// The list that a type's Describe fills. That one list serves loading, cloning, animation, checking and saving.
//
//     void Describe(Fields& f) override { f("Seconds", _seconds).Required("Panel", _panel); }
class Fields {
public:
    template <class T>
    static Fields Of(const T& described) {
        Fields fields;
        // Describe only hands out addresses; the operations on a const instance never write through them.
        const_cast<T&>(described).Describe(fields);
        return fields;
    }

    // Names must outlive the list: use literals.
    template <class T>
    Fields& operator()(std::string_view name, T& field) {
        return Add({name, &field, &FieldTypeOf<T>});
    }

    // The content build fails where this field is left out or null.
    template <class T>
    Fields& Required(std::string_view name, T& field) {
        return Add({name, &field, &FieldTypeOf<T>, true});
    }

    // Uses another codec than the type's own: f.With<EnumByName>("Kind", _kind).
    template <template <class> class OtherCodec, class T>
    Fields& With(std::string_view name, T& field) {
        return Add({name, &field, &FieldTypeOf<T, OtherCodec<T>>});
    }

    const std::vector<Field>& All() const { return _fields; }
    // By name; "Material.Color" reaches into a nested record.
    std::optional<Field> Find(std::string_view path) const;

    // Fills the fields that the map names and leaves the others as they are.
    void Read(const Value& map, Reader& reader) const;
    Value Write(Writer& writer) const;
    void CopyTo(const Fields& target, const CloneMap& clones) const;

private:
    Fields& Add(const Field& field);

    std::vector<Field> _fields;
};

}  // namespace engine

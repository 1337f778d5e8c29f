#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "framework/prelude.h"

namespace framework {

// The short names under which kinds of records are written as "$type". A save can name no other type.
class JsonTypeNameSerializationBinder {
public:
    // Throws when the name or the type is registered already. REGISTER_JSON_TYPE is the usual way to call it.
    static bool RegisterType(const std::type_info& type, std::string name, TypeRegistry::Factory factory);
    // Throws for an unregistered type, which could never be read back.
    static const std::string& BindToName(const std::type_info& type);
    // Null for an unregistered name.
    static TypeRegistry::Factory BindToType(std::string_view name);
};

// The assets that a save may refer to, each under its key.
class AssetDictionary {
public:
    // Ignored when the asset is registered already; throws when the key is taken.
    void AddEntry(std::string key, std::shared_ptr<Described> asset);
    bool RemoveEntry(const std::string& key);
    bool RemoveEntry(const Described& asset);

    std::shared_ptr<Described> AssetOf(const std::string& key) const;
    std::optional<std::string> KeyOf(const Described& asset) const;

private:
    std::map<std::string, std::shared_ptr<Described>> _assets;
};

// The rules of saves and remote values, in both directions.
class JsonSerializer : public Reader, public Writer {
public:
    explicit JsonSerializer(std::shared_ptr<const AssetDictionary> assets = nullptr);

    std::unique_ptr<Described> Create(const Value& typeName) override;
    std::string TypeName(const Described& record) const override;

    const AssetDictionary& Dictionary() const { return *_assets; }

private:
    std::shared_ptr<const AssetDictionary> _assets;
};

// For a saved member that refers to an asset: f.With<AssetConverter>("Kind", _kind). It is written as its key in the
// storage's dictionary; an asset or a key that the dictionary lacks becomes null.
template <class Pointer>
struct AssetConverter {
    static void Read(Pointer& field, const Value& value, Reader& reader) {
        const auto* serializer = dynamic_cast<const JsonSerializer*>(&reader);
        const auto asset = serializer && !value.IsNull() ? serializer->Dictionary().AssetOf(value.AsText()) : nullptr;
        field = std::dynamic_pointer_cast<typename Pointer::element_type>(asset);
    }
    static Value Write(const Pointer& field, Writer& writer) {
        const auto* serializer = dynamic_cast<const JsonSerializer*>(&writer);
        const auto key = serializer && field ? serializer->Dictionary().KeyOf(*field) : std::nullopt;
        return key ? Value(*key) : Value();
    }
};

// JSON text in the form that the storages use, for anything that can be a field.
class JsonDataStorageUtils {
public:
    template <class T>
    static std::string Serialize(const T& target, bool indented = false) {
        return ToValue(target, JsonSerializer()).ToJson(indented ? 2 : -1);
    }

    // What the text leaves out keeps its default. Throws a ValueError when the text is not a T.
    template <class T>
    static T Deserialize(std::string_view text) {
        T target{};
        FromValue(Value::ParseJson(text), target, JsonSerializer());
        return target;
    }
};

}  // namespace framework

// In the type's .cpp file, inside its namespace.
#define REGISTER_JSON_TYPE(Type, name)                                                 \
    [[maybe_unused]] static const bool registeredForJson##Type =                       \
        ::framework::JsonTypeNameSerializationBinder::RegisterType(typeid(Type), name, \
                                                                   &::engine::TypeRegistry::Make<Type>)

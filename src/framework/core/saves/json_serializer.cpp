/*
 * Maps record types to short names and assets to keys, and lets the serializer use both.
 * Registration fills two process-wide maps, one for each direction: writing asks for the name of a
 * type, reading for the factory behind a name. An asset dictionary is held by its serializer
 * instead, and is searched by key or by object identity.
 */
#include "framework/core/saves/json_serializer.h"

#include <algorithm>
#include <typeindex>

namespace framework {
namespace {

struct TypeNames {
    std::map<std::string, TypeRegistry::Factory, std::less<>> Factories;
    std::map<std::type_index, std::string> Names;
};

TypeNames& Registered() {
    // Built on first use, since registrations run from static initializers in several .cpp files,
    // whose order is not fixed.
    static TypeNames names;
    return names;
}

}  // namespace

bool JsonTypeNameSerializationBinder::RegisterType(const std::type_info& type, std::string name,
                                                   TypeRegistry::Factory factory) {
    // Both maps are checked before either changes, so a refused registration leaves them in step.
    if (Registered().Factories.contains(name) || Registered().Names.contains(type)) {
        throw std::logic_error("[JsonTypeNameSerializationBinder] '" + name + "' or its type is registered twice");
    }
    Registered().Factories.emplace(name, factory);
    Registered().Names.emplace(type, std::move(name));
    return true;
}

const std::string& JsonTypeNameSerializationBinder::BindToName(const std::type_info& type) {
    const auto found = Registered().Names.find(type);
    if (found == Registered().Names.end()) {
        throw std::logic_error(ReadableName(type) + " cannot be saved without REGISTER_JSON_TYPE");
    }
    return found->second;
}

TypeRegistry::Factory JsonTypeNameSerializationBinder::BindToType(std::string_view name) {
    const auto found = Registered().Factories.find(name);
    return found != Registered().Factories.end() ? found->second : nullptr;
}

void AssetDictionary::AddEntry(std::string key, std::shared_ptr<Described> asset) {
    // Tested before the key: adding one asset as a and then as b keeps only a, and repeating a
    // does not throw.
    if (!asset || KeyOf(*asset)) return;
    if (_assets.contains(key)) throw std::invalid_argument("[AssetDictionary] The key '" + key + "' is taken");
    _assets.emplace(std::move(key), std::move(asset));
}

bool AssetDictionary::RemoveEntry(const std::string& key) {
    return _assets.erase(key) > 0;
}

bool AssetDictionary::RemoveEntry(const Described& asset) {
    const auto key = KeyOf(asset);
    return key && RemoveEntry(*key);
}

std::shared_ptr<Described> AssetDictionary::AssetOf(const std::string& key) const {
    const auto found = _assets.find(key);
    return found != _assets.end() ? found->second : nullptr;
}

std::optional<std::string> AssetDictionary::KeyOf(const Described& asset) const {
    // Compares addresses, so an equal but separate asset has no key.
    const auto found = std::ranges::find_if(_assets, [&](const auto& entry) { return entry.second.get() == &asset; });
    return found != _assets.end() ? std::optional(found->first) : std::nullopt;
}

// A null dictionary becomes an empty one, so Dictionary() can dereference it.
JsonSerializer::JsonSerializer(std::shared_ptr<const AssetDictionary> assets)
    : _assets(assets ? std::move(assets) : std::make_shared<AssetDictionary>()) {}

std::unique_ptr<Described> JsonSerializer::Create(const Value& typeName) {
    const TypeRegistry::Factory factory = JsonTypeNameSerializationBinder::BindToType(typeName.AsText());
    return factory ? factory() : Reader::Create(typeName);
}

std::string JsonSerializer::TypeName(const Described& record) const {
    return JsonTypeNameSerializationBinder::BindToName(typeid(record));
}

}  // namespace framework

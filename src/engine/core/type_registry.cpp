/*
 * Maps names to factories and C++ types to names, so that objects can be created from a name in
 * content. REGISTER_TYPE fills both maps through Add during static initialisation; a lookup by
 * type goes through the name to the factory.
 */
#include "engine/core/type_registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    std::map<std::string, TypeRegistry::Factory, std::less<>> Factories;
    std::unordered_map<std::type_index, std::string> Names;
};

Registry& TheRegistry() {
    // Built on first use, because registrations run from the static initialisers of several .cpp
    // files, whose relative order is not fixed.
    static Registry registry;
    return registry;
}

}  // namespace

bool TypeRegistry::Add(std::string_view name, const std::type_info& type, Factory factory) {
    if (!TheRegistry().Factories.emplace(name, factory).second) {
        throw std::logic_error("Two types are registered as '" + std::string(name) + "'; use REGISTER_TYPE_AS for one");
    }
    // A type registered under a second name keeps its first one here, while both names find a
    // factory.
    TheRegistry().Names.emplace(type, name);
    return true;
}

TypeRegistry::Factory TypeRegistry::Find(std::string_view name) {
    const auto found = TheRegistry().Factories.find(name);
    return found != TheRegistry().Factories.end() ? found->second : nullptr;
}

TypeRegistry::Factory TypeRegistry::Find(const std::type_info& type) {
    const auto found = TheRegistry().Names.find(type);
    return found != TheRegistry().Names.end() ? Find(found->second) : nullptr;
}

std::string TypeRegistry::NameOf(const std::type_info& type) {
    const auto found = TheRegistry().Names.find(type);
    return found != TheRegistry().Names.end() ? found->second : ReadableName(type);
}

std::string ReadableName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    if (name.ends_with('*')) name.pop_back();
    // Searches backwards from the first '<', so that a scope inside template arguments is not
    // taken: "a::Box<b::Item>" gives "Box<b::Item>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/described.h"

namespace engine {

// The types that content may name.
class TypeRegistry {
public:
    using Factory = std::unique_ptr<Described> (*)();

    template <class T>
    static std::unique_ptr<Described> Make() {
        return std::unique_ptr<Described>(new T());
    }

    static bool Add(std::string_view name, const std::type_info& type, Factory factory);
    // Null for an unknown type.
    static Factory Find(std::string_view name);
    static Factory Find(const std::type_info& type);
    // The registered name, or else the name in the code.
    static std::string NameOf(const std::type_info& type);
};

// A type's name as it stands in the code, without its namespace.
std::string ReadableName(const std::type_info& type);

}  // namespace engine

// In the type's .cpp file, inside its namespace: lets content name it.
#define REGISTER_TYPE(Type) REGISTER_TYPE_AS(Type, #Type)
#define REGISTER_TYPE_AS(Type, name)                      \
    [[maybe_unused]] static const bool registered##Type = \
        ::engine::TypeRegistry::Add(name, typeid(Type), &::engine::TypeRegistry::Make<Type>)

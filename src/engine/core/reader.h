#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/described.h"
#include "engine/core/value.h"

namespace engine {

// Picks out the kind of target that a reference field wants.
struct TargetType {
    const std::type_info& Info;
    bool (*Matches)(const Tracked&);

    template <class T>
    static TargetType Of() {
        return {typeid(T), [](const Tracked& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; }};
    }
};

// The rules by which values become fields. This base reads data from outside, such as saves and remote values: it
// skips unknown keys, takes numbers written as text, and lets the data name no type, asset or object.
// Content is read by a stricter subclass.
class Reader {
public:
    virtual ~Reader() = default;

    virtual bool IsStrict() const { return false; }
    // The key under which a map names its type.
    virtual std::string_view TypeKey() const { return "$type"; }
    virtual std::unique_ptr<Described> Create(const Value& typeName);
    virtual std::shared_ptr<Described> LoadAsset(const Value& path);
    virtual Tracked* FindTarget(const Value& path, const TargetType& type);

    // True only in the content build, where checks are run.
    virtual bool IsChecking() const { return false; }
    // Has the content build run `check` once everything is loaded; a CheckError is reported at `where`.
    virtual void CheckLater(SourceLocation /*where*/, std::function<void()> /*check*/) {}
};

// The rules by which fields become values.
class Writer {
public:
    virtual ~Writer() = default;

    // The "$type" of a record that is held through a pointer to one of its bases.
    virtual std::string TypeName(const Described& record) const;
};

// From the objects and components of a subtree to their copies.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

}  // namespace engine

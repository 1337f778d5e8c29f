#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/described.h"
#include "engine/core/value.h"

namespace engine {

// Remembers, for each dynamic type asked about, whether it is of one kind: a flat table keyed by the address of its
// type_info. The same address is always the same type, so an answer never goes stale.
class TypeAnswers {
public:
    // 0 for no, 1 for yes, -1 for not yet asked.
    int Find(const std::type_info* type) const {
        if (_slots.empty()) return -1;
        for (std::size_t at = Hash(type) & (_slots.size() - 1);; at = (at + 1) & (_slots.size() - 1)) {
            if (_slots[at].Type == type) return _slots[at].Answer ? 1 : 0;
            if (!_slots[at].Type) return -1;
        }
    }
    void Add(const std::type_info* type, bool answer);

private:
    struct Slot {
        const std::type_info* Type = nullptr;
        bool Answer = false;
    };
    static std::size_t Hash(const std::type_info* type) {
        return (reinterpret_cast<std::uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull >> 40;
    }

    std::vector<Slot> _slots;
    std::size_t _count = 0;
};

// Picks out the kind of target that a reference field wants.
struct TargetType {
    const std::type_info& Info;
    bool (*Matches)(const Tracked&);

    template <class T>
    static TargetType Of() {
        return {typeid(T), &IsOf<T>};
    }

private:
    // Whether a type derives from T does not change, so each dynamic type is cast once a thread; looking up a
    // component by its kind is done many times a frame.
    template <class T>
    static bool IsOf(const Tracked& candidate) {
        thread_local TypeAnswers answers;
        const std::type_info* type = &typeid(candidate);
        if (const int known = answers.Find(type); known >= 0) return known == 1;
        const bool answer = dynamic_cast<const T*>(&candidate) != nullptr;
        answers.Add(type, answer);
        return answer;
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

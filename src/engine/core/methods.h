#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace engine {

// The methods of a component that content may call by name: from a clip's event or a button's click.
// A method takes nothing, or one argument of any field type that is plain data.
//
//     void DescribeMethods(Methods& m) override { m("ShowNewCar", this, &MergeEffect::ShowNewCar); }
class Methods {
public:
    using Method = std::function<void(const Value& argument)>;

    template <class Self, class Result, class Class>
    Methods& operator()(std::string_view name, Self* self, Result (Class::*method)()) {
        _methods.emplace_back(name, [=](const Value&) { (self->*method)(); });
        return *this;
    }

    template <class Self, class Result, class Class, class Argument>
    Methods& operator()(std::string_view name, Self* self, Result (Class::*method)(Argument)) {
        _methods.emplace_back(name, [=](const Value& value) {
            std::remove_cvref_t<Argument> argument{};
            FromValue(value, argument);
            (self->*method)(argument);
        });
        return *this;
    }

    // Null if there is no such method.
    const Method* Find(std::string_view name) const {
        const auto found = std::ranges::find(_methods, name, &Entry::first);
        return found != _methods.end() ? &found->second : nullptr;
    }

private:
    using Entry = std::pair<std::string_view, Method>;
    std::vector<Entry> _methods;
};

}  // namespace engine

#pragma once

#include <string_view>

#include "framework/core/sequences/sequence_action.h"

namespace framework {

// Tells actions apart by one of their three identifiers.
class IActionIDEquality {
public:
    virtual ~IActionIDEquality() = default;

    virtual bool IsEqual(const ASequenceAction& first, const ASequenceAction& second) const = 0;
    // Whether the action has the identifier that is looked for.
    virtual bool IsEqual(const ASequenceAction& action) const = 0;
};

template <auto Identifier, class Wanted>
class CompareIDs : public IActionIDEquality {
public:
    explicit CompareIDs(Wanted id) : _id(id) {}

    bool IsEqual(const ASequenceAction& first, const ASequenceAction& second) const override {
        return first.*Identifier == second.*Identifier;
    }
    bool IsEqual(const ASequenceAction& action) const override { return action.*Identifier == _id; }

private:
    Wanted _id;
};

using CompareIntIDs = CompareIDs<&ASequenceAction::ID, int>;
using CompareStringIDs = CompareIDs<&ASequenceAction::StringID, std::string_view>;
using CompareObjectIDs = CompareIDs<&ASequenceAction::ObjectID, const Tracked*>;

}  // namespace framework

/*
 * Makes bad variants of a sample value to feed to the game. SpoilLeaf replaces a single value,
 * Spoil applies that throughout a list or map, and AllSpoiled gathers the variants of the whole
 * and of each member name, leaving out repeats. The sound example comes first, so a failure that
 * has nothing to do with spoiling shows there.
 */
#include "soak/spoiled_values.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <set>

namespace soak {
namespace {

using namespace engine;

// A number stays of its kind and within its reader's range, or it would never get as far as the game.
Value SpoilLeaf(const Value& leaf, Spoilage spoilage) {
    // A switch has only two values: Zero turns it off, Huge turns it on, and Negative, Tiny and
    // NotANumber leave it as it is.
    const bool isSwitch = leaf.IsBool();
    switch (spoilage) {
        case Spoilage::Empty: return "";
        case Spoilage::Garbage: return "{\"a\": [tru\t<b>%s";
        case Spoilage::Zero: return isSwitch ? Value(false) : Value(0);
        case Spoilage::Negative: return isSwitch ? leaf : Value(-7);
        case Spoilage::Tiny: return isSwitch ? leaf : leaf.IsInteger() ? Value(1) : Value(1e-30);
        // 3e38 still fits a 32-bit float, which ends at about 3.4e38.
        case Spoilage::Huge: return isSwitch ? Value(true) : leaf.IsInteger() ? Value(INT32_MAX) : Value(3e38);
        case Spoilage::NotANumber: return isSwitch || leaf.IsInteger() ? leaf : Value("NaN");
        case Spoilage::Null: break;
    }
    return {};
}

// Calls `visit` with every member of every map, at any depth, the inner ones first.
void ForEachMember(Value& value, const auto& visit) {
    if (value.IsList()) {
        for (Value& item : value.AsList()) ForEachMember(item, visit);
    } else if (value.IsMap()) {
        for (Value::Entry& member : value.AsMap()) {
            // The inside is walked before the visit, which may replace the whole item.
            ForEachMember(member.Item, visit);
            visit(member);
        }
    }
}

}  // namespace

Value Spoil(const Value& example, Spoilage spoilage) {
    Value spoiled = example;
    if (example.IsList()) {
        if (spoilage == Spoilage::Empty) return Value::List();
        // Null replaces whole items, the others go into them: [[1, 2], [3]] becomes [null, null]
        // with Null but [[0, 0], [0]] with Zero.
        for (Value& item : spoiled.AsList()) item = spoilage == Spoilage::Null ? Value() : Spoil(item, spoilage);
    } else if (example.IsMap()) {
        if (spoilage == Spoilage::Empty) return Value::Map();
        for (Value::Entry& member : spoiled.AsMap()) member.Item = Spoil(member.Item, spoilage);
    } else {
        spoiled = SpoilLeaf(example, spoilage);
    }
    return spoiled;
}

std::vector<SpoiledValue> AllSpoiled(const Value& example) {
    // A set, as a name may occur in many places; all of them are spoiled together under one
    // description.
    std::set<std::string> names;
    Value copy = example;
    ForEachMember(copy, [&](const Value::Entry& member) { names.insert(member.Key); });

    std::vector<SpoiledValue> all{{"sound", example}};
    const auto add = [&](std::string description, Value value) {
        // Drops what changed nothing. A switch that is already on looks the same after Huge, so it
        // equals the sound example and is not tried again.
        if (std::ranges::count(all, value, &SpoiledValue::Value) == 0) all.push_back({description, std::move(value)});
    };
    // A new Spoilage is tried without a change here, but without a case in SpoilLeaf it would come
    // out as null.
    for (const Enumerator& kind : Enumerators<Spoilage>) {
        const auto spoilage = static_cast<Spoilage>(kind.Number);
        add(std::string(kind.Name), Spoil(example, spoilage));
        // The 0.5 is neither switch nor integer, so each spoilage changes it: Negative gives a
        // bare -7 where a list or map may be expected.
        add(fmt::format("{} in place of it all", kind.Name), SpoilLeaf(0.5, spoilage));
        // These are refused by the reader wherever they stand.
        if (spoilage == Spoilage::Garbage) continue;
        for (const std::string& name : names) {
            Value spoiled = example;
            ForEachMember(spoiled, [&](Value::Entry& member) {
                // Empty is kept to lists here. Of {"cost": 5, "steps": [1, 2]} only "steps"
                // becomes []; the try with "cost" stays equal to the example and is dropped by
                // add.
                const bool isRefused = spoilage == Spoilage::Empty && !member.Item.IsList();
                if (member.Key == name && !isRefused) member.Item = Spoil(member.Item, spoilage);
            });
            add(fmt::format("{} {}", kind.Name, name), std::move(spoiled));
        }
    }
    return all;
}

}  // namespace soak

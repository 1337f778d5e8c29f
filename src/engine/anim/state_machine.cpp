/*
 * Reads animator states and transitions from content and tests their conditions. The key of a
 * transition is split at " and ", each piece is parsed into a condition, and a piece that does not
 * parse fails the entry. States are built as shared objects in the order of the map, and Find
 * walks them by name.
 */
#include "engine/anim/state_machine.h"

#include <sstream>

#include "engine/core/fields.h"

namespace engine {
namespace {

using Test = Condition::Test;

constexpr std::pair<std::string_view, Test> Comparisons[] = {
    {"==", Test::Equal},       {"!=", Test::NotEqual}, {"<", Test::Less},
    {"<=", Test::LessOrEqual}, {">", Test::Greater},   {">=", Test::GreaterOrEqual},
};

// A bare name keeps the defaults of Condition and holds for anything but 0, while "not Busy" holds
// at exactly 0. Words are split at whitespace, so "Step >= 2" needs its spaces.
std::optional<Condition> ParseCondition(const std::string& text) {
    std::istringstream words(text);
    Condition condition;
    std::string word;
    if (!(words >> condition.Parameter)) return std::nullopt;

    if (condition.Parameter == "not") {
        condition.Kind = Test::Equal;
        if (!(words >> condition.Parameter)) return std::nullopt;
    } else if (words >> word) {
        const auto comparison = std::ranges::find(Comparisons, word, &std::pair<std::string_view, Test>::first);
        if (comparison == std::end(Comparisons) || !(words >> condition.Operand)) return std::nullopt;
        condition.Kind = comparison->second;
    }
    // A leftover word refuses the text, as in "not Step >= 2", where the comparison follows a
    // condition that is already finished.
    return words >> word ? std::nullopt : std::optional(condition);
}

Transition ReadTransition(const Value::Entry& entry) {
    constexpr std::string_view separator = " and ";
    Transition transition{{}, entry.Item.AsText(), entry.Item.Where};
    // The bound includes the size, so that an empty key, or one that ends in the separator, yields
    // an empty piece and fails instead of passing with fewer conditions.
    for (std::size_t start = 0; start <= entry.Key.size();) {
        const std::size_t end = std::min(entry.Key.find(separator, start), entry.Key.size());
        const std::optional<Condition> condition = ParseCondition(entry.Key.substr(start, end - start));
        if (!condition) entry.Item.Fail("'" + entry.Key + "' is not a condition like: Go and not Busy and Step >= 2");
        transition.Conditions.push_back(*condition);
        start = end + separator.size();
    }
    return transition;
}

}  // namespace

bool Condition::HoldsFor(float value) const {
    switch (Kind) {
        case Test::Equal: return value == Operand;
        case Test::NotEqual: return value != Operand;
        case Test::Less: return value < Operand;
        case Test::LessOrEqual: return value <= Operand;
        case Test::Greater: return value > Operand;
        case Test::GreaterOrEqual: return value >= Operand;
    }
    return false;
}

void Codec<Transitions>::Read(Transitions& field, const Value& value, Reader&) {
    field.clear();
    if (value.IsNull()) return;
    for (const Value::Entry& entry : value.AsMap()) field.push_back(ReadTransition(entry));
}

void AnimatorState::Describe(Fields& f) {
    AnimationClip::Describe(f);
    f("On", On)("AtEnd", AtEnd)("Next", _next)("Speed", Speed)("Offset", Offset)("Blend", Blend)("Hold", Hold);
    f("Behaviours", Behaviours);
}

void AnimatorState::OnFieldsChanged() {
    AnimationClip::OnFieldsChanged();
    // Next is emptied as it becomes a transition without conditions, so a second call does not add
    // it twice.
    const Value next = std::exchange(_next, {});
    if (!next.IsNull()) AtEnd.push_back({{}, next.AsText(), next.Where});
}

const AnimatorState* AnimatorStates::Find(std::string_view name) const {
    const auto found = std::ranges::find(*this, name, &AnimatorState::Name);
    return found != end() ? found->get() : nullptr;
}

void Codec<AnimatorStates>::Read(AnimatorStates& field, const Value& value, Reader& reader) {
    field.clear();
    if (value.IsNull()) return;
    for (const auto& [name, item] : value.AsMap()) {
        const auto state = std::make_shared<AnimatorState>();
        state->Name = name;
        // A state without content keeps its defaults but still has its name.
        if (!item.IsNull()) ReadRecord(*state, item, reader);
        field.push_back(state);
    }
}

void StateMachine::Describe(Fields& f) {
    f("States", States)("On", On);
}

}  // namespace engine

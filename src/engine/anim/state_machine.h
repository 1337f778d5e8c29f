#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/field.h"

// What content says about an animator: its states, and the ways between them.
namespace engine {

class Animator;

// Code that content can attach to a state. All animators that use the state share the one instance.
class StateBehaviour : public Described {
public:
    virtual void OnStateEnter(Animator& animator) = 0;
};

// One test of a parameter: "Open", "not Open" or "Step >= 2".
struct Condition {
    enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    bool HoldsFor(float value) const;

    std::string Parameter;
    Test Kind = Test::NotEqual;
    float Operand = 0;
};

struct Transition {
    std::vector<Condition> Conditions;  // all must hold
    std::string To;
    SourceLocation Where;
};

// Written as {Open and not Busy: Opening, ...}. The first that holds is taken.
struct Transitions : std::vector<Transition> {};

template <>
struct Codec<Transitions> {
    static void Read(Transitions& field, const Value& value, Reader&);
};

// A clip, and what an animator does with it.
class AnimatorState : public AnimationClip {
public:
    void Describe(Fields& f) override;
    void OnFieldsChanged() override;

    std::string Name;
    Transitions On;     // at any time
    Transitions AtEnd;  // at the end of the clip or of a loop; a `Next` is the last of these
    Value Speed = 1;    // a number, or the name of a parameter
    Value Offset = 0;   // the share of the clip at which it starts; the same
    float Blend = 0;    // seconds over which the pose before fades into this one
    bool Hold = false;  // what earlier states changed, and this one does not key, is not put back
    std::vector<std::shared_ptr<StateBehaviour>> Behaviours;

private:
    Value _next;
};

// Written as a map by name; an animator begins in the first. Clones share the states.
struct AnimatorStates : std::vector<std::shared_ptr<const AnimatorState>> {
    // Null if there is none.
    const AnimatorState* Find(std::string_view name) const;
};

template <>
struct Codec<AnimatorStates> {
    static void Read(AnimatorStates& field, const Value& value, Reader& reader);
};

// States of which one plays at a time.
struct StateMachine {
    void Describe(Fields& f);

    AnimatorStates States;
    Transitions On;  // from any state
};

}  // namespace engine

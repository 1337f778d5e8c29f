#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/anim/state_machine.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Plays clips on its object and the descendants, and chooses them by parameters; see docs/animation.md.
//
// Disabling it freezes it. Deactivating its object restarts it, unless KeepState is set. However long a step is, every
// event on the way fires, in order.
class Animator : public Component {
public:
    void Describe(Fields& f) override;
    void OnFieldsChanged() override;
    void Check() const override;

    // Setting a parameter that the content does not declare does nothing; reading one gives 0.
    bool HasParameter(std::string_view name) const { return FindParameter(name) != nullptr; }
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    // A trigger stays set until a transition takes it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    // Jumps to a state of any layer, at that share of its length and without a blend. Throws if there is none.
    void Play(std::string_view state, float normalizedTime = 0);
    bool HasState(std::string_view state) const;
    // Lets that many seconds (times Speed) pass now, enabled or not.
    void Advance(float seconds);
    // Puts back what the clips changed, and returns to the first states and the parameters' written values.
    void Restart();

    // These concern the first layer. Lengths are in seconds at the state's own speed, and 0 without a state.
    std::string_view CurrentStateName() const;
    float CurrentStateLength() const;
    // Of the state that the parameters, as they are now, are about to lead to.
    float NextStateLength() const;
    // The clips' own lengths, in the order written; states that have no length are left out.
    std::vector<float> ClipLengths() const;

    float Speed = 1;
    bool RealTime = false;
    bool KeepState = false;

private:
    friend class AnimatorSystem;

    struct Parameter {
        std::string Name;
        float Number = 0;
        bool IsTrigger = false;
        // A bit for each layer that has taken the trigger in this step; all layers get their chance.
        std::uint64_t TakenBy = 0;
    };

    struct Layer {
        const StateMachine* Machine;
        std::uint64_t Bit;
        ClipPlayer Player;
        const AnimatorState* State = nullptr;
    };

    void OnEnable() override;
    void OnObjectDeactivated() override;

    void ReadParameters();
    const Parameter* FindParameter(std::string_view name) const;
    Parameter* FindParameter(std::string_view name);
    float NumberOf(const Value& numberOrParameter) const;
    float LengthOf(const AnimatorState* state) const;
    void CheckMachine(const StateMachine& machine) const;
    void CheckTransitions(const Transitions& transitions, const StateMachine& machine) const;

    std::deque<Layer>& Layers();
    const AnimatorState* CurrentState() const;
    bool Holds(const Transition& transition, std::uint64_t layerBit) const;
    const Transition* DueTransition(const StateMachine& machine, const AnimatorState& state, std::uint64_t layerBit,
                                    bool atEnd) const;
    bool TakeTransition(Layer& layer, bool atEnd);
    void Enter(Layer& layer, const AnimatorState& state, float normalizedTime, float blendSeconds);
    void AdvanceLayer(Layer& layer, float seconds);

    Value _writtenParameters;
    StateMachine _main;
    std::vector<StateMachine> _otherLayers;

    std::vector<Parameter> _parameters;
    std::deque<Layer> _layers;
    bool _listed = false;
    bool _needsPose = true;
};

}  // namespace engine

/*
 * Runs one state machine for each layer, which picks clips by parameters, and steps the enabled
 * animators through a system. In the Animate phase control goes from AnimatorSystem::Run to
 * Advance and, layer by layer, to AdvanceLayer, which takes transitions and moves the layer's
 * ClipPlayer. All layers share the parameters, so a trigger is only marked while the layers run
 * and is cleared after the last one. Layers keep pointers into _main and _otherLayers, which must
 * therefore stay in place once _layers is filled.
 */
#include "engine/anim/animator.h"

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/guard.h"
#include "engine/scene/engine.h"

namespace engine {

// Steps the enabled animators.
class AnimatorSystem : public System {
public:
    // The flag keeps an animator from being listed twice, for instance when it is switched off and
    // on again before the next sweep.
    void Enlist(Animator& animator) {
        if (!std::exchange(animator._listed, true)) _animators.emplace_back(animator);
    }

    void Run(FramePhase phase) override {
        if (phase == FramePhase::Animate) {
            ForEachEnabled([](Animator& animator) {
                animator.Advance(animator.RealTime ? Time::UnscaledDelta() : Time::Delta());
            });
            // Sweeping waits until the loop is over, because erasing would shift the indices in
            // use. The new value of _listed lets a later OnEnable enlist the animator again.
            std::erase_if(_animators, [](const Ref<Animator>& animator) {
                if (animator) animator->_listed = animator->IsActiveAndEnabled();
                return !animator || !animator->_listed;
            });
        } else if (phase == FramePhase::Simulate) {
            // One that was switched on since then must not be drawn for a frame without its first pose.
            ForEachEnabled([](Animator& animator) {
                if (animator._needsPose) animator.Advance(0);
            });
        }
    }

private:
    template <class Step>
    void ForEachEnabled(Step step) {
        // By index: an event may enable another.
        for (std::size_t i = 0; i < _animators.size(); ++i) {
            // Points at the animator and not at the list's entry, which may move when an event
            // enlists another one.
            Animator* animator = _animators[i].Get();
            if (animator && animator->IsActiveAndEnabled()) Guarded(*animator, [&] { step(*animator); });
        }
    }

    std::vector<Ref<Animator>> _animators;
};

namespace {

// Each layer owns one bit of the 64 in TakenBy. Check allows at most 63 other layers, which
// together with _main use them all.
constexpr std::size_t MaxLayers = 64;
// States of no length that lead to each other in a circle are followed this far in one step.
constexpr int MaxInstantTransitions = 16;

}  // namespace

REGISTER_TYPE(Animator);

void Animator::Describe(Fields& f) {
    f("Parameters", _writtenParameters);
    _main.Describe(f);
    f("Layers", _otherLayers)("Speed", Speed)("RealTime", RealTime)("KeepState", KeepState);
}

void Animator::OnFieldsChanged() {
    // A clip that changes Speed comes here too, and must not undo what code has set.
    if (_parameters.empty()) ReadParameters();
}

// true becomes 1, false 0, and a number stays as it is. A trigger starts at 0, which means not
// set.
void Animator::ReadParameters() {
    _parameters.clear();
    if (_writtenParameters.IsNull()) return;
    for (const auto& [name, value] : _writtenParameters.AsMap()) {
        Parameter& parameter = _parameters.emplace_back(Parameter{name});
        if (value.IsBool() || value.IsNumber()) {
            parameter.Number = static_cast<float>(value.IsBool() ? value.AsBool() : value.AsNumber());
        } else if (value == "trigger") {
            parameter.IsTrigger = true;
        } else {
            value.Fail("a parameter is true, false, a number or the word trigger");
        }
    }
}

void Animator::Check() const {
    Require(_otherLayers.size() < MaxLayers, "too many layers");
    CheckMachine(_main);
    for (const StateMachine& machine : _otherLayers) CheckMachine(machine);
}

void Animator::CheckMachine(const StateMachine& machine) const {
    CheckTransitions(machine.On, machine);
    for (const auto& state : machine.States) {
        state->CheckAgainst(Object());
        CheckTransitions(state->On, machine);
        CheckTransitions(state->AtEnd, machine);
        // At run time an unknown name would quietly count as 0, and a state with that speed would
        // stand still; hence the failure here.
        for (const Value* factor : {&state->Speed, &state->Offset}) {
            if (factor->IsNumber() || HasParameter(factor->AsText())) continue;
            factor->Fail(fmt::format("there is no parameter '{}'", factor->AsText()));
        }
    }
}

void Animator::CheckTransitions(const Transitions& transitions, const StateMachine& machine) const {
    for (const auto& [conditions, to, where] : transitions) {
        if (!machine.States.Find(to)) throw ValueError(where, fmt::format("there is no state '{}'", to));
        for (const Condition& condition : conditions) {
            if (HasParameter(condition.Parameter)) continue;
            throw ValueError(where, fmt::format("there is no parameter '{}'", condition.Parameter));
        }
    }
}

void Animator::OnEnable() {
    Engine::Use<AnimatorSystem>().Enlist(*this);
}

void Animator::OnObjectDeactivated() {
    if (!KeepState) Restart();
}

// The layers stay in the list. Without a State, each enters its first one again at the next step,
// and _needsPose tells an Advance that is under way that this has happened.
void Animator::Restart() {
    ReadParameters();
    _needsPose = true;
    // The last layer first: what it found may have been written by an earlier one.
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
        layer->State = nullptr;
        layer->Player.Release();
    }
}

const Animator::Parameter* Animator::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(_parameters, name, &Parameter::Name);
    return found != _parameters.end() ? &*found : nullptr;
}

Animator::Parameter* Animator::FindParameter(std::string_view name) {
    return const_cast<Parameter*>(std::as_const(*this).FindParameter(name));
}

void Animator::SetFloat(std::string_view name, float value) {
    Parameter* parameter = FindParameter(name);
    if (!parameter) return;
    parameter->Number = value;
    // Forgetting who took it makes a trigger that is set again during a step count as new: Advance
    // does not clear it at the end, and a layer that has already taken it may take it once more.
    parameter->TakenBy = 0;
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* parameter = FindParameter(name);
    return parameter ? parameter->Number : 0;
}

float Animator::NumberOf(const Value& numberOrParameter) const {
    if (numberOrParameter.IsText()) return GetFloat(numberOrParameter.AsText());
    return static_cast<float>(numberOrParameter.AsNumber());
}

// Built at first use, with the bits 1, 2, 4 and so on. _main comes first, so the front layer is
// the one that the queries about the current state speak of.
std::deque<Animator::Layer>& Animator::Layers() {
    if (!_layers.empty()) return _layers;
    const auto add = [this](const StateMachine& machine) {
        _layers.push_back({&machine, std::uint64_t{1} << _layers.size(), ClipPlayer(Object())});
    };
    add(_main);
    std::ranges::for_each(_otherLayers, add);
    return _layers;
}

bool Animator::HasState(std::string_view state) const {
    const auto has = [&](const StateMachine& machine) { return machine.States.Find(state) != nullptr; };
    return has(_main) || std::ranges::any_of(_otherLayers, has);
}

// The name is checked before anything changes, and each layer that has such a state enters it.
// _needsPose gets the animator a step of no length in the Simulate phase if Animate has already
// passed.
void Animator::Play(std::string_view state, float normalizedTime) {
    if (!HasState(state)) throw std::invalid_argument(fmt::format("{} has no state '{}'", Path(), state));
    _needsPose = true;
    for (Layer& layer : Layers()) {
        const AnimatorState* found = layer.Machine->States.Find(state);
        if (found) Enter(layer, *found, Clamp01(normalizedTime), 0);
    }
}

// Before the first step, this is the state that the first layer will start in.
const AnimatorState* Animator::CurrentState() const {
    if (!_layers.empty() && _layers.front().State) return _layers.front().State;
    return _main.States.empty() ? nullptr : _main.States.front().get();
}

std::string_view Animator::CurrentStateName() const {
    const AnimatorState* state = CurrentState();
    return state ? std::string_view(state->Name) : std::string_view();
}

// A state of 1.5 seconds at speed 2 lasts 0.75. The animator's own Speed is not counted.
float Animator::LengthOf(const AnimatorState* state) const {
    return state && state->Length() > 0 ? state->Length() / std::abs(NumberOf(state->Speed)) : 0;
}

float Animator::CurrentStateLength() const {
    return LengthOf(CurrentState());
}

float Animator::NextStateLength() const {
    const AnimatorState* state = CurrentState();
    // The 1 is the first layer's bit. Transitions that wait for the end of the state are left out.
    const Transition* due = state ? DueTransition(_main, *state, 1, false) : nullptr;
    return due ? LengthOf(_main.States.Find(due->To)) : 0;
}

std::vector<float> Animator::ClipLengths() const {
    std::vector<float> lengths;
    for (const auto& state : _main.States) {
        if (state->Length() > 0) lengths.push_back(state->Length());
    }
    return lengths;
}

// A trigger that this layer has taken in the current step reads as 0 here, while the other layers
// still see it set. A transition without conditions holds at once.
bool Animator::Holds(const Transition& transition, std::uint64_t layerBit) const {
    return std::ranges::all_of(transition.Conditions, [&](const Condition& condition) {
        const Parameter* parameter = FindParameter(condition.Parameter);
        return parameter && condition.HoldsFor(parameter->TakenBy & layerBit ? 0 : parameter->Number);
    });
}

// Looks at the machine's transitions, then at the state's own and, at its end, at those in AtEnd.
// Within each list the first that holds wins, so the written order is the priority.
const Transition* Animator::DueTransition(const StateMachine& machine, const AnimatorState& state,
                                          std::uint64_t layerBit, bool atEnd) const {
    // Asked only after Holds, which is false for an unknown parameter, so the pointer is never
    // null.
    const auto isTrigger = [this](const Condition& condition) { return FindParameter(condition.Parameter)->IsTrigger; };
    for (const Transition& transition : machine.On) {
        if (!Holds(transition, layerBit)) continue;
        // A trigger restarts the state that is playing; a bool that stays set must not, over and over.
        if (transition.To != state.Name || std::ranges::any_of(transition.Conditions, isTrigger)) return &transition;
    }
    for (const Transition& transition : state.On) {
        if (Holds(transition, layerBit)) return &transition;
    }
    if (!atEnd) return nullptr;
    for (const Transition& transition : state.AtEnd) {
        if (Holds(transition, layerBit)) return &transition;
    }
    return nullptr;
}

bool Animator::TakeTransition(Layer& layer, bool atEnd) {
    const Transition* transition = DueTransition(*layer.Machine, *layer.State, layer.Bit, atEnd);
    const AnimatorState* next = transition ? layer.Machine->States.Find(transition->To) : nullptr;
    if (!next) return false;
    for (const Condition& condition : transition->Conditions) {
        Parameter& parameter = *FindParameter(condition.Parameter);
        // Marked before Enter, whose behaviours may set the same trigger again; marking it
        // afterwards would swallow that.
        if (parameter.IsTrigger) parameter.TakenBy |= layer.Bit;
    }
    Enter(layer, *next, Repeat(NumberOf(next->Offset), 1), next->Blend);
    return true;
}

void Animator::Enter(Layer& layer, const AnimatorState& state, float normalizedTime, float blendSeconds) {
    // Set before the behaviours run, so that they find the new state. They may restart the
    // animator or play something else, so callers must read layer.State afresh after Enter.
    layer.State = &state;
    layer.Player.Begin(state, {normalizedTime * state.Length(), blendSeconds, state.Hold});
    for (const auto& behaviour : state.Behaviours) Guarded(*this, [&] { behaviour->OnStateEnter(*this); });
}

void Animator::Advance(float seconds) {
    // Cleared before the layers run, so that finding it set inside the loop means that something
    // reset the animator during this step.
    _needsPose = false;
    for (Layer& layer : Layers()) {
        // Set again if an event has restarted the animator, which must then stay as it is.
        if (_needsPose && !Object().IsActiveInHierarchy()) break;
        if (!layer.Machine->States.empty()) AdvanceLayer(layer, std::max(0.0f, seconds * Speed));
    }
    for (Parameter& parameter : _parameters) {
        // Only triggers that some layer took go back to 0; the others stay set for the next step.
        if (std::exchange(parameter.TakenBy, 0)) parameter.Number = 0;
    }
}

// Spends the seconds state by state. With 0.5 seconds, speed 2 and a state of length 1 that stands
// at 0.4, the remaining 0.6 take 0.3 seconds, and the other 0.2 go to the next state or the next
// round of a loop.
void Animator::AdvanceLayer(Layer& layer, float seconds) {
    if (!layer.State) {
        const AnimatorState& first = *layer.Machine->States.front();
        Enter(layer, first, Repeat(NumberOf(first.Offset), 1), 0);
        layer.Player.Show();
    }
    // Parameters set since the last step take effect before any time passes.
    if (layer.State) TakeTransition(layer, false);

    for (int instant = 0; layer.State && instant < MaxInstantTransitions;) {
        const AnimatorState& state = *layer.State;
        const float speed = std::max(0.0f, NumberOf(state.Speed));
        const float clipLeft = state.Length() - layer.Player.Time();
        const bool ends = seconds * speed >= clipLeft;
        // Cannot divide by zero: a clip with time left ends only if seconds * speed reaches that
        // time, which takes a speed above 0.
        const float spent = !ends ? seconds : clipLeft > 0 ? clipLeft / speed : 0;
        // A clip that has ended goes on blending.
        layer.Player.AdvanceBlend(clipLeft > 0 ? spent : seconds);
        if (!layer.Player.PlayTo(ends ? state.Length() : layer.Player.Time() + seconds * speed) || !ends) return;

        const float left = std::max(0.0f, seconds - spent);
        // Counts only the rounds in a row that used no time, so a long step may pass through any
        // number of states that have a length.
        instant = left < seconds ? 0 : instant + 1;
        seconds = left;
        if (TakeTransition(layer, true)) continue;
        // Transitions come before looping, so a looping state is left as soon as one holds at its
        // end. A state that neither loops nor leads on stays at its end, and the rest of the time
        // is dropped.
        if (!state.Loop || state.Length() == 0) return;
        layer.Player.Seek(0);
    }
}

}  // namespace engine

#pragma once

namespace framework {

// What a state machine tells each of its states.
class IBaseState {
public:
    virtual ~IBaseState() = default;

    virtual void OnStateEnter() = 0;
    virtual void OnStateExit() = 0;
};

// Something that is in one of its states at a time.
template <class TState>
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    // Leaves the present state, and then enters that one.
    virtual void GoToState(TState& state) = 0;
};

// A state that is a member of its machine, and so never outlives it.
template <class TStateMachine>
class AState : public IBaseState {
public:
    explicit AState(TStateMachine& stateMachine) : StateMachine(stateMachine) {}
    AState(const AState&) = delete;

protected:
    TStateMachine& StateMachine;
};

}  // namespace framework

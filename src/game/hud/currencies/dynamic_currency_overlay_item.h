#pragma once

#include "game/hud/currencies/currency_overlay_item.h"

namespace game {

class AnimatedLayout;

// An item of the bar that slides in while its currency is needed, and out a little after. It is needed while whatever
// has the focus asks for it, and while gains are being launched at it.
class DynamicCurrencyOverlayItem : public CurrencyOverlayItem {
public:
    enum class State { Hidden, Showing, Visible, HideTimeOut, Hiding };

    void Describe(Fields& f) override;

    State CurrentState() const { return _currentState; }
    bool IsRequested() const { return _isRequested; }
    void SetIsRequested(bool requested);

    // These two bracket a launch of fly-ins, and may nest.
    void OnChunksAnimationStart();
    void OnChunksAnimationComplete();
    bool IsAnimatingChunks() const { return _currentAnimations > 0; }

    // Turns red and shakes.
    void AnimateNotEnoughCurrency();

    // How long it stays once it is no longer needed, and at least how long after the last launch.
    float DelayAfterRequired = 0.1f;
    float DelayAfterChunks = 2;

    Signal<DynamicCurrencyOverlayItem&> OnStateUpdatedEvent;
    Signal<DynamicCurrencyOverlayItem&> OnCurrencyUpdatedEvent;

private:
    void OnDisable() override;
    void OnDisplayValueChanged(CurrencyID currency, double newValue, double difference) override;

    void UpdateState();
    void SetState(State state);
    void OnShown();
    Routine HideAfterDelay();

    Ref<AnimatedLayout> _animatedLayout;
    State _currentState = State::Hidden;
    bool _isRequested = false;
    int _currentAnimations = 0;
    // In unscaled time.
    double _chunksAnimationFinished = 0;
    RoutineHandle _hideDelay;
};

}  // namespace game

/*
 * Runs the item's state machine: Hidden, Showing, Visible, HideTimeOut, Hiding, and back to
 * Hidden. Requests and launches of fly-ins change only their own flag or counter and then call
 * UpdateState, which compares the need with the current state and starts a slide or the delay
 * before hiding. SetState reports each step to listeners.
 */
#include "game/hud/currencies/dynamic_currency_overlay_item.h"

#include "engine/anim/tween_shortcuts.h"
#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/hud/widgets/animated_layout.h"

namespace game {
namespace {

constexpr Color AlarmColor{1, 0, 0, 1};
constexpr float AlarmInSeconds = 0.3f;
constexpr float AlarmOutSeconds = 2;
constexpr Vec3 AlarmShake{0.2f, 0, 0};
constexpr float AlarmShakeSeconds = 1.5f;

}  // namespace

REGISTER_TYPE(DynamicCurrencyOverlayItem);

void DynamicCurrencyOverlayItem::Describe(Fields& f) {
    CurrencyOverlayItem::Describe(f);
    f.Required("AnimatedLayout", _animatedLayout);
    f("DelayAfterRequired", DelayAfterRequired)("DelayAfterChunks", DelayAfterChunks);
}

void DynamicCurrencyOverlayItem::SetIsRequested(bool requested) {
    _isRequested = requested;
    UpdateState();
}

void DynamicCurrencyOverlayItem::OnChunksAnimationStart() {
    ++_currentAnimations;
    UpdateState();
}

void DynamicCurrencyOverlayItem::OnChunksAnimationComplete() {
    // With two launches under way, the first completion only lowers the count to 1; the second
    // reaches 0, notes the time and lets the item leave. Each start therefore needs its own
    // completion, or the item stays on screen.
    if (--_currentAnimations > 0) return;
    _chunksAnimationFinished = Time::Unscaled();
    UpdateState();
}

void DynamicCurrencyOverlayItem::UpdateState() {
    if (!_isRequested && !IsAnimatingChunks()) {
        // Only a visible item starts the delay. One still sliding in is left to OnShown, which
        // calls this again, and in the remaining states it is already leaving or gone.
        if (_currentState == State::Visible) _hideDelay = StartRoutine(HideAfterDelay());
    } else if (_currentState == State::Hidden || _currentState == State::Hiding) {
        SetState(State::Showing);
        _animatedLayout->AnimateIn({this, &DynamicCurrencyOverlayItem::OnShown});
    } else if (_currentState == State::HideTimeOut) {
        // Without this the waiting routine would run on and slide out an item that is needed
        // again. No animation is required, as the item has not moved yet.
        _hideDelay.Stop();
        SetState(State::Visible);
    }
}

void DynamicCurrencyOverlayItem::SetState(State state) {
    _currentState = state;
    OnStateUpdatedEvent.Dispatch(*this);
}

void DynamicCurrencyOverlayItem::OnShown() {
    SetState(State::Visible);
    // The need may have passed while it was sliding in.
    UpdateState();
}

Routine DynamicCurrencyOverlayItem::HideAfterDelay() {
    SetState(State::HideTimeOut);
    const double sinceLaunch = Time::Unscaled() - _chunksAnimationFinished;
    // With the default delays, an item whose last launch ended 0.5 seconds ago waits another 1.5,
    // and one whose launch ended 3 seconds ago waits 0.1.
    co_await RealSeconds(sinceLaunch < DelayAfterChunks ? DelayAfterChunks - sinceLaunch : DelayAfterRequired);
    SetState(State::Hiding);
    _animatedLayout->AnimateOut({this, [this] { SetState(State::Hidden); }});
}

void DynamicCurrencyOverlayItem::OnDisable() {
    CurrencyOverlayItem::OnDisable();
    _hideDelay.Stop();
}

void DynamicCurrencyOverlayItem::OnDisplayValueChanged(CurrencyID currency, double newValue, double difference) {
    // Lap earnings come many times a second; nobody would see a hidden item celebrate them.
    if (_currentState != State::Hidden) CurrencyOverlayItem::OnDisplayValueChanged(currency, newValue, difference);
    // Sent for every change the item hears of, hidden or not and whichever the currency, so a
    // listener must check what it needs itself.
    OnCurrencyUpdatedEvent.Dispatch(*this);
}

void DynamicCurrencyOverlayItem::AnimateNotEnoughCurrency() {
    // Has to come before the colours are read below: those are the colours the alarm fades back
    // to.
    KillTweens(*this, true);
    Graphic& icon = *CurrencyController->CurrencyImage;
    Graphic& text = *CurrencyController->TextField;
    TweenSequence(*this)
        .Append(TweenColor(icon, AlarmColor, AlarmInSeconds))
        .Join(TweenColor(text, AlarmColor, AlarmInSeconds))
        .Append(TweenColor(icon, icon.GetColor(), AlarmOutSeconds))
        .Append(TweenColor(text, text.GetColor(), AlarmOutSeconds));
    for (const Graphic* part : {&icon, &text}) {
        // The shakes run outside the sequence; with this object as their target, the next
        // KillTweens reaches them too.
        TweenPunchPosition(part->GetTransform(), AlarmShake, AlarmShakeSeconds).SetTarget(*this);
    }
}

}  // namespace game

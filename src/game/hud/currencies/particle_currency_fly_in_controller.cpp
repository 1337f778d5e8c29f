/*
 * Flies a swarm of icons from an orbit to the counter of a currency, raising the displayed amount
 * a little with each icon that lands. Initialize finds the counter, readies the icons and starts
 * one tween sequence; the tweens change only progress, scale and the swarm's own position and
 * orbit, while the updates of the orbit system turn these into places for the icons. Land hands
 * over each icon's share, and SignalFinished goes out when the whole sequence is done.
 */
#include "game/hud/currencies/particle_currency_fly_in_controller.h"

#include "engine/anim/tween.h"
#include "engine/anim/tween_shortcuts.h"
#include "engine/core/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/hud/currencies/currency_overlay.h"
#include "game/hud/currencies/currency_overlay_item.h"
#include "game/hud/currencies/main_currency_display.h"
#include "game/hud/widgets/canvas_helper.h"
#include "game/hud/windows/window_extensions.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"

namespace game {
namespace {

constexpr float OrbitFactor = 0.02f;
constexpr float OrbitGrowthSeconds = 2;
constexpr float OrbitOvershoot = 5;
constexpr float DriftSeconds = 3;

// Looks in the bar first, then among all overlay items in the scenes, and last at the main
// display, which counts only if it shows this currency. Empty if none does.
Ref<CurrencyDisplay> FindCounter(CurrencyID currency) {
    if (const Ref<CurrencyOverlay> bar = TavrinGame::WindowExt()->CurrencyOverlay()) {
        if (const auto item = bar->GetCurrencyOverlayItemByCurrencyID(currency)) return item->CurrencyController;
    }
    for (const Ref<CurrencyOverlayItem>& item : Scenes::FindComponents<CurrencyOverlayItem>()) {
        if (item->CurrencyController->GetCurrencyIDForGameMode() == currency) return item->CurrencyController;
    }
    const Ref<MainCurrencyDisplay> main = MainCurrencyDisplay::ActiveInstance();
    return main && main->CurrencyDisplay->CurrentCurrencyID() == currency ? main->CurrencyDisplay : nullptr;
}

const Transform& IconOf(const CurrencyDisplay& counter) {
    // A counter without an image is flown to at its own transform.
    return counter.CurrencyImage ? counter.CurrencyImage->GetTransform() : counter.GetTransform();
}

}  // namespace

REGISTER_TYPE(ParticleCurrencyFlyInController);

void ParticleCurrencyFlyInController::Describe(Fields& f) {
    OrbitSystem::Describe(f);
    f("CurrencyParticles", CurrencyParticles)("SwayAmplitude", SwayAmplitude)("SwaySpeed", SwaySpeed);
    f("FirstDelay", _firstDelay)("DelayBetweenParticles", _delayBetweenParticles);
    f("ParticleFlightDuration", _particleFlightDuration)("FinalScale", _finalScale);
}

void ParticleCurrencyFlyInController::Check() const {
    OrbitSystem::Check();
    Require(!CurrencyParticles.empty(), "A swarm needs CurrencyParticles");
}

void ParticleCurrencyFlyInController::Initialize(const CurrencyAmount& gain) {
    _remainingAmount = gain;
    // Rounded up, so the last icons may carry less or nothing: 100 over 8 icons gives 13 each,
    // seven of them bring 91 and the eighth the remaining 9. A gain of 3 over 8 gives 1 each, and
    // five icons land empty. Check keeps the divisor from being zero.
    _amountPerParticle = std::ceil(gain.Value / static_cast<double>(CurrencyParticles.size()));
    const std::shared_ptr<CurrencyDefinition> definition = Currency::Instance()->GetCurrencyDefinition(gain.ID);
    const Ref<CurrencyDisplay> counter = FindCounter(gain.ID);
    // The end can be signalled from inside this call, so a listener has to be attached before
    // Initialize.
    if (!definition || !counter) return SignalFinished.Dispatch(*this);

    _target = IconOf(*counter);
    Particles.clear();
    for (const Ref<Image>& icon : CurrencyParticles) {
        icon->SetSprite(definition->GetSprite(SpriteSize::Normal));
        Particles.emplace_back(icon->GetTransform());
    }
    // The orbit starts closed and is opened by the first tween in Animate; a swarm used before
    // would otherwise begin with its old width.
    Factor = 0;
    OrbitSystem::Initialize();
    // Has to follow the filling of Particles, as it makes one flight for each, and precede Update,
    // because placing an icon reads its flight and its sway.
    PrepareFlights();
    // Places the icons before they are first drawn.
    Update();
    // The drift is built with _targetPos, which UpdateBranches works out, so the first Update must
    // have come before.
    Animate();
}

void ParticleCurrencyFlyInController::PrepareFlights() {
    Random& random = Random::Shared();
    _swayControllers.clear();
    // There is one sway per branch, and each icon picks one at random below, so several may swing
    // together. The random phase keeps the sways from starting in step.
    for (int i = 0; i < BranchCount; ++i) {
        _swayControllers.push_back({SwayAmplitude.RandomValue(), random.Range(0.0f, 2 * Pi), SwaySpeed.RandomValue()});
    }
    _flights.clear();
    for (const Ref<Transform>& particle : Particles) {
        _flights.push_back({.Sway = random.Range(0, BranchCount)});
        particle->Object().SetActive(true);
        // A former flight left the icon shrunk and switched off, so both are undone here.
        particle->SetLocalScale(1);
    }
}

void ParticleCurrencyFlyInController::Animate() {
    const Sequence sequence = TweenSequence(*this);
    sequence.Insert(0,
                    TweenField(*this, Factor, OrbitFactor, OrbitGrowthSeconds).SetEase(Ease::OutBack, OrbitOvershoot));
    sequence.Insert(0, TweenMove(GetTransform(), _targetPos, DriftSeconds).SetEase(Ease::InCubic));
    for (std::size_t i = 0; i < Particles.size(); ++i) {
        // The icons leave one after another: with a first delay of 1 second and 0.1 between them,
        // the fourth, at index 3, starts at 1.3.
        const float start = _firstDelay + _delayBetweenParticles * static_cast<float>(i);
        const Tween dive =
            TweenProgress(*this, _particleFlightDuration, [this, i](float t) { _flights[i].Progress = t; });
        sequence.Insert(start, dive.SetEase(Ease::InCubic).OnComplete({this, [this, i] { Land(i); }}));
        sequence.Insert(start, TweenScale(*Particles[i], _finalScale, _particleFlightDuration).SetEase(Ease::InCubic));
    }
    // Waits for the longest part of the sequence, so the end comes no sooner than the drift's 3
    // seconds, even if all icons have landed earlier.
    sequence.OnComplete({this, [this] { SignalFinished.Dispatch(*this); }});
}

void ParticleCurrencyFlyInController::UpdateBranches() {
    OrbitSystem::UpdateBranches();
    // Advanced here, once per update, and not for each icon, or a sway shared by three icons would
    // run three times as fast.
    for (SinSim& sway : _swayControllers) sway.Update(Time::Delta());
    // The counter may still be sliding into its place.
    if (_target) _targetPos = CanvasHelper::TransformPosition(*_target, *GetComponentInParent<Canvas>()->RootCanvas());
}

void ParticleCurrencyFlyInController::UpdateParticlePosition(std::size_t particle, Vec3 orbitPosition) {
    const Flight& flight = _flights[particle];
    // At progress 0 the icon rides the orbit, at 1 it sits on the counter, and at 0.25 it is a
    // quarter of the way between. Both ends are taken anew each time, so the dive follows the
    // drifting swarm as well as a moving counter.
    Particles[particle]->SetPosition(Lerp(GetTransform().Position() + orbitPosition, _targetPos, flight.Progress));
    Particles[particle]->SetLocalEulerAngles({0, 0, _swayControllers[flight.Sway].CurrentValue()});
}

void ParticleCurrencyFlyInController::Land(std::size_t particle) {
    Deliver(std::min(_amountPerParticle, _remainingAmount.Value));
    Particles[particle]->Object().SetActive(false);
}

void ParticleCurrencyFlyInController::Deliver(double amount) {
    // Icons that land after the rounded shares have used up the gain bring nothing.
    if (amount <= 0) return;
    _remainingAmount.Value -= amount;
    Currency::Instance()->AddCurrencyDisplayValue(_remainingAmount.ID, amount);
}

void ParticleCurrencyFlyInController::OnDespawned() {
    // Keeps a swarm that is back in the pool from landing icons or signalling its end later.
    KillTweens(*this);
    for (const Ref<Image>& icon : CurrencyParticles) icon->Object().SetActive(false);
}

}  // namespace game

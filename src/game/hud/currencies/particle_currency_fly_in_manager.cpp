/*
 * Turns wallet changes into particle swarms, and keeps the displayed amounts behind the wallet
 * until the swarms have delivered. A gain goes into one queue; a single routine takes batches off
 * it, each batch spawning one swarm per gain. When a swarm reports its end, what it still carries
 * is paid out and its object goes back to the pool. Once the queue and the list of active swarms
 * are both empty, the displays are refreshed from the wallet.
 */
#include "game/hud/currencies/particle_currency_fly_in_manager.h"

#include "engine/core/fields.h"
#include "framework/view/windows/window_manager.h"
#include "game/hud/currencies/currency_overlay.h"
#include "game/hud/currencies/dynamic_currency_overlay_item.h"
#include "game/hud/currencies/particle_currency_fly_in_controller.h"
#include "game/hud/windows/window_controller_extended.h"
#include "game/hud/windows/window_extensions.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"

namespace game {
namespace {

// Only a focused WindowControllerExtended that asks for it holds launches back; no focus, or
// another kind of window, lets them through.
bool MayLaunch() {
    const std::shared_ptr<WindowDetail>& focused = TavrinGame::WindowMgr()->WindowDetailInFocus();
    const auto window = focused ? focused->WindowController().As<WindowControllerExtended>() : nullptr;
    return !window || !window->SuspendCurrencyFlyIns;
}

Ref<DynamicCurrencyOverlayItem> DynamicItemOf(CurrencyID currency) {
    const Ref<CurrencyOverlay> bar = TavrinGame::WindowExt()->CurrencyOverlay();
    return bar ? bar->GetCurrencyOverlayItemByCurrencyID(currency).As<DynamicCurrencyOverlayItem>() : nullptr;
}

}  // namespace

REGISTER_TYPE(ParticleCurrencyFlyInManager);

void ParticleCurrencyFlyInManager::Describe(Fields& f) {
    f.Required("Template", Template).Required("TemplatePool", TemplatePool);
}

void ParticleCurrencyFlyInManager::Start() {
    // Listening from here on puts this after the currency bar, which has shown a loss by the time it is heard of here.
    Currency::Instance()->SignalOnCurrencyChange.Add(this, &ParticleCurrencyFlyInManager::OnCurrencyChanged);
    ParticleCurrencyFlyInController::SignalFinished.Add(this, &ParticleCurrencyFlyInManager::OnFlyInFinished);
}

void ParticleCurrencyFlyInManager::OnCurrencyChanged(CurrencyID currency, double, double difference, Vec3 origin) {
    Currency& wallet = *Currency::Instance();
    const std::shared_ptr<CurrencyDefinition> definition = wallet.GetCurrencyDefinition(currency);
    if (!definition || definition->FlyInType != CurrencyFlyInType::Particles) return;
    // Only x is compared with the marker. A gain that carries it falls through to the plain
    // refresh below, as a loss does.
    if (difference > 0 && origin.x != Currency::NoFlyIn.x) return EnqueueFlyIn({currency, difference}, origin);

    const auto carriesIt = [currency](const auto& flyIn) { return flyIn->CurrencyID() == currency; };
    // A refresh now would show gains that are still to be delivered. When it is skipped,
    // OnFlyInFinished makes up for it after the last swarm.
    if (_queue.empty() && std::ranges::none_of(_activeFlyIns, carriesIt)) wallet.RefreshDisplayValue(currency);
}

void ParticleCurrencyFlyInManager::EnqueueFlyIn(const CurrencyAmount& gain, Vec3 origin) {
    _queue.push_back({origin, gain});
    // A running launcher checks the queue again after each delay, so it picks this gain up without
    // a second routine.
    if (!_launcher.IsRunning()) _launcher = StartRoutine(LaunchQueued());
}

Routine ParticleCurrencyFlyInManager::LaunchQueued() {
    while (!_queue.empty()) {
        co_await Until(MayLaunch);
        LaunchBatch();
        // The delay follows the last batch too, so a gain that arrives just after it still waits
        // its turn.
        co_await Seconds(DelayBetweenFlyIns);
    }
}

void ParticleCurrencyFlyInManager::LaunchBatch() {
    const CurrencyID currency = _queue.front().Gain.ID;
    const Ref<DynamicCurrencyOverlayItem> item = DynamicItemOf(currency);
    if (item) item->OnChunksAnimationStart();
    // Takes only the unbroken run at the front: a queue of A, A, B, A launches two swarms of A,
    // then B, then the last A.
    while (!_queue.empty() && _queue.front().Gain.ID == currency) {
        const CurrencyAmountWithOrigin entry = _queue.front();
        _queue.pop_front();
        SpawnSwarm(entry);
    }
    if (item) item->OnChunksAnimationComplete();
}

void ParticleCurrencyFlyInManager::SpawnSwarm(const CurrencyAmountWithOrigin& entry) {
    const Transform& topLayer = *TavrinGame::WindowMgr()->TopUI;
    const Ref<ParticleCurrencyFlyInController> swarm = TemplatePool->Spawn(Template, topLayer.Object());
    swarm->GetTransform().SetLocalPosition(entry.Origin);
    // Listed before Initialize, which can signal the finish at once; OnFlyInFinished must then
    // find the swarm here to remove it.
    _activeFlyIns.push_back(swarm);
    swarm->Initialize(entry.Gain);
}

void ParticleCurrencyFlyInManager::OnFlyInFinished(ParticleCurrencyFlyInController& flyIn) {
    std::erase(_activeFlyIns, &flyIn);
    flyIn.ApplyRemaining();
    TemplatePool->Despawn(flyIn.Object());
    if (_queue.empty() && _activeFlyIns.empty()) Currency::Instance()->RefreshAllDisplayValues();
}

}  // namespace game

/*
 * Turns changes of the wallet's displayed amounts into animation, particles and halos, and taps
 * into windows. Both kinds of counter hear of a change through the wallet's signal and pass it to
 * React, which drops changes of other currencies; the bar's item adds a halo when React reports a
 * gain. What a tap does follows from the item's role: LeadsToWindow decides whether the button
 * works, and OnClick looks up the same window again together with its context.
 */
#include "game/hud/currencies/currency_overlay_item.h"

#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/render/particle_system.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/view/helpers/object_helpers.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/hud/windows/window_contexts.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"
#include "game/progression/towns/town_manager.h"
#include "game/windows/black_market/black_market_window_controller.h"
#include "game/world/pools/pools.h"

namespace game {
namespace {

constexpr float HaloSeconds = 1;

// Empty for a currency that no window sells.
std::string_view WindowThatSells(GameModeCurrencyID role) {
    // The role decides, so a currency that becomes buyable needs a case here, and one in
    // ContextForBuying too if its window expects a context. Prestige has a window only while towns
    // are enabled, so the answer for one role can change during a run.
    switch (role) {
        case GameModeCurrencyID::Rare: return WindowID::IAPShop;
        case GameModeCurrencyID::Special: return WindowID::BlackMarket;
        case GameModeCurrencyID::Prestige: return TownManager::IsTownEnabled() ? WindowID::Prestige : "";
        default: return {};
    }
}

// Has to stay in step with WindowThatSells, whose window receives this payload. Prestige has a
// window but no case here, so it opens with an empty payload.
Payload ContextForBuying(GameModeCurrencyID role) {
    switch (role) {
        case GameModeCurrencyID::Rare: return IAPShopWindowContext{IAPShopTabType::Diamonds};
        case GameModeCurrencyID::Special: return BlackMarketWindowContext{.GameMode = GameMode::Current()};
        default: return {};
    }
}

}  // namespace

REGISTER_TYPE(CurrencyOverlayItem);
REGISTER_TYPE(WindowPrimaryCurrencyItem);

void ReactingCounter::DescribeCounter(Fields& f) {
    f.Required("CurrencyController", CurrencyController)("Animator", _animator);
    f("Particles", Particles)("ParticleNumPerEmission", ParticleNumPerEmission);
}

// A difference of 50 sets "Flash", emits the particles and answers true; one of -50 sets "Spent"
// and answers false. Without an animator nothing happens at all, not even particles, and the
// answer is false. Missing particles do not change the answer.
bool ReactingCounter::React(CurrencyID currency, double difference) {
    if (currency != CurrencyController->CurrentCurrencyID() || difference == 0 || !_animator) return false;
    const bool isGain = difference > 0;
    _animator->SetTrigger(isGain ? "Flash" : "Spent");
    if (isGain && Particles) Particles->Emit(ParticleNumPerEmission);
    return isGain;
}

void CurrencyOverlayItem::Describe(Fields& f) {
    DescribeCounter(f);
    f("HaloTemplate", HaloTemplate)("HalosParent", HalosParent);
    f.Required("Button", Button)("ShowIfClickable", ShowIfClickable)("Clickable", _clickable);
}

// Takes the centre of the icon's rectangle, not the position of its transform, which lies at the
// pivot and may be off centre. Empty if the counter has no image.
std::optional<Vec3> CurrencyOverlayItem::IconCentre() const {
    if (!CurrencyController->CurrencyImage) return std::nullopt;
    const Transform& icon = CurrencyController->CurrencyImage->GetTransform();
    return icon.TransformPoint(Vec3(icon.LocalRect().Center(), 0));
}

void CurrencyOverlayItem::SetClickable(bool clickable) {
    _clickable = clickable;
    RefreshClickability();
}

void CurrencyOverlayItem::OnEnable() {
    Currency::Instance()->SignalOnCurrencyDisplayValueChange.Add(this, &CurrencyOverlayItem::OnDisplayValueChanged);
    CurrencyController->SignalOnCurrencyIDChanged.Add(this, &CurrencyOverlayItem::RefreshClickability);
    Button->OnClick.Add(this, &CurrencyOverlayItem::OnClick);
    // Describe fills _clickable without going through SetClickable, so the button and its
    // decorations are brought into line here.
    RefreshClickability();
}

void CurrencyOverlayItem::OnDisable() {
    // The wallet may be gone before the item is switched off, so it is tested here, though
    // OnEnable takes it for granted.
    if (const Ref<Currency> wallet = Currency::Instance()) wallet->SignalOnCurrencyDisplayValueChange.RemoveAll(this);
    Button->OnClick.RemoveAll(this);
}

void CurrencyOverlayItem::OnDisplayValueChanged(CurrencyID currency, double, double difference) {
    // React stands first so that the counter still flashes when there is no halo template or no
    // pools.
    if (React(currency, difference) && HaloTemplate && Pools::Instance()) SpawnHalo();
}

void CurrencyOverlayItem::SpawnHalo() {
    Pool& pool = Pools::CoinHaloPool();
    const Ref<SceneObject> halo = pool.Spawn(HaloTemplate, HalosParent);
    // A halo from the pool may still have the place of its last use, so it is put back at the
    // middle of its parent.
    halo->GetTransform().SetLocalPosition(Vec3(0));
    pool.DespawnAfter(*halo, HaloSeconds);
}

// True when the item is allowed to be clickable, the window manager exists and it knows a window
// for the current role. The role is read anew at each call, which is why a change of currency must
// be followed by RefreshClickability.
bool CurrencyOverlayItem::LeadsToWindow() const {
    const Ref<WindowManager> windows = TavrinGame::WindowMgr();
    return _clickable && windows && windows->GetWindowDefinitionFromID(WindowThatSells(Role()));
}

void CurrencyOverlayItem::RefreshClickability() {
    const bool leadsToWindow = LeadsToWindow();
    Button->SetEnabled(leadsToWindow);
    SetActive(ShowIfClickable, leadsToWindow);
}

void CurrencyOverlayItem::OnClick() {
    // The bar lies over the splash of a change of mode, during which there is no mode for a window to show.
    if (!GameMode::IsHostReady()) return;
    WindowManager& windows = *TavrinGame::WindowMgr();
    const std::string_view window = WindowThatSells(Role());
    // A window that is already open is left as it is, so repeated taps do not stack copies of it.
    // The manager is used untested above because the button is enabled only after LeadsToWindow
    // has found one.
    if (!windows.IsWindowOpened(window)) windows.OpenWindowOnRoot(window, ContextForBuying(Role()));
}

void WindowPrimaryCurrencyItem::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    DescribeCounter(f);
}

void WindowPrimaryCurrencyItem::OnShow() {
    Currency& wallet = *Currency::Instance();
    // Without a current mode the counter keeps the currency it had. It is subscribed below all the
    // same, and React compares each change with whatever currency the counter holds at that
    // moment.
    if (const Ref<GameMode> mode = GameMode::Current()) {
        CurrencyController->SetCurrency(mode->PrimaryCurrency(), wallet.GetCurrency(mode->PrimaryCurrency()));
    }
    wallet.SignalOnCurrencyDisplayValueChange.Add(
        this, [this](CurrencyID currency, double, double difference) { React(currency, difference); });
}

void WindowPrimaryCurrencyItem::OnHide() {
    if (const Ref<Currency> wallet = Currency::Instance()) wallet->SignalOnCurrencyDisplayValueChange.RemoveAll(this);
}

}  // namespace game

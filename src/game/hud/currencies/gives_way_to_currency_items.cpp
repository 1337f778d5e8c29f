/*
 * Polls the bar at each update and fades a canvas group to match. The fade out starts at once,
 * while the return waits until no item has been shown for _returnDelay. _givingWay holds the
 * direction last chosen, so a fade is started once per change and not at every update.
 */
#include "game/hud/currencies/gives_way_to_currency_items.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/hud/currencies/currency_overlay.h"
#include "game/hud/currencies/dynamic_currency_overlay_item.h"
#include "game/hud/windows/window_extensions.h"
#include "game/model/root/tavrin_game.h"

namespace game {

REGISTER_TYPE(GivesWayToCurrencyItems);

void GivesWayToCurrencyItems::Describe(Fields& f) {
    f.Required("Currencies", _currencies);
    f("CanvasGroup", _group)("FadeOutDuration", _fadeOutDuration)("FadeInDuration", _fadeInDuration);
    f("ReturnDelay", _returnDelay);
}

void GivesWayToCurrencyItems::OnEnable() {
    if (!_group) _group = Object().GetOrAddComponent<CanvasGroup>();
    // On enabling, the group takes its final alpha without a fade, so nothing flashes over an item
    // that is already on screen.
    _givingWay = AnyItemShown();
    _itemsGoneSince = -1;
    _fade.Kill();
    _group->Alpha = _givingWay ? 0 : 1;
}

void GivesWayToCurrencyItems::OnDisable() {
    _fade.Kill();
    // No updates come while this is disabled, so the group is made visible again here and not left
    // faded out.
    if (_group) _group->Alpha = 1;
    _givingWay = false;
}

void GivesWayToCurrencyItems::Update() {
    if (AnyItemShown()) {
        _itemsGoneSince = -1;
        if (!_givingWay) GiveWay(true, _fadeOutDuration);
    } else if (_givingWay) {
        // A negative time means that no wait is running. With the default delay, items gone at
        // 10.0 let the group return at 10.6; an item shown at 10.3 clears the time, and the wait
        // starts over when it leaves.
        if (_itemsGoneSince < 0) _itemsGoneSince = Time::Unscaled();
        if (Time::Unscaled() - _itemsGoneSince >= _returnDelay) GiveWay(false, _fadeInDuration);
    }
}

bool GivesWayToCurrencyItems::AnyItemShown() const {
    const auto& windows = TavrinGame::WindowExt();
    const Ref<CurrencyOverlay> bar = windows ? windows->CurrencyOverlay() : nullptr;
    if (!bar) return false;
    // An item switched off keeps its currency, so the one in use may come after it.
    return std::ranges::any_of(bar->CurrencyItems(), [this](const Ref<CurrencyOverlayItem>& each) {
        const auto item = each.As<DynamicCurrencyOverlayItem>();
        return item && item->IsActiveAndEnabled() && std::ranges::count(_currencies, item->Role()) > 0 &&
               item->CurrentState() != DynamicCurrencyOverlayItem::State::Hidden;
    });
}

void GivesWayToCurrencyItems::GiveWay(bool giveWay, float seconds) {
    _givingWay = giveWay;
    // Stops a fade still under way, or two would pull the alpha in opposite directions.
    _fade.Kill();
    _fade = TweenFade(*_group, giveWay ? 0 : 1, seconds);
}

}  // namespace game

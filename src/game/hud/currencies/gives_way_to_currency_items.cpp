#include "game/hud/currencies/gives_way_to_currency_items.h"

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
}

void GivesWayToCurrencyItems::OnEnable() {
    if (!_group) _group = Object().GetOrAddComponent<CanvasGroup>();
    _givingWay = AnyItemShown();
    _fade.Kill();
    _group->Alpha = _givingWay ? 0 : 1;
}

void GivesWayToCurrencyItems::OnDisable() {
    _fade.Kill();
    if (_group) _group->Alpha = 1;
    _givingWay = false;
}

void GivesWayToCurrencyItems::Update() {
    if (const bool shown = AnyItemShown(); shown != _givingWay)
        GiveWay(shown, shown ? _fadeOutDuration : _fadeInDuration);
}

bool GivesWayToCurrencyItems::AnyItemShown() const {
    const auto& windows = TavrinGame::WindowExt();
    const Ref<CurrencyOverlay> bar = windows ? windows->CurrencyOverlay() : nullptr;
    if (!bar) return false;
    for (const GameModeCurrencyID currency : _currencies) {
        const auto item = bar->GetCurrencyOverlayItemByCurrencyID(currency, false).As<DynamicCurrencyOverlayItem>();
        if (item && item->IsActiveAndEnabled() && item->CurrentState() != DynamicCurrencyOverlayItem::State::Hidden)
            return true;
    }
    return false;
}

void GivesWayToCurrencyItems::GiveWay(bool giveWay, float seconds) {
    _givingWay = giveWay;
    _fade.Kill();
    _fade = TweenFade(*_group, giveWay ? 0 : 1, seconds);
}

}  // namespace game

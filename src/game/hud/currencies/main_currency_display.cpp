/*
 * Colours the main counter from the skin of the current mode and keeps track of which display is
 * the active one. Showing the display and each change of mode lead to TakeOver, which applies the
 * skin, claims the shared instance and announces it.
 */
#include "game/hud/currencies/main_currency_display.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/model/displays/currency_display.h"
#include "game/model/modes/game_mode.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(MainCurrencyDisplay);

void MainCurrencyDisplay::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f("Background", Background)("Glow1", Glow1)("Glow2", Glow2)("Flash", Flash);
    f("MainCurrencyText", MainCurrencyText)("CurrencyPerSecondText", CurrencyPerSecondText);
    f.Required("CurrencyDisplay", CurrencyDisplay);
}

void MainCurrencyDisplay::ApplyGameMode(const Ref<GameMode>& mode) {
    // Without a mode or a skin the display keeps the colours it has.
    if (mode && mode->GameModeSkin()) ApplySkin(mode->GameModeSkin()->MainCurrencySkin);
}

void MainCurrencyDisplay::ApplySkin(const MainCurrencySkin& skin) {
    const auto tint = [](const Ref<Graphic>& graphic, Color color) {
        // The graphics are optional fields, so a layout may leave out any of them.
        if (graphic) graphic->SetColor(color);
    };
    tint(Background, skin.BackgroundColor);
    tint(MainCurrencyText, skin.MainCurrencyColor);
    tint(CurrencyPerSecondText, skin.CurrencyPerSecondColor);
    tint(Glow1, skin.GlowColor);
    tint(Glow2, skin.GlowColor);
    tint(Flash, skin.FlashColor);
    for (const Ref<Text>& text : {MainCurrencyText, CurrencyPerSecondText}) {
        if (text) text->SetStyle(skin.CurrencyFontMaterial);
    }
}

void MainCurrencyDisplay::OnShow() {
    TakeOver();
    GameMode::OnGameModeChanged.Add(this, &MainCurrencyDisplay::TakeOver);
}

void MainCurrencyDisplay::OnHide() {
    GameMode::OnGameModeChanged.RemoveAll(this);
    // Another display may have taken over since; then hiding this one must neither clear that
    // instance nor send the signal.
    if (_activeInstance != this) return;
    _activeInstance.Reset();
    SignalActiveInstanceChanged.Dispatch();
}

// The skin is applied before the signal, so listeners find the display in its new colours. The
// signal goes out at every change of mode, even if this display was already the active one.
void MainCurrencyDisplay::TakeOver() {
    ApplyGameMode(GameMode::Current());
    _activeInstance = this;
    SignalActiveInstanceChanged.Dispatch();
}

}  // namespace game

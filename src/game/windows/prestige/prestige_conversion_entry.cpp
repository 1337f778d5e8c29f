/*
 * Fills one line of the prestige list from a level and an amount of units. Initialize stores the
 * mode whose skin supplies name and sprite, then passes on to UpdateEntry, which can be called
 * again with new figures.
 */
#include "game/windows/prestige/prestige_conversion_entry.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/model/displays/currency_display.h"
#include "game/model/modes/game_mode.h"
#include "game/progression/prestige/prestige_system_manager.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(PrestigeResetConversionEntryDisplay);

void PrestigeResetConversionEntryDisplay::Describe(Fields& f) {
    ParentViewBehaviour::Describe(f);
    f.Required("UnitImage", _unitImage).Required("UnitLevelDisplay", _unitLevelDisplay);
    f.Required("UnitNameDisplay", _unitNameDisplay).Required("UnitAmountDisplay", _unitAmountDisplay);
    f.Required("UnitConversionRateDisplay", _unitConversionRateDisplay);
}

void PrestigeResetConversionEntryDisplay::Initialize(const Ref<GameMode>& mode,
                                                     const RestartPrestigeRewardUnitAmountTuple& tuple,
                                                     bool anonymous) {
    // Stored first, because UpdateEntry returns at once without a mode.
    _gameMode = mode;
    UpdateEntry(tuple, anonymous);
}

void PrestigeResetConversionEntryDisplay::UpdateEntry(const RestartPrestigeRewardUnitAmountTuple& tuple,
                                                      bool anonymous) {
    if (!_gameMode) return;
    const auto unit = _gameMode->GameModeSkin()->GetUnitSkinByLevel(tuple.UnitLevel);
    _unitNameDisplay->SetText(anonymous ? "???" : unit->DisplayName.Translate());
    _unitImage->SetSprite(unit->SpriteFront());
    // Black at full opacity keeps the sprite's outline and hides its detail; the white tint
    // restores the normal colours on a line that was anonymous before. Level, amount and worth are
    // shown either way.
    _unitImage->SetColor(anonymous ? Color(0, 0, 0, 1) : Color(1, 1, 1, 1));
    _unitLevelDisplay->SetText(std::to_string(tuple.UnitLevel));
    _unitAmountDisplay->SetText(fmt::format("{}x", tuple.Amount));

    // The worth is that of the whole tuple, not of a single unit, so it belongs with the amount
    // shown above.
    const double worth = AGame::Service<PrestigeSystemManager>()->GetPrestigeCurrencyWorthOfUnitTuple(tuple);
    _unitConversionRateDisplay->SetCurrency(CurrencyID::TownTools, worth);
}

}  // namespace game

/*
 * Draws a unit's sprite and level from the linked game mode. The displays that follow the run
 * register for the discovery event while a mode is linked, and each event leads through Refresh to
 * the virtual ShowFor, where a subclass decides which level is drawn, if any.
 */
#include "game/hud/displays/unit_display.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(UnitDisplay);
REGISTER_TYPE(LastDiscoveredUnitDisplay);
REGISTER_TYPE(OffsetUnitDisplay);

void UnitDisplay::Describe(Fields& f) {
    AAutoGameModeBehaviour::Describe(f);
    f("UnitImage", UnitImage)("LevelNumber", LevelNumber)("LevelPrefix", LevelPrefix);
}

// Image and text are each optional, so content can show just one of them.
void UnitDisplay::DisplayUnit(int level) {
    if (UnitImage) UnitImage->SetSprite(GetGameMode()->GameModeSkin()->GetUnitSkinByLevel(level)->SpriteFront());
    if (LevelNumber) LevelNumber->SetText(LevelPrefix + std::to_string(level));
}

void LastDiscoveredUnitDisplay::OnGameModeLinked() {
    TavrinGame::EventAggregator()->Register<EventNewUnitLevelDiscovered>(this, &LastDiscoveredUnitDisplay::Refresh);
    // The event tells only of later discoveries, so the present level is drawn here.
    Refresh();
}

void LastDiscoveredUnitDisplay::OnGameModeWillUnlink() {
    // The aggregator may already be gone when the mode unlinks.
    if (const auto events = TavrinGame::EventAggregator()) {
        events->Unregister<EventNewUnitLevelDiscovered>(this, &LastDiscoveredUnitDisplay::Refresh);
    }
}

void LastDiscoveredUnitDisplay::Refresh() {
    ShowFor(GetGameMode()->Economy()->CurrentLastUnitLevelDiscovered());
}

void OffsetUnitDisplay::Describe(Fields& f) {
    LastDiscoveredUnitDisplay::Describe(f);
    f("LevelOffset", LevelOffset);
}

void OffsetUnitDisplay::ShowFor(int lastDiscovered) {
    const int level = lastDiscovered + LevelOffset;
    // With an offset of 1 and a maximum of 50, discovering 48 shows 49; discovering 49 would give
    // 50, so 49 stays.
    if (level < GetGameMode()->Economy()->GetMaxUnitLevel()) DisplayUnit(level);
}

}  // namespace game

#pragma once

#include "game/board/cells/slot_controller.h"
#include "game/board/items/slot_content_manager.h"
#include "game/board/items/slot_unit_controller.h"
#include "game/board/track/earning_area.h"
#include "support/game_test.h"

namespace test {

// The whole game, with short cuts for putting units on the track.
class TrackTest : public GameTest {
protected:
    static ABaseEarningArea& Area() { return *ABaseEarningArea::Current(); }
    // Of the current mode.
    static double Money() { return Wallet().GetCurrency(GameMode::Current()->PrimaryCurrency()); }

    static Ref<SlotUnitController> AddUnit(int level) {
        return GameMode::Current()->SlotContentManager()->AddUnit(level)->ContentAs<SlotUnitController>();
    }

    // A new unit, sent out whether or not the track has room.
    static Ref<SlotUnitController> SendUnit(int level) {
        const Ref<SlotUnitController> unit = AddUnit(level);
        unit->SetIsEarning(true);
        return unit;
    }

    // A second mode like the cars', but with that template for its track.
    std::shared_ptr<GameModeDefinition> ModeWithArea(const std::string& area) {
        Define("area_skin", fmt::format("{{base: modes/cars/skin, EarningAreaTemplate: /{}}}", area));
        Define("area_mode", "{base: modes/cars/mode, PrimaryCurrency: EventCoins, GameModeSkin: area_skin}");
        return Assets::Load<GameModeDefinition>("area_mode");
    }

    // Gathers what each lap of the current area pays from now on.
    std::shared_ptr<std::vector<double>> CollectLaps() {
        const auto laps = std::make_shared<std::vector<double>>();
        Area().OnFinishReached.Add(this, [laps](double amount) { laps->push_back(amount); });
        return laps;
    }
};

}  // namespace test

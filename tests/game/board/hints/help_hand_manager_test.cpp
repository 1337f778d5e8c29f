/*
 * Makes a prestige available along with a fortune in coins, then checks that the hand points at
 * the prestige slot.
 */
#include "game/board/hints/help_hand_manager.h"

#include "game/board/cells/prestige_progress_slot.h"
#include "game/board/hints/hand_controller.h"
#include "game/model/events/game_events.h"
#include "game/progression/prestige/prestige_system_manager.h"
#include "support/game_test.h"

namespace test {
namespace {

using HelpHandManagerTest = GameTest;

TEST_F(HelpHandManagerTest, APrestigeThatIsReadyComesBeforeAnyOtherHint) {
    const int level = AGame::Service<PrestigeSystemManager>()->GetRequiredPrestigeLevel();
    CurrentEconomy().SetCurrentLastUnitLevelDiscovered(level);
    TavrinGame::Trigger(EventNewUnitLevelDiscovered{.UnitLevel = level, .GameMode = GameMode::Main()});
    // So many coins put purchases within reach too, which gives the prestige hint something to
    // compete with.
    Wallet().SetCoins(1e30);
    RunSeconds(4);

    const auto gesture = GameMode::Current()->HelpHandManager()->HelpHand()->CurrentGesture();
    ASSERT_TRUE(gesture);
    const Vec3 slot = Scenes::FindComponent<PrestigeProgressSlot>()->GetTransform().Position();
    // The gesture starts at the slot's world position, give or take rounding.
    EXPECT_LT(glm::distance(gesture->From, slot), 0.01f);
}

}  // namespace
}  // namespace test

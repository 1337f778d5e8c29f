#include "game/progression/quests/quests_manager.h"
#include "support/model_test.h"

namespace test {
namespace {

// The main mode with nothing but a quest board, and no advert service in the game.
class QuestBoardAloneTest : public ModelTest {};

TEST_F(QuestBoardAloneTest, TheBoardGetsReadyWithoutAnAdvertService) {
    RestartWithRemote(R"({"quests_unlock_unit_level": 1})");
    const Ref<SceneObject> screen = Make(R"(
        components: {GameMode: {Definition: modes/cars/mode, QuestsManager: Quests}}
        children:
          Quests:
            components:
              TimerController: {}
              QuestsManager: {RefillTimer: ., QuestDefinitions: [quests/kinds/merge, quests/kinds/videos]})");
    StartMode(screen->GetComponent<GameMode>());
    const Ref<QuestsManager> board = GameMode::Current()->QuestsManager();
    ASSERT_TRUE(board->IsReady());
    EXPECT_EQ(board->ActiveQuests().size(), 2u);
}

}  // namespace
}  // namespace test

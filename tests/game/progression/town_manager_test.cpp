/*
 * Tests how the town manager accepts a remotely defined world, merges it into the saved one and
 * counts progress in it. StartWithWorld restarts the game with a definition and then prepares the
 * world save, so calling it twice in a test plays an update of the definition over existing
 * progress. Results are read from the save through World() or from collected game events.
 */
#include "game/progression/towns/town_manager.h"
#include "game/model/events/game_events.h"
#include "support/model_test.h"

namespace test {
namespace {

using testing::ElementsAre;

class TownManagerTest : public ModelTest {
protected:
    // A town that lists no rewards gets ten that pay nothing.
    void StartWithWorld(const std::string& json) {
        Value world = Value::ParseJson(json);
        for (Value& town : world.Find("Towns")->AsList()) {
            // Entries that are not maps, such as null, pass through untouched, so the refusal test
            // can still send them.
            if (town.IsMap() && !town.Find("ProgressRewards")) town.Set("ProgressRewards", Value::List(10));
        }
        RestartWithRemote(R"({"town_enabled": "yes", "town_world_definition": )" + world.ToJson() + "}");
        Towns().PrepareWorldSave();
    }

    static TownManager& Towns() { return *AGame::Service<TownManager>(); }
    static TownWorldStateSaveData& World() { return *GlobalData::TownState()->GetTownWorld(); }
};

TEST_F(TownManagerTest, IsOffUntilTheRemoteSwitchArrives) {
    // An absent switch and values that are no clear yes both count as off.
    for (const char* remote : {"{}", R"({"town_enabled": "maybe"})", R"({"town_enabled": "2"})"}) {
        RestartWithRemote(remote);
        EXPECT_FALSE(TownManager::IsTownEnabled()) << remote;
    }
    StartWithWorld(R"({"Towns": [{"ID": 0}]})");
    // The switch was on before this restart, yet it must read as off until start-up has finished
    // and the remote values are there.
    RestartUnloaded();
    EXPECT_FALSE(TownManager::IsTownEnabled());
    FinishStartUp();
    EXPECT_TRUE(TownManager::IsTownEnabled());
}

TEST_F(TownManagerTest, AnUpdatedDefinitionOnlyEverOpensLocks) {
    StartWithWorld(R"({"Towns": [{"ID": 0, "PreunlockedLocks": [true, false, false, false]}, {"ID": 1}, {"ID": 3}]})");
    // Three towns are listed, so ids 0, 1 and 2 are tried. Ids 0 and 1 exist, and the town with id
    // 3 is not reached.
    EXPECT_EQ(World().GetAllTownsSaveData().size(), 2u) << "ids are tried from 0 up to the number of towns";
    World().GetTownStateSaveData(0)->UnlockLock(1);

    StartWithWorld(R"({"Towns": [{"ID": 0, "PreunlockedLocks": [false, false, true]}]})");
    // Open locks are merged: the save holds true, true, false, false and the update false, false,
    // true. An update cannot close a lock, and its missing fourth entry leaves that one as it was.
    EXPECT_THAT(World().GetTownStateSaveData(0)->Locks, ElementsAre(true, true, true, false));
    EXPECT_TRUE(World().GetTownStateSaveData(0)->IsLocked());
}

TEST_F(TownManagerTest, ARemoteWorldWithNullsOrShortArraysIsRefusedAndTheAssetKept) {
    const std::string level = R"({"RequiredToolsAmount": 5})";
    // Each case pairs a list of towns with whether the world is accepted. The last differs from
    // the first only in its building ID, 1 instead of 0, and that is enough to refuse it.
    const std::pair<std::string, bool> cases[] = {
        {R"({"BuildingsDefinitions": [{"ID": 0, "Levels": [)" + level + "]}]}", true},
        {"", false},
        {"{}, null", false},
        {R"({"ProgressRewards": [{"ID": 2, "Value": 5}]})", false},
        {R"({"BuildingsDefinitions": [null]})", false},
        {R"({"BuildingsDefinitions": [{"ID": 0, "Levels": null}]})", false},
        {R"({"BuildingsDefinitions": [{"ID": 0, "Levels": [null]}]})", false},
        {R"({"BuildingsDefinitions": [{"ID": 1, "Levels": [)" + level + "]}]}", false},
    };
    for (const auto& [towns, isTaken] : cases) {
        StartWithWorld(R"({"ToolsPrice": 12345, "OnStartAllowedUpgradeBtns": [false], "Towns": [)" + towns + "]}");
        // The unusual price marks the remote world. When it is absent the fallback is in use,
        // which must still define towns.
        EXPECT_EQ(Towns().TownWorldDefinition()->ToolsPrice == 12345, isTaken) << towns;
        EXPECT_GT(Towns().TownWorldDefinition()->GetAmountOfDefinedTowns(), 0) << towns;
    }
}

TEST_F(TownManagerTest, ParcelsAreCreatedOnceCountedAndRevealedInTurn) {
    StartWithWorld(R"({"OnStartAllowedUpgradeBtns": [true, true, true, false], "Towns": [{"ID": 0}]})");
    EXPECT_FALSE(World().AllTownsHaveAllBuildingsMaxedOut());
    // Three of the four parcels are finished, and their levels add up to 0 + 1 + 1 + 4 = 6
    // upgrades.
    for (const auto& [id, level] : {std::pair{0, 0}, {1, 1}, {2, 1}, {3, 4}}) {
        Towns().GetOrCreateParcelSaveData(id)->CurrentLevel = level;
        if (level > 0) Towns().GetOrCreateParcelSaveData(id)->ParcelState = TownParcelState::FINISHED;
    }
    Restart();
    EXPECT_EQ(Towns().GetAmountOfConstructedBuildings(), 3);
    EXPECT_EQ(Towns().GetNumTotalUpgradesDone(), 6);

    const auto reveals = Collect<EventOnNextUpgBtnShowingAllowed>();
    // Index 3 starts out as false and the reveals go down from index 2. The fourth call finds
    // nothing left and raises no event.
    for (int i = 0; i < 4; ++i) World().GetTownStateSaveData(0)->AllowNextUpgBtnShowing();
    std::vector<int> revealed;
    for (const auto& reveal : *reveals) revealed.push_back(reveal.NewlyAllowedIndex);
    EXPECT_THAT(revealed, ElementsAre(2, 1, 0));
}

TEST_F(TownManagerTest, EveryPointFromTheTenthOnIsALevelUp) {
    StartWithWorld(R"({"Towns": [{"ID": 0}]})");
    const auto changes = Collect<EventOnTownStatusPointsChanged>();
    for (int i = 0; i < 11; ++i) World().AddStatusPoints(0, 1);
    // The world has no town 5, so this call raises no event: twelve calls, eleven changes.
    World().AddStatusPoints(5, 1);

    ASSERT_EQ(changes->size(), 11u);
    for (const auto& change : *changes) EXPECT_EQ(change.LevelUp, change.NewStatusPointsAmount >= 10);
    Restart();
    // The points numbered 10 and 11 each raised the level, from 1 to 3.
    EXPECT_EQ(World().GetStatusLevel(0), 3);
    EXPECT_EQ(World().GetStatusPoints(0), 11);
}

}  // namespace
}  // namespace test

/*
 * Follows the promo code chest from its timer to its reward: when the next one is due, what has to
 * happen before it appears on the board, and what a claim pays. The helpers move one condition at
 * a time (level, room, merge, clock), and the tests then read from the cells where a chest stands.
 * That order matters, because a chest that is due only comes to the board on a merge that finds a
 * free cell. The last group restarts the game with remote values and checks which of them are
 * accepted.
 */
#include "engine/platform/files.h"
#include "framework/core/timers/timer_manager.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/cells/slot_interaction_manager.h"
#include "game/board/cells/slot_manager.h"
#include "game/board/items/slot_content_manager.h"
#include "game/board/items/window_boxes.h"
#include "game/progression/promo_code/code_chest_manager.h"
#include "game/windows/promo_code/promo_code_offer_window_controller.h"
#include "support/game_test.h"

namespace test {
namespace {

using ::testing::ElementsAre;

TEST(CodeChestHoursTest, TheTimerRunsToTheNextListedHourOrToTheFirstOneTomorrow) {
    struct Case {
        std::vector<int> Hours;
        int Hour;
        int Minute;
        double Expected;
    };
    const auto at = [](int hour, int minute) { return DateTime::FromCivil(2027, 1, 4, hour, minute); };
    // The next hour must lie after the present one: at 8:00 sharp the wait is for 14:00, 6 hours.
    // After the last hour it runs into tomorrow, so 18:30 to 8:00 is 5.5 + 8 = 13.5 hours. The
    // list need not be sorted: from {14, 8} at 10:00 the answer is 14:00.
    for (const auto& [hours, hour, minute, expected] :
         {Case{{8, 14, 18}, 7, 30, 0.5}, Case{{8, 14, 18}, 8, 0, 6}, Case{{8, 14, 18}, 18, 30, 13.5},
          Case{{14, 8}, 10, 0, 4}, Case{{0}, 23, 0, 1}}) {
        EXPECT_DOUBLE_EQ(CodeChestManager::SecondsToNextHour(hours, at(hour, minute)), expected * 3600)
            << hour << ":" << minute;
    }
}

class CodeChestTest : public GameTest {
protected:
    static CodeChestManager& Chests() { return *AGame::Service<CodeChestManager>(); }
    static const std::vector<Ref<SlotController>>& Cells() { return GameMode::Current()->SlotManager()->Slots(); }
    // Gives the indexes of the cells that hold a chest, in ascending order, so that one comparison
    // checks both how many there are and where they stand.
    static std::vector<int> ChestCells() {
        std::vector<int> found;
        for (int i = 0; i < std::ssize(Cells()); ++i) {
            const SlotController& cell = *Cells()[static_cast<std::size_t>(i)];
            if (cell.IsOccupied() && cell.ContentAs<PromoCodeBoxController>()) found.push_back(i);
        }
        return found;
    }
    static void Unlock() { CurrentEconomy().SetLifetimeLastUnitLevelDiscovered(8); }
    void Merge() {
        // Only the signal is sent and no units are merged, so the board keeps the same free cells.
        // The half second gives the chest time to arrive.
        GameMode::Current()->SlotInteractionManager()->SignalOnMergeUnits.Dispatch(2);
        RunSeconds(0.5);
    }
    void FillBoard() {
        // The loop has no body because AddUnit does the work and returns false once nothing more
        // fits.
        while (GameMode::Current()->SlotContentManager()->AddUnit(1)) {
        }
        RunSeconds(1);
    }
    // Makes room without a merge, so that a test can tell the two conditions apart.
    void FreeCell(int index) {
        GameMode::Current()->SlotContentManager()->RemoveContentFromSlot(*Cells()[static_cast<std::size_t>(index)]);
        RunSeconds(0.5);
    }
    void WaitForNextRefresh() {
        const Ref<ITimerManager> timers = TimerManager::Active();
        const TimerInfo timer = timers->GetTimerInfo("promo_code_chest");
        // A missing timer ends this helper before it is dereferenced below, but the test that
        // called it goes on.
        ASSERT_TRUE(timer && !timer->IsExpired) << "the chest's timer runs";
        // One second past the end, so that the timer has surely run out when the game runs on.
        _clock.Advance(timers->GetTimerExpirationDuration(*timer) + 1);
        RunSeconds(1);
    }
};

TEST_F(CodeChestTest, AChestWaitsForItsLevelAndForRoomAndThereIsNeverMoreThanOne) {
    RunSeconds(1);
    EXPECT_THAT(ChestCells(), ElementsAre()) << "before the eighth unit";
    Unlock();
    Merge();
    EXPECT_THAT(ChestCells(), ElementsAre(0)) << "the first merge after it brings the chest to the first free cell";

    // The timer runs out while the first chest is still unclaimed, and no second one may join it.
    WaitForNextRefresh();
    EXPECT_THAT(ChestCells(), ElementsAre(0));

    const double diamonds = Wallet().Diamonds();
    Chests().ClaimCode();
    // The second claim finds no chest any more and must pay nothing, so the total stays at 5
    // diamonds.
    Chests().ClaimCode();
    RunSeconds(1);
    EXPECT_EQ(Wallet().Diamonds() - diamonds, 5);
    EXPECT_THAT(ChestCells(), ElementsAre());

    FillBoard();
    WaitForNextRefresh();
    EXPECT_THAT(ChestCells(), ElementsAre()) << "a full board";
    // Room alone is not enough: the waiting chest stays away until the merge, and then takes cell
    // 2, the only free one.
    FreeCell(2);
    EXPECT_THAT(ChestCells(), ElementsAre());
    Merge();
    EXPECT_THAT(ChestCells(), ElementsAre(2));

    GameMode::Current()->SlotContentManager()->ClearAllSlots();
    RunSeconds(1);
    EXPECT_THAT(ChestCells(), ElementsAre(2)) << "a prestige keeps it";
}

TEST_F(CodeChestTest, AChestThatWaitsForRoomStillComesAfterAChangeOfMode) {
    // The board is filled before the unlock, so that the chest becomes due when there is no cell
    // for it.
    FillBoard();
    Unlock();
    Merge();
    EXPECT_THAT(ChestCells(), ElementsAre()) << "it waits for room";

    ChangeMode(OtherMode());
    RunSeconds(1);
    EXPECT_THAT(ChestCells(), ElementsAre()) << "chests belong to the main mode";
    ChangeMode(GameMode::Main());
    RunSeconds(1);
    FreeCell(1);
    Merge();
    EXPECT_THAT(ChestCells(), ElementsAre(1));
}

class CodeChestRemoteTest : public CodeChestTest {
protected:
    void RestartWithRemote(const std::string& json) {
        // The file has to be written before the restart, as the new run is the one that takes its
        // values from it.
        _options.Remote = SaveDirectory() / "remote.json";
        ReplaceFile(_options.Remote, json);
        Restart();
    }
};

TEST_F(CodeChestRemoteTest, RemoteValuesThatDoNotReadKeepTheDefaults) {
    // An empty list, an hour that no day has and a text that is no list at all: each leaves the
    // three default hours in place. The list is itself a text inside the JSON, hence the inner
    // quotes.
    for (const std::string hours : {"[]", "[25]", "oops"}) {
        RestartWithRemote(R"({"promo_refresh_times": ")" + hours + R"("})");
        EXPECT_THAT(Chests().RefreshHours(), ElementsAre(8, 14, 18)) << hours;
    }
    RestartWithRemote(R"({"promo_refresh_times": "[9, 21]"})");
    EXPECT_THAT(Chests().RefreshHours(), ElementsAre(9, 21));

    using enum GetCodeButtonType;
    // Lower case "link" shows that case does not count, and "2" that the number of a type is read
    // too. An unknown name falls back to Video.
    for (const auto& [text, type] :
         {std::pair{"vIdEo", Video}, {"Both", Both}, {"2", Both}, {"link", Link}, {"Instagram", Video}}) {
        RestartWithRemote(fmt::format(R"({{"promo_code_button_type": "{}"}})", text));
        EXPECT_EQ(PromoCodeOfferWindowController::ActiveGetCodeButtonType(), type) << text;
    }
}

}  // namespace
}  // namespace test

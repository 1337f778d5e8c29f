/*
 * Plays the game while saving goes wrong and checks what is kept and what the player is told. The
 * first test reads a report of many faulted sessions. The others drive one game, cause the trouble
 * by a start option or in the save folder, and poll until the expected words appear.
 */
#include "faults/fault_sessions.h"
#include "support/played_game.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A few of the faults that tavrin-faults strikes at every operation in turn.
TEST(FaultSessions, AKillOrAFailureAtAFileOperationLeavesAStateThatTheGameWasIn) {
    const content::ScratchDirectory directory;
    const faults::FaultSessionReport report = faults::RunFaultSessions({.Directory = directory.Path(), .Runs = 10});
    // An empty list of failures would prove little if hardly any operation or run had taken place,
    // so the counts are checked too.
    EXPECT_GT(report.Operations, 100);
    EXPECT_EQ(report.Runs, 10);
    EXPECT_LE(report.KillsThatDidNotCome, 1);
    EXPECT_THAT(report.Failures, IsEmpty());
}

class SaveTroublePlay : public PlayedGame {
protected:
    std::string Notice() { return TextOf("SaveNotice/Plate/Label"); }
};

TEST_F(SaveTroublePlay, WhileSavesFailTheGameSaysSoAndWhenTheyWorkAgain) {
    Start();
    Quit();
    // From the first write on, thirty operations in the save folder fail: each attempt meets one of them.
    Start({"--fault", "1:enospc:before:30"});
    Buy(2);
    WaitFor([&](const Value&) { return Notice() == "Progress isn't saved yet. Still trying…"; }, "the notice");
    WaitFor([&](const Value&) { return Notice() == "Progress saved"; }, "saving to work again");
    Wait(5);
    EXPECT_EQ(Notice(), "");
    Kill();
}

TEST_F(SaveTroublePlay, ARecordThatCannotBeReadIsLeftAloneAndSaidSo) {
    // A directory under the record's name cannot be read as a file, and finding it still a
    // directory at the end shows that no save replaced it.
    std::filesystem::create_directory(SaveDirectory() / "curr.dat");
    Start();
    WaitFor([&](const Value&) { return Notice() == "A save can't be read. It's kept as it is."; }, "the notice");
    Buy();
    Wait(2);
    EXPECT_EQ(Notice(), "A save can't be read. It's kept as it is.");
    EXPECT_TRUE(std::filesystem::is_directory(SaveDirectory() / "curr.dat"));
    Kill();
}

TEST_F(SaveTroublePlay, AStartThatCannotSaveSaysSoInAWindow) {
    // Not even root can create files in procfs, so this fails whichever user runs the test.
    Launch({"--save-dir", "/proc/self"});
    WaitFor([](const Value& look) { return look["windows"] == Value::List{"Confirmation"}; }, "the window");
    EXPECT_TRUE(Shows("The save folder can't be written to."));
    Tap("Buttons/Right");
    WaitFor([](const Value& look) { return look["windows"].AsList().empty(); }, "the window to close");
    Kill();
}

}  // namespace
}  // namespace test

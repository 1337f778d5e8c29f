/*
 * Puts the game into a mode made of the gems mine plus a list of reports, then checks when the
 * report window opens, how it types its messages and when it closes. A report starts from the
 * event that the new unit window has closed, which one test reaches by a real merge and another
 * raises by hand. It then waits until no other window is open. The remaining tests check where a
 * report's level comes from, and the typing function by itself, without a game.
 */
#include "engine/render/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/view/windows/window_detail.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/items/slot_content_manager.h"
#include "game/model/events/game_events.h"
#include "game/model/root/tavrin_game.h"
#include "game/windows/soldier_report/soldier_report_window.h"
#include "game/world/skins/game_mode_skin.h"
#include "support/board_test.h"

namespace test {
namespace {

// The gems mine with reports: two for level 2 (only the first counts) and one whose level may come from afar.
class SoldierReportTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // Only this preset has an avatar. The other two leave it out, and the test of a faceless
        // report relies on that for level 5.
        Define("two_messages", R"({type: SoldierReportPreset, Avatar: windows/soldier_report/soldier.svg,
            MessageIcon: windows/soldier_report/radio.svg,
            Messages: [{MessageTerm: {Term: Tanks/Report/FirstMerge}},
                       {MessageTerm: {Term: Tanks/Report/Tower}, MessageIconOverride: windows/art/coins_1.svg}]})");
        Define("second", R"({type: SoldierReportPreset, Messages: [{MessageTerm: {Term: Tanks/Report/Giant}}]})");
        Define("far", R"({type: SoldierReportPreset, Messages: [{MessageTerm: {Term: Tanks/Report/Halfway}}]})");
        // The order counts: the remote values test reads the third entry by its index, 2.
        Define("reporting_skin", R"({base: modes/gems/skin, Reports: [
            {Level: 2, ReportPreset: two_messages}, {Level: 2, ReportPreset: second},
            {Level: 5, ReportPreset: far, OverrideLvlFromRemoteConfig: true, RemoteConfigID: far_report_level}]})");
        Define("reporting", "{base: modes/gems/mode, GameModeSkin: reporting_skin}");
        ChangeMode(Assets::Load<GameModeDefinition>("reporting"));
    }

    // Null while the window is closed, so a test can use it as a yes or no. The helpers below
    // dereference it unchecked and may be called only once a report is known to be open.
    static Ref<SoldierReportWindowController> Report() {
        const auto window = TavrinGame::WindowMgr()->GetOpenedWindow(WindowID::SoldierReport);
        return window ? window->WindowController().As<SoldierReportWindowController>() : nullptr;
    }
    static Ref<SceneObject> Part(std::string_view path) { return Report()->Object().Find(path); }
    static std::string Message() { return Part("Panel/Card/Speech/Message")->GetComponent<Text>()->GetText(); }
    static bool CanGoOn() { return Part("Panel/Card/Continue")->IsActiveSelf(); }
    // Raises the event directly, so a test can ask for a level's report without merging units up
    // to it.
    static void LevelReached(int level) {
        TavrinGame::Trigger(EventNewUnitLevelWindowClosed{.UnitLevel = level, .GameMode = Mode().Definition()});
    }
};

TEST_F(SoldierReportTest, AReportComesAfterTheNewUnitWindowAndTypesEachMessageBeforeItCanGoOn) {
    // With the last discovered level reset and the board cleared, merging two units of level 1
    // makes level 2 a new discovery, which opens the window that the report has to follow.
    CurrentEconomy().ResetCurrentLastUnitLevelDiscovered();
    Mode().SlotContentManager()->ClearAllSlots();
    for (int i = 0; i < 2; ++i) Mode().SlotContentManager()->AddUnit(1);
    Drop(0, Cell(1));
    ASSERT_TRUE(TavrinGame::WindowMgr()->IsWindowOpened(WindowID::NewUnitDiscovered));
    RunFrames(3);
    EXPECT_FALSE(Report()) << "the new unit comes first";
    ASSERT_TRUE(TavrinGame::WindowMgr()->CloseWindowImmediately(WindowID::NewUnitDiscovered));
    RunFrames(3);
    ASSERT_TRUE(Report());

    EXPECT_FALSE(CanGoOn());
    EXPECT_TRUE(Part("Panel/Card/Avatar")->GetComponent<Image>()->IsEnabled());
    // Half a second falls in the middle of the typing, and the further 0.6 below takes it past the
    // end. A change of typing speed must keep the end between these two moments.
    RunSeconds(0.5);
    const std::string half = Message();
    EXPECT_GT(half.size(), 5);
    EXPECT_FALSE(CanGoOn()) << "half typed";
    RunSeconds(0.6);
    EXPECT_EQ(Message(), Term("Tanks/Report/FirstMerge").Translate());
    // Both sides have the same length, so this asks for equality: what was typed halfway is the
    // beginning of the whole message, with no filler in it.
    EXPECT_TRUE(half.starts_with(Message().substr(0, half.size())));
    ASSERT_TRUE(CanGoOn());

    Tap(Part("Panel/Card/Continue"));
    RunSeconds(1.1);
    EXPECT_EQ(Message(), Term("Tanks/Report/Tower").Translate());
    EXPECT_EQ(Part("Panel/Card/Speech/Radio")->GetComponent<Image>()->GetSprite(),
              Assets::Load<Sprite>("windows/art/coins_1.svg"))
        << "the message's own icon";
    Tap(Part("Panel/Card/Continue"));
    RunSeconds(1);
    EXPECT_FALSE(Report()) << "closed after the last; the second entry for level 2 never opens";
    // A few more frames give a wrongly queued second report the time to open.
    RunFrames(3);
    EXPECT_FALSE(Report());
}

TEST_F(SoldierReportTest, AReportWaitsForTheWindowsBeforeIt) {
    TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::RateApp);
    LevelReached(2);
    RunSeconds(1);
    EXPECT_FALSE(Report());
    TavrinGame::WindowMgr()->CloseWindowImmediately(WindowID::RateApp);
    RunFrames(3);
    EXPECT_TRUE(Report());

    // A preset without a face shows none.
    TavrinGame::WindowMgr()->CloseWindowImmediately(WindowID::SoldierReport);
    // The window had to be closed first, since an open one would hold this report back. No remote
    // value is set here, so the third entry answers to its own level, 5.
    LevelReached(5);
    RunFrames(3);
    ASSERT_TRUE(Report());
    EXPECT_FALSE(Part("Panel/Card/Avatar")->GetComponent<Image>()->IsEnabled());
}

TEST_F(SoldierReportTest, AReportsLevelMayComeFromTheRemoteValuesAndKeepsItsOwnWhenTheirsDoesNotRead) {
    // A number is read even from a quoted string, giving 12. A word that is no number, or a
    // missing key, leaves the 5 of the definition.
    for (const auto& [remote, level] :
         {std::pair{R"({"far_report_level": "12"})", 12}, {R"({"far_report_level": "twelve"})", 5}, {"{}", 5}}) {
        RestartWithRemote(remote);
        // The mode is chosen anew after each restart, so that its reports are read with the remote
        // values of this round.
        ChangeMode(Assets::Load<GameModeDefinition>("reporting"));
        RunFrames(3);
        EXPECT_EQ(Mode().GameModeSkin()->Reports.at(2).Level(), level) << remote;
    }
}

TEST(SoldierReportText, TypesCharactersAndWholeTags) {
    using game::ScrambleMode;
    using game::SoldierReportWindowController;
    const auto typed = [](std::string_view text, float progress, bool rich = false,
                          ScrambleMode mode = ScrambleMode::None) {
        return SoldierReportWindowController::TypedText(text, progress, rich, mode, "#");
    };
    // Progress counts characters, not bytes: 0.4 of 5 is 2, and 0.6 of 5 is 3, whose last letter
    // takes two bytes in UTF-8.
    EXPECT_EQ(typed("Grüße", 0.4f), "Gr");
    EXPECT_EQ(typed("Grüße", 0.6f), "Grü");
    EXPECT_EQ(typed("Grüße", 1), "Grüße");
    EXPECT_EQ(typed("Grüße", 0), "");
    // As rich text only g, o and ! count, so 0.34 of 3 types one letter and the tag before it
    // comes whole. As plain text all 10 characters count, and 0.34 of 10 gives the three of the
    // tag.
    EXPECT_EQ(typed("<b>go</b>!", 0.34f, true), "<b>g");
    EXPECT_EQ(typed("<b>go</b>!", 0.34f), "<b>");
    // Scrambling fills the untyped rest, so the length stays 6: three letters typed and three
    // fillers. For numerals only the length is checked, not which digits stand there.
    EXPECT_EQ(typed("abcdef", 0.5f, false, ScrambleMode::Custom), "abc###");
    EXPECT_EQ(typed("abcdef", 0.5f, false, ScrambleMode::Numerals).size(), 6);
}

}  // namespace
}  // namespace test

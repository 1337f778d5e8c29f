/*
 * Drives the profile window and the windows opened from it: switches, name and avatar, languages,
 * credits and guide. Changes are checked on the live settings and the shown texts, then again
 * after a restart, which tells a saved value from one merely held in memory. SetUp leaves the
 * profile open and the tests rely on that, so RestartIntoProfile opens it again.
 */
#include "support/played_game.h"

namespace test {
namespace {

class ProfileTest : public PlayedGame {
protected:
    void SetUp() override {
        SetRemoteWithoutBoxes();
        Start();
        Tap("ProfileButton");
        Wait(0.6);
    }

    void RestartIntoProfile() {
        Restart();
        Tap("ProfileButton");
        Wait(0.6);
    }

    Value Setting(const std::string& name) { return Look()["settings"][name]; }
    std::string PlayerName() { return TextOf("Player/Name/Label"); }

    void Type(const std::string& text) {
        Tap("NameInput");
        Do("type " + text);
    }

    void Close(std::string_view window) {
        Tap(fmt::format("{}/Panel/CloseButton", window));
        Wait(0.4);
    }

    void ExpectAllTextsToFit() {
        Wait(1);
        const Value texts = Look()["texts"];
        for (const Value& text : texts.AsList()) EXPECT_EQ(text["fits"], Value(true)) << text["text"].AsText();
    }
};

TEST_F(ProfileTest, TheSwitchesActAtOnceAndAreRemembered) {
    const Value before = Look()["settings"];
    // Three taps rather than two leave the frame rate at 30, away from where it began, so the
    // restart has a changed value to keep and the single tap at the end brings back 60.
    for (const int frameRate : {30, 60, 30}) {
        Tap("BatterySwitch");
        EXPECT_EQ(Setting("frameRate"), Value(frameRate));
    }
    const std::pair<std::string, std::string> switches[] = {
        {"SoundSwitch", "sound"}, {"MusicSwitch", "music"}, {"VibrationSwitch", "vibration"}};
    for (const auto& [control, setting] : switches) {
        // Looked at before this switch is tapped, so a difference here points to one of the
        // earlier taps.
        EXPECT_EQ(Setting(setting), before[setting]) << "another switch has changed " << setting;
        Tap(control);
        EXPECT_NE(Setting(setting), before[setting]) << setting;
    }

    const Value chosen = Look()["settings"];
    RestartIntoProfile();
    EXPECT_EQ(Look()["settings"], chosen);

    // Each switch starts from its saved state, so one more tap undoes it.
    for (const auto& [control, setting] : switches) Tap(control);
    Tap("BatterySwitch");
    EXPECT_EQ(Look()["settings"], before);
}

TEST_F(ProfileTest, NameAndAvatarChangeOnlyWhenTheyAreSubmitted) {
    const std::string guest = PlayerName();
    for (const bool byBackKey : {false, true}) {
        Tap("EditNameButton");
        Type("Nobody");
        Tap("ChangeName/Panel/Avatars/Female");
        EXPECT_EQ(Setting("avatar"), Value("Female"));
        // Both ways of leaving must discard the draft. The cast gives the two branches the same
        // type, void.
        byBackKey ? void(Do("back")) : Close("ChangeName");
        Wait(0.4);
        EXPECT_EQ(Setting("avatar"), Value("Male"));
        EXPECT_EQ(PlayerName(), guest);
    }

    Tap("EditNameButton");
    Tap("ChangeName/Panel/Avatars/Female");
    // The "<" does not count and is dropped: what remains is "Ré", one letter short of three, and
    // typing "a" after it makes "Réa".
    Type("Ré<");
    Tap("SubmitButton");
    EXPECT_TRUE(Shows("at least 3")) << "two letters, though they take three bytes";
    Type("a");
    Tap("SubmitButton");
    Wait(0.4);
    EXPECT_EQ(PlayerName(), "Réa");

    RestartIntoProfile();
    EXPECT_EQ(PlayerName(), "Réa");
    EXPECT_EQ(Setting("avatar"), Value("Female"));
}

TEST_F(ProfileTest, EachLanguageShowsAtOnceFitsItsWindowsAndIsRemembered) {
    const std::pair<std::string, std::string> titles[] = {
        {"English", "Profile"}, {"German", "Profil"}, {"Spanish", "Perfil"}};
    for (const auto& [language, title] : titles) {
        Tap("LanguageButton");
        Tap(language);
        EXPECT_EQ(TextOf("PlayerProfile/Panel/Title/Label"), title);
        ExpectAllTextsToFit();
        Close("Language");

        Tap("CreditsButton");
        ExpectAllTextsToFit();
        EXPECT_TRUE(Shows("SIL Open Font License") && Shows("MIT") && Shows("Open Road"));
        Close("Credits");

        Tap("GuideButton");
        Wait(0.6);
        ExpectAllTextsToFit();
        EXPECT_FALSE(Shows("Guide/")) << "a term without a text";
        Close("TextTutorial");

        Tap("EditNameButton");
        // Submitting with nothing typed has to leave the window open, because its texts are
        // measured next and it is closed by its own button.
        Tap("SubmitButton");
        ExpectAllTextsToFit();
        Close("ChangeName");
        Close("PlayerProfile");

        Tap("Currency/Pill");
        Tap("Treasure");
        ExpectAllTextsToFit();
        Close("StoreSheet");
        Close("IAPShop");
        // Each pass begins with the profile open, so it is opened again here. Spanish comes last
        // and is therefore the language expected after the restart.
        Tap("ProfileButton");
    }

    RestartIntoProfile();
    EXPECT_EQ(TextOf("PlayerProfile/Panel/Title/Label"), "Perfil");
}

}  // namespace
}  // namespace test

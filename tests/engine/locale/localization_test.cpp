/*
 * Checks that labels follow the current language, that the choice lasts over a restart, and how
 * terms are looked up and filled in. Scenes are built from text, and the language changes either
 * by a tap on a button or by a direct call.
 */
#include "engine/locale/localization.h"

#include "engine/locale/localize.h"
#include "engine/platform/preferences.h"
#include "engine/scene/content_reader.h"
#include "engine/ui/text/text.h"
#include "support/touch_test.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using LocalizationTest = TouchTest;

TEST_F(LocalizationTest, ALanguageButtonRetranslatesLabelsAndIsRemembered) {
    const Ref<SceneObject> canvas = MakeCanvas(R"(
        Level: {components: {Text: {}, Localize: {Term: UI/LevelNumber}}}
        Hidden: {active: false, components: {Text: {}, Localize: {Term: UI/Yes}}}
        German: {size: 200, components: {HitArea: {}, Button: {}, SetLanguage: {Language: de}}})");
    const Ref<Text> level = canvas->Find("Level")->GetComponent<Text>();
    // Set once, before the change of language, so the 7 in "Stufe 7" shows that parameters are
    // kept.
    level->GetComponent<Localize>()->SetParameter("PARAM1", 7);
    EXPECT_EQ(level->GetText(), "Level 7");

    RunFrames();
    Tap(canvas->Find("German"));
    EXPECT_EQ(level->GetText(), "Stufe 7");
    // Inactive during the change, this label must still show the new language once it is
    // activated.
    canvas->Find("Hidden")->SetActive(true);
    EXPECT_EQ(canvas->Find("Hidden")->GetComponent<Text>()->GetText(), "Ja");

    Restart();
    EXPECT_EQ(Localization::CurrentLanguage().Code, "de");
    // A stored code that matches no language falls back to English.
    Preferences::SetString("Language", "xx");
    Restart();
    EXPECT_EQ(Localization::CurrentLanguage().Code, "en");
}

TEST_F(LocalizationTest, ADisabledLocalizeLeavesTheLabelAlone) {
    const Ref<Localize> localize = Make("components: {Text: {}, Localize: {Term: UI/Free}}")->GetComponent<Localize>();
    const Ref<Text> label = localize->GetComponent<Text>();
    localize->SetEnabled(false);
    label->SetText("2,150");
    Localization::SetLanguage("es");
    EXPECT_EQ(label->GetText(), "2,150");
    // Enabling applies the term in the language set meanwhile, replacing the text set by hand.
    localize->SetEnabled(true);
    EXPECT_EQ(label->GetText(), "Gratis");
}

TEST_F(LocalizationTest, AnUnknownTermShowsItselfAndValuesAreNotExpandedAgain) {
    EXPECT_EQ(Term("UI/Nowhere").Translate(), "UI/Nowhere");
    // One pass only: the "{B}" put in for {A} is not expanded in turn. {C} has no value and stays,
    // as does the unclosed brace, and in {{A}} just the inner pair is replaced.
    EXPECT_EQ(Term("{A}{B} {C} {{A}} {A").Translate({{"A", "{B}"}, {"B", "b"}}), "{B}b {C} {{B}} {A");
}

TEST_F(LocalizationTest, TheContentCheckRefusesAnUnknownTerm) {
    ContentChecks checks;
    Make("components: {Text: {}, Localize: {Term: UI/Nowhere}}");
    EXPECT_THAT(checks.Run(), ElementsAre(HasSubstr("unknown term 'UI/Nowhere'")));
}

}  // namespace
}  // namespace test

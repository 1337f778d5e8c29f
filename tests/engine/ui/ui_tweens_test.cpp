/*
 * Runs the typewriter tween in both its forms on a text with a tag and a two-byte letter.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/text/text.h"
#include "support/engine_test.h"

namespace test {
namespace {

using UiTweensTest = EngineTest;

TEST_F(UiTweensTest, TheTypewriterCountsCharactersNotTagsOrBytes) {
    const Ref<Text> hidden = Make<Text>();
    const Ref<Text> scrambled = Make<Text>();
    const std::string text = "<color=#ff0000>Sí</color>, va";
    TweenTypewriter(*hidden, text, 0.6f);
    TweenTypewriter(*scrambled, text, 0.6f, "#");
    // Six characters in 0.6 s take 0.1 s each, so two are out at 0.25 s. The scrambled form covers
    // the others with "#" but keeps the space.
    RunFrame(0.25);
    EXPECT_EQ(hidden->MaxVisibleCharacters(), 2);
    EXPECT_EQ(scrambled->GetText(), "Sí# ##");
    RunSeconds(0.4);
    EXPECT_EQ(hidden->MaxVisibleCharacters(), Text::AllCharacters);
    EXPECT_EQ(scrambled->GetText(), text);
}

}  // namespace
}  // namespace test

/*
 * Feeds small texts to the content build and to the documents beneath it. Most tests go through
 * ProblemsOf, which writes one file, builds it and returns what was reported. The last test needs
 * no files: it adds two documents by hand and flattens one onto the other.
 */
#include "content/content_build.h"

#include "content/documents.h"
#include "support/engine_test.h"

namespace test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Builds the one file on top of the packs already built, so that a case can refer to real content.
// The sprite case needs this: materials/additive has to be found before it can be refused as the
// wrong type.
std::vector<std::string> ProblemsOf(const std::string& file, const std::string& text) {
    const content::ScratchDirectory folder;
    content::WriteFile(folder.Path() / file, text);
    content::ContentBuild build({.Sources = folder.Path(), .Under = BuiltPacks()});
    build.Run();
    return build.Problems();
}

// A tune of one bar a second, played that many times over.
std::string TuneOfBars(int times, std::string_view bar) {
    // At 240 quarter notes a minute, a bar of four lasts 4 * 60 / 240 = 1 second.
    std::string tune = "X:1\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n";
    for (int i = 0; i < times; ++i) tune += bar;
    return tune + "\n";
}

TEST(ContentBuild, RefusesBrokenFilesWithFileLineAndReason) {
    struct Case {
        std::string Text;
        int Line;
        std::string Reason;
        // The ending decides how the file is imported, and "bad.txt" is refused because nothing
        // takes it. Cases that name no file are YAML.
        std::string File = "bad.yaml";
    };
    const Case cases[] = {
        {"name: A\nsize: [1, 2\n", 3, "end of sequence"},
        {"name: A\nname: B", 2, "'name' is given twice"},
        {"name: A\nsise: [1, 2]", 2, "unknown field 'sise'"},
        {"name: A\nanchor: middle", 2, "'middle' is not one of"},
        {"name: A\nbase: ui/nothing", 2, "there is no base"},
        {"base: bad", 1, "is its own base"},
        {"base: test/spark\nchildren:\n  Glare: ~", 3, "no base has it"},
        {"components:\n  Imag: {}", 2, "unknown component 'Imag'"},
        {"name: A\ntype: Nothing", 2, "unknown type 'Nothing'"},
        {"components:\n  Image:\n    Colour: 1", 3, "unknown field 'Colour'"},
        {"components:\n  Image:\n    Color: #ffffff", 3, "in quotes"},
        {"components:\n  Image:\n    Sprite: ui/art/nothing.svg", 3, "there is no asset"},
        {"components:\n  Image:\n    Sprite: materials/additive", 3, "expected a Sprite"},
        {"components:\n  SoundPlayer:\n    Clip: sounds/nothing.sox", 3, "there is no asset"},
        {"components:\n  SoundPlayer: {}", 2, "'Clip' is required"},
        {"components:\n  Text: {}\n  Localize:\n    Term: UI/Nothing", 4, "UI/Nothing"},
        {"components:\n  Button:\n    TargetGraphic: Face", 3, "there is no object 'Face'"},
        {"components:\n  Button:\n    TargetGraphic: Face\nchildren: {Face: {}}", 3, "'Face' has no Graphic"},
        {"components:\n  PauseManager: {}", 2, "PauseManager needs a Canvas"},
        {"components:\n  Pool:\n    Templates:\n      - {PreloadAmount: -1}", 4, "cannot be negative"},
        {"roots:\n  A:\n    components: {Pool: {Templates: [{Template: /nothing}]}}", 3, "there is no object"},
        {"{", 1, "parse error", "bad.json"},
        {"notes", 1, "nothing imports", "bad.txt"},
        {"loudness -20\nsynth 1 sine C5 noiseprof stolen", 2, "'noiseprof' is not a word", "bad.sox"},
        {"loudness -20\nsynth 0 sine C5", 2, "a layer begins with", "bad.sox"},
        {"loudness -20\n# A comment\nsynth 1 sine C5 lowpass", 3, "sox failed", "bad.sox"},
        {"loudness -20\nsynth 1 sine C5 gain 20", 2, "the layer clips", "bad.sox"},
        {"synth 1 sine C5\nloudness -2", 2, "the sound clips", "bad.sox"},
        {"loudness -20\nsynth 1 sine C5 gain -200", 1, "silent", "bad.sox"},
        {"synth 1 sine C5", 1, "states its loudness", "bad.sox"},
        {"X:1\nM:4/4\nL:1/4\nK:C\nCDEF|\nCDE|CDEF|", 6, "Bar 1 has 3", "bad.abc"},
        {"X:1\n%%abc-include other.abc\nK:C\nC", 2, "another file", "bad.abc"},
        {"X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\nCDEF|", 1, "45 s at least, not 4.0", "music/bad.abc"},
        {TuneOfBars(47, "CDEF|") + "z4|", 1, "quiet where it meets its start", "music/bad.abc"},
    };
    for (const Case& broken : cases) {
        // Exactly one problem may come back, with the right file and line in front and the reason
        // anywhere after it.
        EXPECT_THAT(
            ProblemsOf(broken.File, broken.Text),
            ElementsAre(AllOf(StartsWith(fmt::format("{}:{}: ", broken.File, broken.Line)), HasSubstr(broken.Reason))))
            << broken.Text;
    }
}

// Both gaps are refused in the cases above when the document is not abstract: a SoundPlayer
// without its Clip, and a Button whose TargetGraphic names an object that does not exist.
TEST(ContentBuild, AnAbstractBaseMayBeIncomplete) {
    EXPECT_THAT(ProblemsOf("base.yaml", "{abstract: true, components: {SoundPlayer: {}, Button: {TargetGraphic: X}}}"),
                ElementsAre());
}

// In A, Kept stays, List becomes [3] and Deep keeps X while Y turns from 2 to 5. A `~` takes out B
// and Gone. First gains a scale beside its position and keeps its place, though the override lists
// it last, and New goes in front of Last.
TEST(ContentBuild, AnOverrideMergesMapsReplacesListsAndPlacesChildren) {
    content::Documents documents({});
    documents.Add("base", content::ParseYaml(R"(
        name: Base
        abstract: true
        components: {A: {Kept: 1, List: [1, 2], Deep: {X: 1, Y: 2}}, B: {}}
        children: {First: {at: [1, 1]}, Gone: {}, Last: {}}
    )",
                                             "base"));
    documents.Add("derived", content::ParseYaml(R"(
        base: base
        components: {A: {List: [3], Deep: {Y: 5}}, B: ~}
        children: {Gone: ~, New: {before: Last}, First: {scale: 2}}
    )",
                                                "derived"));
    // Compared as text, so the order of the children counts too. The keys that only steer the
    // merge, `abstract`, `base` and `before`, are gone from the result.
    EXPECT_EQ(documents.Flattened("derived").ToJson(),
              R"({"name":"Base","components":{"A":{"Kept":1,"List":[3],"Deep":{"X":1,"Y":5}}},)"
              R"("children":{"First":{"at":[1,1],"scale":2},"New":{},"Last":{}}})");
}

}  // namespace
}  // namespace test

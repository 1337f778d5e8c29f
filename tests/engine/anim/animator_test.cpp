#include "engine/anim/animator.h"

#include "engine/core/methods.h"
#include "engine/scene/content_reader.h"
#include "support/engine_test.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ClipWitness : public Component {
public:
    void Describe(Fields& f) override { f("Tint", Tint)("Word", Word); }
    void DescribeMethods(Methods& m) override {
        m("Note", this, &ClipWitness::Note)("Vanish", this, &ClipWitness::Vanish);
    }
    void Note(const std::string& note) { Notes += note; }
    void Vanish() { Object().SetActive(false); }

    Color Tint;
    std::string Word;
    std::string Notes;
};
REGISTER_TYPE(ClipWitness);

class AnimatorTest : public EngineTest {
protected:
    static std::string Around(const std::string& animator) {
        return "{children: {Icon: {at: [5, 7]}}, components: {ClipWitness: {}, Animator: {" + animator + "}}}";
    }
    void Build(const std::string& animator) {
        _object = Make(Around(animator));
        _animator = _object->GetComponent<Animator>();
        _witness = _object->GetComponent<ClipWitness>();
    }
    Transform& Icon() const { return _object->Find("Icon")->GetTransform(); }

    Ref<SceneObject> _object;
    Ref<Animator> _animator;
    Ref<ClipWitness> _witness;
};

TEST_F(AnimatorTest, KeysEveryKindOfPropertyAndLetsGoWhenTheClipEnds) {
    Build(R"(States: {Play: {Tracks: {Icon:at.x: {0: 0, 1: 100}, Icon:active: {0: true, 0.9: false}, scale: [2, 3],
             ClipWitness.Tint: {0: "#000", 1 InQuad: "#fff"}, ClipWitness.Word: {0: one, 0.7: two}}}})");
    _animator->Advance(0.5f);
    EXPECT_EQ(Icon().AnchoredPosition(), Vec2(50, 7));
    EXPECT_TRUE(Icon().Object().IsActiveSelf());
    EXPECT_EQ(_object->GetTransform().LocalScale(), Vec3(2, 3, 1));
    EXPECT_EQ(_witness->Tint, (Color{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(_witness->Word, "one");

    RunSeconds(0.6);
    EXPECT_FALSE(Icon().Object().IsActiveSelf());
    EXPECT_EQ(_witness->Word, "two");
    Icon().SetAnchoredPosition({1, 1});
    RunFrames();
    EXPECT_EQ(Icon().AnchoredPosition(), Vec2(1, 1));
}

TEST_F(AnimatorTest, OneLongStepFiresEveryEventAcrossStatesAndLoops) {
    Build(R"(States: {A: {Events: {0: {Note: a}, 0.5: {Note: b}, end: {Note: c}}, Length: 1, Next: B},
                      B: {Loop: true, Speed: 2, Length: 2, Events: {0: {Note: x}, 1.5: [{Note: y}, {Note: z}]}}})");
    _animator->Advance(3.1f);
    EXPECT_EQ(_witness->Notes, "abcxyzxyzx");
    EXPECT_EQ(_animator->CurrentStateLength(), 1);
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndEveryLayerSeesATrigger) {
    Build(R"(Parameters: {Go: trigger, Step: 0, Busy: true},
             States: {Idle: {On: {Go and Step >= 2 and not Busy: Run}}, Run: {Length: 1, Next: Idle}},
             Layers: [{On: {Go: Ring}, States: {Quiet: {}, Ring: {Events: {0: {Note: r}}}}}])");
    _animator->SetInteger("Step", 2);
    _animator->SetTrigger("Go");
    RunFrames(2);
    EXPECT_EQ(_animator->CurrentStateName(), "Idle");

    _animator->SetBool("Busy", false);
    _animator->SetTrigger("Go");
    EXPECT_EQ(_animator->NextStateLength(), 1);
    RunFrames();
    EXPECT_EQ(_animator->CurrentStateName(), "Run");
    RunSeconds(1.1);
    EXPECT_EQ(_animator->CurrentStateName(), "Idle");
    EXPECT_EQ(_witness->Notes, "rr");
}

TEST_F(AnimatorTest, WhatAStateDoesNotKeyBlendsBackUnlessItHolds) {
    Build(R"(Parameters: {Rest: trigger}, On: {Rest: Resting},
             States: {Away: {Tracks: {Icon:at: [105, 7]}}, Kept: {Hold: true}, Resting: {Blend: 1}})");
    RunFrames();
    _animator->Play("Kept");
    RunFrames();
    EXPECT_EQ(Icon().AnchoredPosition().x, 105);
    _animator->SetTrigger("Rest");
    _animator->Advance(0.25f);
    EXPECT_EQ(Icon().AnchoredPosition().x, 80);
    _animator->Advance(1);
    EXPECT_EQ(Icon().AnchoredPosition().x, 5);
}

TEST_F(AnimatorTest, DisablingFreezesAndDeactivatingRestarts) {
    Build(R"(Parameters: {Go: false},
             States: {Idle: {On: {Go: Run}}, Run: {Tracks: {Icon:at.x: {0: 0, 1: 100}}, Events: {end: Vanish}}})");
    _animator->SetBool("Go", true);
    _animator->Advance(0.5f);
    _animator->SetEnabled(false);
    RunSeconds(1);
    EXPECT_EQ(Icon().AnchoredPosition().x, 50);

    _animator->Advance(2);
    EXPECT_FALSE(_object->IsActiveSelf());
    EXPECT_EQ(Icon().AnchoredPosition().x, 5);
    EXPECT_FALSE(_animator->GetBool("Go"));
    EXPECT_EQ(_animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, EmptyStatesThatLeadToEachOtherDoNotHangTheFrame) {
    Build("States: {A: {Next: B}, B: {Next: A, Events: {0: {Note: b}}}}");
    RunFrames();
    EXPECT_THAT(_witness->Notes, HasSubstr("bb"));
}

TEST_F(AnimatorTest, TheContentCheckNamesWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"Tracks: {Ikon:scale: 1}", "no object 'Ikon'"},
        {"Tracks: {ClipWitness.Hue: 1}", "no field 'Hue'"},
        {"Tracks: {Icon:Image.Color: 1}", "has no 'Image.Color'"},
        {"Tracks: {ClipWitness.Tint: {0: 5}}", "expected a colour"},
        {"Events: {0: Explode}", "method 'Explode'"},
        {"Next: Nowhere", "no state 'Nowhere'"},
        {"On: {Missing: A}", "no parameter 'Missing'"},
        {"Speed: Pace", "no parameter 'Pace'"},
    };
    for (const auto& [state, reason] : cases) {
        ContentChecks checks;
        Make(Around(fmt::format("States: {{A: {{{}}}}}", state)))->DestroyNow();
        EXPECT_THAT(checks.Run(), ElementsAre(HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace test

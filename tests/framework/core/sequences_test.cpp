/*
 * Runs the shared sequencer, free-standing sequences and single actions through simulated time and
 * checks the order in which they act. Callbacks append one letter to a common string, so an
 * expected value such as "tupab" is a whole history, and a letter that is missing, doubled or out
 * of place fails the test. A float in the fixture serves as the value that tweens move. The
 * running times leave a margin around the moments that matter, so that frame steps do not decide
 * the outcome.
 */
#include "framework/core/sequences/callback_sequence_action.h"
#include "framework/core/sequences/routine_sequence_action.h"
#include "framework/core/sequences/sequencer.h"
#include "framework/core/sequences/tween_sequence_action.h"
#include "support/framework_test.h"

namespace test {
namespace {

class SequencesTest : public FrameworkTest {
protected:
    SequencesTest() {
        // The registration comes first and gets frames to take effect, because the lookup below
        // needs the service in place.
        Make<RegisterISequencer>();
        RunFrames();
        _sequencer = AGame::Service<ISequencer>();
    }

    SequenceActionPtr Note(char name, float delay = 0) {
        // The letter is captured by value, since the callback runs long after this call has
        // returned.
        return std::make_shared<CallbackSequenceAction>(Action(this, [this, name] { _calls += name; }), delay);
    }
    Tween TweenTo(float goal) { return TweenField(*this, _value, goal, 1); }

    Ref<ISequencer> _sequencer;
    std::string _calls;
    float _value = 0;
};

TEST_F(SequencesTest, TheQueueRunsInTurnAndTracksBesideIt) {
    _sequencer->Append(Note('t', 0.25f), "track");
    RunSeconds(0.5);
    EXPECT_EQ(_calls, "t");

    // The tween lasts one second and 'a' then waits half a second, so 'a' is due about 1.5 s from
    // here and 'b' right behind it. Meanwhile 'u' is due on its own track after 0.25 s.
    _sequencer->Append({{std::make_shared<TweenSequenceAction>(TweenTo(1)), Note('a', 0.5f), Note('b')}});
    _sequencer->Append(Note('u', 0.25f), "track");
    RunFrames();
    // The tween is already running, so 'p' goes in front of what still waits and does not
    // interrupt it: nothing at 0.5 s, 'p' by 1.4 s, 'a' and 'b' by 1.6 s.
    _sequencer->Prepend(Note('p'));
    RunSeconds(0.5);
    EXPECT_EQ(_calls, "tu");
    RunSeconds(0.9);
    EXPECT_EQ(_calls, "tup");
    RunSeconds(0.2);
    EXPECT_EQ(_calls, "tupab");
    EXPECT_TRUE(_sequencer->IsCompleted());
}

TEST_F(SequencesTest, KillingReachesEveryActionInOrder) {
    // Without completion an action is only killed and disposed. With it, the callback itself runs
    // between the kill and the completion, and the first action is finished off entirely before
    // the second is touched.
    for (const auto& [complete, expected] : {std::pair{false, "kdkd"}, {true, "kacdkbcd"}}) {
        const auto sequence = actions::Sequence::GetSequence();
        for (const SequenceActionPtr& action : {Note('a'), Note('b')}) {
            action->OnKill.Add(this, [this] { _calls += 'k'; });
            action->OnComplete.Add(this, [this] { _calls += 'c'; });
            action->OnDisposed.Add(this, [this] { _calls += 'd'; });
            sequence->Append(action);
        }
        sequence->Kill(complete);
        // The exchange also empties the record for the second round.
        EXPECT_EQ(std::exchange(_calls, {}), expected);
        EXPECT_FALSE(sequence->HasActions() || sequence->IsActive());
    }
}

TEST_F(SequencesTest, FindsActionsInTracksButInNestedSequencesOnlyIfAsked) {
    const auto outer = actions::Sequence::GetSequence();
    const auto inner = actions::Sequence::GetSequence();
    const auto nested = Note('n');
    const auto tracked = Note('t');
    inner->StringID = "inner";
    // Both actions share an id, so the result tells where the search looked first.
    nested->ID = tracked->ID = 7;
    inner->Append(nested);
    outer->Append(inner);
    outer->Append(tracked, "track");
    EXPECT_EQ(outer->GetSequenceAction(7), nested);
    EXPECT_EQ(outer->GetSequenceAction(7, false), tracked);
    // Neither append along this path named a track, and "_" stands in the path at both of those
    // levels, around the id of the inner sequence.
    EXPECT_EQ(nested->PrintTrackPath(), "_.inner._");
    // The refused removal must leave the action in place, or the deep removal after it would find
    // nothing.
    EXPECT_FALSE(outer->RemoveAction(*nested));
    EXPECT_TRUE(outer->RemoveAction(*nested, true));
}

TEST_F(SequencesTest, AResetTweenActionAbandonsItsTweenAndWaitsAgain) {
    const auto action = std::make_shared<TweenSequenceAction>(TweenTo(10));
    _sequencer->AddSingleImmediate(action);
    RunSeconds(0.3);
    const float reached = _value;
    EXPECT_GT(reached, 0);

    int completions = 0;
    // For the next 0.4 s the value has to stand still: the old tween may no longer write it, and
    // the new one is still waiting out its 0.5 s.
    action->Reset(TweenTo(-1), 0.5f);
    action->OnComplete.Add(this, [&] { ++completions; });
    RunSeconds(0.4);
    EXPECT_EQ(_value, reached);
    // 1.7 s have passed since the reset, more than the 0.5 s delay and the 1 s tween together.
    RunSeconds(1.3);
    EXPECT_EQ(_value, -1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(action->IsActive());
}

class SelfKillingAction : public ARoutineSequenceAction {
    Routine RoutineMethod() override {
        co_await NextFrame();
        Kill();
        // Kill returns to the routine, which runs on to this point; it must not be resumed from
        // here.
        co_await NextFrame();
        ADD_FAILURE() << "A killed routine went on";
    }
};

TEST_F(SequencesTest, ActionsThatEndOutOfTurnDoNotHoldUpTheQueue) {
    const auto target = SceneObject::Create("Target");
    _sequencer->Append(std::make_shared<SelfKillingAction>());
    // The tween would last 100 s and is bound to the target, so destroying the target is what lets
    // the queue move on within a few frames.
    _sequencer->Append(std::make_shared<TweenSequenceAction>(TweenProgress(*target, 100, [](float) {})));
    _sequencer->Append(Note('a'));
    RunFrames(5);
    target->Destroy();
    RunFrames(3);
    EXPECT_EQ(_calls, "a");
}

// Builds a tween of its own value from 0 to 1 when it is first played, and notes "b" then, and "h" when it arrives.
class Rise : public CustomTweenSequenceAction {
public:
    Rise(std::string& notes, float delay) : _notes(notes) { SetDelay(delay); }

    float Value = 0;

private:
    Tween CreateAnimation() override {
        _notes += 'b';
        return TweenField(*this, Value, 1.0f, 1);
    }
    void HandleTweenCompleted() override { _notes += 'h'; }

    // A reference to the fixture's string, so these letters fall in order among those of the
    // signal handlers. The string must outlive the action.
    std::string& _notes;
};

TEST_F(SequencesTest, ACustomTweenIsBuiltAfterTheDelayOnceAndResumesWhereItWasPaused) {
    const auto rise = std::make_shared<Rise>(_calls, 0.25f);
    rise->OnComplete.Add(this, [this] { _calls += 'c'; });
    rise->OnDisposed.Add(this, [this] { _calls += 'd'; });
    // At the head of a queue, it would be played at once, delay or not.
    _sequencer->AddSingleImmediate(rise);
    RunSeconds(0.2);
    EXPECT_EQ(_calls, "");
    RunSeconds(0.3);
    EXPECT_EQ(_calls, "b");

    rise->Pause();
    const float reached = rise->Value;
    EXPECT_GT(reached, 0);
    RunSeconds(0.5);
    EXPECT_EQ(rise->Value, reached);
    rise->Play();
    RunSeconds(1.1);
    EXPECT_EQ(rise->Value, 1);
    // A single 'b' shows that playing on after the pause did not build a second tween.
    EXPECT_EQ(_calls, "bhcd");
}

TEST_F(SequencesTest, ACustomTweenActionCompletedOrKilledEndsItsTweenOnceAndForAll) {
    struct Case {
        bool Played;
        std::function<void(ASequenceAction&)> End;
        std::string Notes;
        bool Arrives;
    };
    const auto complete = [](ASequenceAction& action) { action.Complete(); };
    const auto kill = [](bool first) { return [first](ASequenceAction& action) { action.Kill(first); }; };
    // Completing or killing with completion builds even an unplayed tween, to bring the value to
    // its end. A plain kill leaves an unplayed one unbuilt ("kd") and a played one where it stood.
    // The place of 'k' also differs: "kbhcd" before playing, "bhckd" after.
    const Case cases[] = {
        {false, complete, "bhc", true}, {false, kill(true), "kbhcd", true}, {false, kill(false), "kd", false},
        {true, complete, "bhc", true},  {true, kill(true), "bhckd", true},  {true, kill(false), "bkd", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Notes);
        _calls.clear();
        const auto rise = std::make_shared<Rise>(_calls, 0);
        rise->OnKill.Add(this, [this] { _calls += 'k'; });
        rise->OnComplete.Add(this, [this] { _calls += 'c'; });
        rise->OnDisposed.Add(this, [this] { _calls += 'd'; });
        if (c.Played) {
            rise->Play();
            RunSeconds(0.3);
        }
        c.End(*rise);
        const float left = rise->Value;
        EXPECT_EQ(left == 1, c.Arrives) << left;
        EXPECT_TRUE(rise->IsCompleted() || !c.Arrives);
        // A tween left running would move the value or add a letter in this second.
        RunSeconds(1);
        EXPECT_EQ(rise->Value, left);
        EXPECT_EQ(_calls, c.Notes);
    }
}

}  // namespace
}  // namespace test

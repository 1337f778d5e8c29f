// Things that are destroyed at awkward moments, and things that outlive their owners.
#include <thread>

#include "engine/core/main_queue.h"
#include "support/engine_test.h"
#include "support/scripted.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A listener target with state of its own, so the tests can see both whether a call reached it and
// whether it came after the component was gone.
class Adder : public Component {
public:
    Signal<int> OnValue;
    int Sum = 0;

    // The one method that the tests bind as a listener; its sum shows which values arrived.
    void Add(int value) { Sum += value; }

    // The counter belongs to the caller, so it can still be read once the component is gone. The
    // coroutine keeps its own copy of the pointer, which makes the use count tell whether the
    // coroutine's frame was freed.
    Routine DestroyHalfWay(std::shared_ptr<int> steps) {
        ++*steps;
        co_await NextFrame();
        Object().DestroyNow();
        // Still safe: the memory lasts until the end of the frame.
        Sum = ++*steps;
        // The component is destroyed by now, so this wait must be the last: the increment after it
        // would make the count 3.
        co_await NextFrame();
        ++*steps;
    }

    // Counts once when started and once for each frame after that. It has no end of its own, so
    // only being stopped from outside halts it, and it writes to a member each time round.
    Routine CountFrames(std::shared_ptr<int> frames) {
        for (;; co_await NextFrame()) Sum = ++*frames;
    }
};

using LifetimeTest = EngineTest;

// Destroy only marks the object: both refs still hold until the frame has run. The child is never
// destroyed by name; it goes with its parent.
TEST_F(LifetimeTest, ARefEmptiesAtTheEndOfTheFrameAndThenThrows) {
    const Ref<Adder> adder = Make<Adder>();
    const Ref<SceneObject> child = SceneObject::Create("Child", adder->Object());
    adder->Object().Destroy();
    EXPECT_TRUE(adder && child);
    RunFrames();
    EXPECT_FALSE(adder || child);
    EXPECT_EQ(adder, nullptr);
    EXPECT_THROW(adder->Add(1), EmptyRefError);
    EXPECT_EQ(Scenes::CountObjects(), 0);
}

TEST_F(LifetimeTest, DelayedDestructionFollowsScaledTimeAndCanTakeOneComponent) {
    const Ref<Adder> adder = Make<Adder>();
    const Ref<SceneObject> object = adder->Object();
    adder->DestroyComponent(1);
    // The scale is set after the delay was asked for, and still counts. At half speed 1.9 seconds
    // are 0.95 of the delay, too few, and 0.2 more make 1.05, past the 1 that was asked for.
    Time::SetScale(0.5f);
    RunSeconds(1.9);
    EXPECT_TRUE(adder);
    RunSeconds(0.2);
    EXPECT_FALSE(adder);
    // The object is still there to be asked: only its component was taken.
    EXPECT_FALSE(object->GetComponent<Adder>());
}

TEST_F(LifetimeTest, AnObjectMayBeDestroyedInTheMiddleOfItsOwnSignal) {
    const Ref<Adder> adder = Make<Adder>();
    const Ref<Adder> bystander = Make<Adder>();
    int ownCalls = 0;
    // The order of the three listeners matters. The first destroys the signal's owner, the second
    // belongs to that owner and must be skipped, and the third belongs to another object and must
    // still get its 5.
    adder->OnValue.Add(this, [&] { adder->Object().DestroyNow(); });
    adder->OnValue.Add(adder, [&] { ++ownCalls; });
    adder->OnValue.AddOnce(bystander, &Adder::Add);
    adder->OnValue.Dispatch(5);
    RunFrames();
    EXPECT_EQ(ownCalls, 0);
    EXPECT_EQ(bystander->Sum, 5);

    // The same where the memory goes at once.
    auto signal = std::make_unique<Signal<int>>();
    // The listener frees the signal while it is dispatching. The bystander, next in line, must
    // still be called, which takes its sum from 5 to 7.
    signal->Add(this, [&] { signal.reset(); });
    signal->AddOnce(bystander, &Adder::Add);
    signal->Dispatch(2);
    EXPECT_EQ(bystander->Sum, 7);
}

TEST_F(LifetimeTest, AnObjectMayBeDestroyedInTheMiddleOfItsOwnRoutine) {
    const Ref<Adder> adder = Make<Adder>();
    const auto steps = std::make_shared<int>(0);
    adder->StartRoutine(adder->DestroyHalfWay(steps));
    RunFrames(5);
    // One step before the first wait and one after the destruction; the third is never reached.
    EXPECT_EQ(*steps, 2);
    // Only the test's own pointer is left, so the copy held by the coroutine went with it.
    EXPECT_EQ(steps.use_count(), 1) << "the routine's frame was not freed";
}

// Each hook in turn destroys its object. Hooks that would come later do not run, and OnDisable
// comes only where OnEnable had come before: the Awake case goes straight to OnDestroy.
TEST_F(LifetimeTest, AnObjectMayBeDestroyedInAnyOfItsHooks) {
    const std::pair<std::string, std::string> cases[] = {
        {"Awake", "Awake OnDestroy"},
        {"OnEnable", "Awake OnEnable OnDisable OnDestroy"},
        {"Start", "Awake OnEnable Start OnDisable OnDestroy"},
        {"Update", "Awake OnEnable Start Update OnDisable OnDestroy"},
        {"LateUpdate", "Awake OnEnable Start Update LateUpdate OnDisable OnDestroy"},
    };
    for (const auto& [hook, expected] : cases) {
        const auto trace = std::make_shared<Trace>();
        const Ref<SceneObject> object = SceneObject::Create("");
        AddScripted(*object, trace, {{hook, [](Scripted& self) { self.Object().DestroyNow(); }}});
        RunFrames(2);
        EXPECT_FALSE(object) << hook;
        EXPECT_EQ(trace->Take(), expected);
    }
}

// Destroying the parent reaches back to the child that is already being destroyed. The child must
// not go through its last hooks a second time.
TEST_F(LifetimeTest, DestroyingTheParentFromAChildsLastHooksDestroysEachOnce) {
    for (const std::string hook : {"OnDisable", "OnDestroy"}) {
        const auto trace = std::make_shared<Trace>();
        const Ref<SceneObject> parent = SceneObject::Create("");
        const Ref<SceneObject> child = SceneObject::Create("", parent);
        AddScripted(*child, trace, {{hook, [&](Scripted&) { parent->DestroyNow(); }}});
        // Throws away what was noted while the child was set up, so that only the last hooks are
        // compared.
        trace->Take();
        child->DestroyNow();
        RunFrames();
        EXPECT_EQ(trace->Take(), "OnDisable OnDestroy");
        EXPECT_FALSE(parent || child);
    }
}

TEST_F(LifetimeTest, AListenerARoutineAndAQueuedCallbackEndWithTheirOwner) {
    const Ref<Adder> host = Make<Adder>();
    const Ref<Adder> owner = Make<Adder>();
    const auto frames = std::make_shared<int>(0);
    host->OnValue.Add(owner, &Adder::Add);
    // Started on another component, but a method of the one that goes.
    const RoutineHandle routine = host->StartRoutine(owner->CountFrames(frames));
    // The callback does not check its target, so it relies on the action's owner to keep it from
    // running once that is destroyed.
    const Action queued{owner, [target = owner.Get()] { target->Add(1); }};
    owner->Object().Destroy();
    RunFrames();
    // Read after the frame in which the owner went, since the routine may still have counted
    // during it.
    const int framesAtDeath = *frames;

    // Posted when the owner is already gone, and joined so that the action is in the queue before
    // the next frames run.
    std::thread([&] { MainQueue::Post(queued); }).join();
    host->OnValue.Dispatch(1);
    RunFrames(3);
    EXPECT_FALSE(host->OnValue.HasListeners());
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FALSE(queued);
    EXPECT_EQ(*frames, framesAtDeath);
}

TEST_F(LifetimeTest, WorkFromOtherThreadsRunsInOrderOnTheNextFrame) {
    std::vector<int> done;
    const Action first{this, [&] { done.push_back(1); }};
    // Stands between the other two, to show that a throw costs only its own action and not the
    // ones behind it.
    const Action failing{this, [] { throw std::runtime_error("no luck"); }};
    const Action second{this, [&] { done.push_back(2); }};
    std::thread([&] { std::ranges::for_each(std::array{first, failing, second}, &MainQueue::Post); }).join();
    // The posting thread has ended, yet nothing has run: posting only queues, and the work waits
    // for a frame.
    EXPECT_THAT(done, IsEmpty());
    RunFrames();
    EXPECT_THAT(done, ElementsAre(1, 2));
    ExpectError("no luck");
}

}  // namespace
}  // namespace test

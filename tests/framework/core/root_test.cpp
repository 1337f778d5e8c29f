/*
 * Exercises the service registry and the singletons on a root object, then events and signals
 * without one. Workers and callbacks append one letter per call to a string, so a single
 * comparison checks both which calls came and in what order. The root tests move time along with
 * RunFrames and GoAway. The event tests build callbacks with Note, and their Trigger helper
 * empties the collected text after reading it.
 */
#include "framework/core/events/event_aggregator.h"
#include "framework/core/events/safe_signal.h"
#include "framework/core/root/service.h"
#include "support/framework_test.h"

namespace test {
namespace {

// Starts with its end-of-frame callback enabled and turns it off from inside that callback, so two
// frames give "ue" and then "u".
struct Worker : Tracked, IUpdateHandler, IApplicationPauseHandler, IOnEndOfFrameHandler {
    void OnUpdate() override { Calls += 'u'; }
    void OnPause(bool paused) override { Calls += paused ? 'p' : 'r'; }
    bool EndOfFrameCallbackEnabled() const override { return true; }
    void OnEndOfFrame() override {
        Calls += 'e';
        OnEndOfFrameCallbackChange.Dispatch(*this, false);
    }

    std::string Calls;
};

struct MovedService : AServiceManager<MovedService> {};
REGISTER_TYPE(MovedService);

struct Lonely : Singleton<Lonely> {
    void Initialize() override { ++Initialized; }
    int Initialized = 0;
};

using RootTest = FrameworkTest;

TEST_F(RootTest, FindsServicesByTheirExactTypeAndCallsTheirHandlers) {
    Worker first;
    Worker second;
    AGame::RegisterService<IUpdateHandler>(first);
    // Lookup goes by the type named at registration, so a Worker registered as IUpdateHandler is
    // not found as a Worker.
    EXPECT_FALSE(AGame::Service<Worker>());
    AGame::RegisterService<IUpdateHandler>(second);
    // The second registration took over the entry, so removing the first by object fails. Its
    // handlers stay attached all the same, as its letters below show.
    EXPECT_FALSE(AGame::UnregisterService<IUpdateHandler>(first));
    RunFrames(2);
    GoAway(1);
    EXPECT_EQ(first.Calls, "ueupr");
    EXPECT_EQ(second.Calls, "ueupr");

    EXPECT_EQ(AGame::UnregisterService<IUpdateHandler>(), &second);
    // Both ask for the end-of-frame callback again, but only the one still attached gains "ue".
    for (Worker* worker : {&first, &second}) worker->OnEndOfFrameCallbackChange.Dispatch(*worker, true);
    RunFrames();
    EXPECT_EQ(first.Calls, "ueuprue");
    EXPECT_EQ(second.Calls, "ueupr");
}

TEST_F(RootTest, TheRegistryEndsWithTheFirstRoot) {
    const auto service = Make("components: {MovedService: {RegInGlobalManager: true}}");
    EXPECT_EQ(service->Parent(), &AGame::Instance()->Object());
    // Null is refused while the registry lives. The same call passes at the end of the test, when
    // the first root is gone.
    EXPECT_THROW(AGame::RegisterService<Worker>(nullptr), std::invalid_argument);

    // The rival root is gone after the frames, and its end must not take the first root's services
    // with it.
    const Ref<AGame> secondRoot = Make<DefaultGame>();
    RunFrames();
    EXPECT_FALSE(secondRoot);
    EXPECT_TRUE(AGame::IsServiceRegistered<MovedService>());

    AGame::Instance()->Object().DestroyNow();
    Make<DefaultGame>();
    EXPECT_FALSE(AGame::Instance());
    EXPECT_NO_THROW(AGame::RegisterService<Worker>(nullptr));
}

TEST_F(RootTest, ASingletonIsMadeOnDemandUntilItIsDestroyedForGood) {
    EXPECT_FALSE(Lonely::Instance());
    const Ref<Lonely> first = Lonely::GetInstance();
    EXPECT_EQ(first->Name(), "(singleton) Lonely");
    const Ref<Lonely> rival = Make<Lonely>();
    RunFrames();
    EXPECT_FALSE(rival);
    EXPECT_EQ(Lonely::GetInstance(), first);

    first->DestroyTemporarily();
    RunFrames();
    EXPECT_FALSE(first);
    // Counted on the new object, so 1 means that Initialize ran once for this one.
    EXPECT_EQ(Lonely::GetInstance()->Initialized, 1);
    // Unlike DestroyTemporarily, this is final: GetInstance gives null from here on.
    Lonely::Instance()->Object().DestroyNow();
    EXPECT_FALSE(Lonely::GetInstance());
}

struct Ping : IEvent {
    int Depth = 0;
};

class EventsTest : public ::testing::Test, public Tracked {
protected:
    // Notes its name, and then does whatever else it is given.
    template <class... Args>
    Callback<void(Args...)> Note(char name, std::function<void(Args...)> then = nullptr) {
        return {this, [=, this](Args... args) {
                    // Noted before the rest runs, so the letter is there even when the callback
                    // throws.
                    _calls += name;
                    if (then) then(args...);
                }};
    }
    EventHandler<Ping> Handler(char name, std::function<void(const Ping&)> then = nullptr) {
        return Note<const Ping&>(name, then);
    }
    std::string Trigger() {
        _events.Trigger(Ping{});
        return std::exchange(_calls, {});
    }

    EventAggregator _events;
    std::string _calls;
};

TEST_F(EventsTest, CallsHighBeforeNormalAndTheNewestFirst) {
    const auto twice = Handler('a');
    _events.Register<Ping>(twice);
    _events.Register<Ping>(Handler('H'), HandlerPriority::High);
    _events.RegisterOnce<Ping>(Handler('o'));
    _events.Register<Ping>(twice);
    // After 'H' come the second 'a', 'o' and the first 'a'. Unregister then removes one of the two
    // equal registrations, not both.
    EXPECT_EQ(Trigger(), "Haoa");
    _events.Unregister<Ping>(twice);
    EXPECT_EQ(Trigger(), "Ha");
    EXPECT_EQ(_events.GetNumberOfHandlers(), 2);
}

TEST_F(EventsTest, HandlersMayChangeTheListTriggerAgainAndStop) {
    const auto victim = Handler('v');
    _events.Register<Ping>(Handler('a'));
    _events.Register<Ping>(victim);
    _events.RegisterOnce<Ping>(Handler('b', [&](const Ping&) {
        _events.Unregister<Ping>(victim);
        _events.Register<Ping>(Handler('n'));
        // Triggers on _events directly, because the helper would empty _calls halfway. 'b' is
        // already off the list, so the inner pass gives "na". The outer pass then skips the
        // removed 'v' and the new 'n' and ends with 'a'.
        _events.Trigger(Ping{.Depth = 1});
    }));
    EXPECT_EQ(Trigger(), "bnaa");

    _events.RegisterOnce<Ping>(Handler('s', [&](const Ping& ping) { _events.StopPropagationImmediately(ping); }));
    EXPECT_EQ(Trigger(), "s");
    _events.Register<Ping>(Handler('H'), HandlerPriority::High);
    // This kind of stop still lets 'H', of the same priority, run and holds back only the normal
    // handlers. The immediate stop above cut off its own priority too.
    _events.RegisterOnce<Ping>(Handler('S', [&](const Ping& ping) { _events.StopPropagation(ping); }),
                               HandlerPriority::High);
    EXPECT_EQ(Trigger(), "SH");
    EXPECT_EQ(Trigger(), "Hna");
}

TEST_F(EventsTest, ASafeSignalOutlivesAThrowingListener) {
    BaseSafeSignal::OnExceptionEvent.Add(this, [this] { _calls += '!'; });
    SafeSignal<> plain;
    const Action last = Note<>('b');
    plain.AddOnce(Note<>('o'));
    plain.AddListener(Note<>('a', std::function([] { throw std::runtime_error("listener"); })));
    plain.AddListener(last);
    // Adding the same listener twice has no further effect: 'b' shows once per dispatch. 'o' was
    // added first but is heard after the lasting listeners.
    plain.AddListener(last);
    plain.Dispatch();
    plain.Dispatch();
    EXPECT_EQ(std::exchange(_calls, {}), "a!boa!b");

    SafeSignal<int> typed;
    typed.AddListener(Note('a', std::function([](int) { throw std::runtime_error("listener"); })));
    // A base listener receives the arguments as std::any, and it is reached although the typed
    // listener before it throws.
    typed.AddListener(BaseSafeSignal::BaseListener(this, [this](BaseSafeSignal&, std::span<const std::any> arguments) {
        _calls += std::to_string(std::any_cast<int>(arguments[0]));
    }));
    typed.Dispatch(7);
    EXPECT_EQ(_calls, "a7");
}

}  // namespace
}  // namespace test

/*
 * Checks the order in which signals call their listeners, and what happens when listeners come,
 * go, throw or dispatch again during a call. Each listener adds a letter to _heard, so the
 * resulting string is the order of calls.
 */
#include "engine/core/signal.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class SignalTest : public ::testing::Test, public Tracked {
protected:
    void AddA() { _signal.Add(this, &SignalTest::A); }
    void RemoveA() { _signal.Remove(this, &SignalTest::A); }
    void AddOnceB() { _signal.AddOnce(this, &SignalTest::B); }

    // Empties _heard as it returns it, so each expectation sees one dispatch alone.
    std::string Dispatch(int value) {
        _signal.Dispatch(value);
        return std::exchange(_heard, {});
    }

    Signal<int> _signal;
    std::string _heard;

private:
    void A(int value) { _heard += 'a' + std::to_string(value); }
    // Takes no argument: a listener may leave out the signal's value.
    void B() { _heard += 'b'; }
};

TEST_F(SignalTest, HoldsAListenerOnceAndCallsOneShotsLastAndOnce) {
    AddOnceB();
    AddA();
    AddA();
    const CallbackId lambda = _signal.Add(this, [&] { _heard += 'l'; });
    // The one-shot was added first but comes last, and A, added twice, is called once.
    EXPECT_EQ(Dispatch(1), "a1lb");
    RemoveA();
    EXPECT_EQ(Dispatch(2), "l");
    _signal.Remove(lambda);
    EXPECT_EQ(Dispatch(3), "");
}

TEST_F(SignalTest, ADispatchKeepsTheListenersThatItBeganWith) {
    _signal.Add(this, [&](int value) {
        if (value != 1) return;
        RemoveA();
        _signal.Add(this, [&](int inner) { _heard += 'n' + std::to_string(inner); });
        _signal.Dispatch(2);
    });
    AddA();
    AddOnceB();
    // The nested dispatch sees the new listener and uses up the one-shot, giving "n2b". The outer
    // one then still calls A, removed meanwhile, but not the spent one-shot.
    EXPECT_EQ(Dispatch(1), "n2ba1");
}

TEST_F(SignalTest, AnExceptionReachesTheDispatcherAndStopsTheRest) {
    _signal.Add(this, [] { throw std::runtime_error(""); });
    AddA();
    EXPECT_THROW(_signal.Dispatch(1), std::runtime_error);
    EXPECT_EQ(_heard, "");
}

TEST_F(SignalTest, AConsumableSignalGoesByPriorityUntilOneTakesIt) {
    const auto listener = [&](char name, bool takes) {
        return ConsumableSignal::Listener(this, [=, this] {
            _heard += name;
            return takes;
        });
    };
    ConsumableSignal signal;
    const ConsumableSignal::Listener taker = listener('t', true);
    signal.AddListener(listener('z', false), 9);
    signal.AddListener(taker, 5);
    signal.AddListener(listener('a', false), -1);
    EXPECT_TRUE(signal.Dispatch());
    signal.RemoveListener(taker);
    EXPECT_FALSE(signal.Dispatch());
    // Lower numbers go first: "at" stops at the taker, and without it the next dispatch gives
    // "az".
    EXPECT_EQ(_heard, "ataz");
}

}  // namespace
}  // namespace engine

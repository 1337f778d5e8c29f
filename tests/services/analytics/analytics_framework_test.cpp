/*
 * Checks how an analytics manager passes calls on and how it cleans up after itself. Calls go from
 * BareAnalytics to the implementation named in its setup, here a fan-out that repeats them to two
 * in-memory back ends whose lines can be read. Clean-ups are collected while the manager lives and
 * run when its object is destroyed.
 */
#include "services/analytics/analytics.h"
#include "services/analytics/file_analytics.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace services;

// A manager of no game: what it registers is undone by hand.
class BareAnalytics : public BaseAnalyticsManager {
public:
    using BaseAnalyticsManager::AddCleanUp;

protected:
    Ref<EventAggregator> Events() const override { return nullptr; }
};
REGISTER_TYPE(BareAnalytics);

class AnalyticsFramework : public EngineTest {};

TEST_F(AnalyticsFramework, EveryCleanUpRunsEvenAfterOneFails) {
    const Ref<BareAnalytics> manager = Make("{components: {BareAnalytics: {}}}")->GetComponent<BareAnalytics>();
    std::vector<int> ran;
    manager->AddCleanUp([&] { ran.push_back(1); });
    // The failing one stands in the middle, so that 3 in the list proves the loop went on. The
    // exception ends up as a logged error and does not leave DestroyNow.
    manager->AddCleanUp([] { throw std::runtime_error("gone already"); });
    manager->AddCleanUp([&] { ran.push_back(3); });
    manager->Object().DestroyNow();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    ExpectError("could not undo a registration: gone already");
}

TEST_F(AnalyticsFramework, TheFanOutCallsEachBackEndInTurnAndNoBackEndMeansNothing) {
    const Ref<SceneObject> root = Make(R"({components: {BareAnalytics: {Implementation: Fan}}, children: {Fan: {
        components: {MultiAnalyticsManager: {Implementations: [A, B]}},
        children: {A: {components: {MemoryAnalytics: {}}}, B: {components: {MemoryAnalytics: {}}}}}}})");
    const auto manager = root->GetComponent<BareAnalytics>();
    // Empty parameters are skipped, wherever they stand: of these three only "n" reaches the back
    // ends.
    manager->LogEvent("e", {std::nullopt, AnalyticsParameter("n", std::int32_t{-1}), std::nullopt});
    manager->SetUserProperty("p", "v");
    for (const char* name : {"A", "B"}) {
        const auto lines = root->Find(std::string("Fan/") + name)->GetComponent<MemoryAnalytics>()->Lines();
        ASSERT_EQ(lines.size(), 2u) << name;
        // The closing braces are part of the search, so a further entry after "n" would fail it.
        EXPECT_NE(lines[0].find(R"("event":"e","params":{"n":-1}})"), std::string::npos) << lines[0];
    }
    // Without an implementation the calls go nowhere, yet the manager itself still remembers the
    // screen.
    const auto lone = Make("{components: {BareAnalytics: {}}}")->GetComponent<BareAnalytics>();
    lone->LogEvent("e");
    lone->SetCurrentScreen("Default", "main");
    EXPECT_EQ(lone->LastScreenClass(), "main");
}

}  // namespace
}  // namespace test

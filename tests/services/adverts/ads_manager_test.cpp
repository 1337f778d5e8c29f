/*
 * Builds scene trees from text, each holding one ads manager and four ad systems, and checks which
 * system a video request ends up at. The test systems hold no adverts: a test turns HasVideo on or
 * off, asks the manager for a video and then reads Shown and Notices from the systems. News
 * travels the other way, from a system's signals through the manager to its own signals, and needs
 * frames to run in between. MakeManager must therefore come before Ads() or Videos().
 */
#include "services/adverts/ads_manager.h"

#include <gmock/gmock.h>

#include "services/adverts/mock/mock_adverts.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace services;
using testing::ElementsAre;
using testing::IsEmpty;

class TestAdverts : public AAdverts {};
REGISTER_TYPE(TestAdverts);

class TestVideos : public Component, public IRewardedVideoAds, public IOnAdShownListener {
public:
    void Load(const std::string&) override {}
    bool IsLoaded(const std::string&) const override { return HasVideo; }
    // Records an id only when a video is there to show, so a refused request leaves no trace in
    // Shown. It answers from the same flag as IsLoaded, so the two cannot disagree.
    bool ShowIfReady(const std::string& id, const std::string&) override {
        if (HasVideo) Shown.push_back(id);
        return HasVideo;
    }
    void OnAdShown() override { ++Notices; }

    bool HasVideo = false;
    std::vector<std::string> Shown;
    int Notices = 0;
};
REGISTER_TYPE(TestVideos);

class AdsManagerTest : public EngineTest {
protected:
    // The manager may name the systems A, B and C, which have test videos, and the real Mock.
    void MakeManager(const std::string& manager) {
        const std::string system = "{components: {TestVideos: {}, TestAdverts: {}}}";
        const std::string mock = "{components: {MockAdverts: {}, MockRewardedVideoAds: {}}}";
        // Doubled braces come out as single ones, and {1} is used three times, so A, B and C are
        // alike but separate objects.
        _root = Make(fmt::format("{{components: {{{0}}}, children: {{A: {1}, B: {1}, C: {1}, Mock: {2}}}}}", manager,
                                 system, mock));
        RunFrames(2);
    }
    AAdsManager& Ads() { return *_root->GetComponent<AAdsManager>(); }
    TestVideos& Videos(std::string_view system) { return *_root->Find(system)->GetComponent<TestVideos>(); }

    // A second MakeManager in one test replaces this, and Videos() then finds fresh systems with
    // empty records.
    Ref<SceneObject> _root;
};

TEST_F(AdsManagerTest, TheFirstTierWithAVideoShowsItAndAllAreTold) {
    MakeManager("PriorityAdsManager: {FirstPriority: [A], MiddleRoundRobin: [B], BackFill: [C], MockAdverts: Mock}");
    // The mock is named in the setup, but without IsDeveloper it is not among the adverts.
    EXPECT_THAT(Ads().GetAdverts<MockAdverts>(), IsEmpty());
    EXPECT_FALSE(Ads().ShowRewardedVideoIfReady("none"));

    Videos("B").HasVideo = Videos("C").HasVideo = true;
    EXPECT_TRUE(Ads().ShowRewardedVideoIfReady("first"));
    // B still has its video; being disabled alone must make the search pass on to C.
    Videos("B").SetEnabled(false);
    EXPECT_TRUE(Ads().ShowRewardedVideoIfReady("second"));

    EXPECT_THAT(Videos("B").Shown, ElementsAre("first"));
    EXPECT_THAT(Videos("C").Shown, ElementsAre("second"));
    // A hears of both videos though it showed neither. B hears only of the first, as it was
    // disabled by the second.
    EXPECT_EQ(Videos("A").Notices, 2);
    EXPECT_EQ(Videos("B").Notices, 1);
}

TEST_F(AdsManagerTest, DeveloperModePrefersTheMockWhileItHasAVideo) {
    for (const char* manager : {"PriorityAdsManager: {FirstPriority: [A], MockAdverts: B, IsDeveloper: true}",
                                "SingleAdsManager: {Adverts: A, MockAdverts: B, IsDeveloper: true}"}) {
        SCOPED_TRACE(manager);
        MakeManager(manager);
        Videos("A").HasVideo = true;
        // The mock has nothing yet, so the request falls back to A.
        Ads().ShowRewardedVideoIfReady("real");
        Videos("B").HasVideo = true;
        Ads().ShowRewardedVideoIfReady("mock");

        // A could have shown the second video too, so its absence here proves that the mock goes
        // first.
        EXPECT_THAT(Videos("A").Shown, ElementsAre("real"));
        EXPECT_THAT(Videos("B").Shown, ElementsAre("mock"));
    }
}

TEST_F(AdsManagerTest, NewsWaitsForTheUpdateAndComesOnceInAFixedOrder) {
    MakeManager("SingleAdsManager: {Adverts: A}");
    std::vector<std::string> heard;
    Ads().OnRewardedVideoPlayingChangeSignal.Add(this, [&](bool on) { heard.push_back(on ? "playing" : "stopped"); });
    Ads().OnRewardedVideoResultSignal.Add(this, [&](const std::string& id, bool) { heard.push_back(id); });
    Ads().OnRewardedVideoAvailabilityChangeSignal.Add(this, [&](bool on) { heard.push_back(on ? "ready" : "gone"); });

    // The news goes in as result, ready, gone. It comes out as gone, result, stopped: of the two
    // availability changes only the last is told, and a result also brings the word that playing
    // has stopped.
    Videos("A").OnVideoWatchResultSignal.Dispatch("result", true);
    Videos("A").OnVideoLoadedChangeSignal.Dispatch(true);
    Videos("A").OnVideoLoadedChangeSignal.Dispatch(false);
    EXPECT_THAT(heard, IsEmpty());
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("gone", "result", "stopped"));
}

TEST_F(AdsManagerTest, TheMiddleTierIsSearchedInACircleFromItsStart) {
    // Index 2 is C, the end of the list, so the next step has to wrap round to A. B has a video as
    // well, but its turn does not come.
    MakeManager("PriorityAdsManager: {MiddleRoundRobin: [A, B, C], RoundRobinVideoIndex: 2}");
    Videos("A").HasVideo = Videos("B").HasVideo = Videos("C").HasVideo = true;
    Ads().ShowRewardedVideoIfReady("first");
    Videos("C").SetEnabled(false);
    Ads().ShowRewardedVideoIfReady("second");

    EXPECT_THAT(Videos("C").Shown, ElementsAre("first"));
    EXPECT_THAT(Videos("A").Shown, ElementsAre("second"));
}

}  // namespace
}  // namespace test

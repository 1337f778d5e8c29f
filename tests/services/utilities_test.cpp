/*
 * Exercises several small, unrelated helpers, mostly against a running game model: link opening,
 * currency conversion, remote switches, pop-in animation, the wheel's allowance and a read-only
 * view of a map. Those that depend on remote values restart the model with a prepared JSON text
 * first; those that act over time are given seconds to run before their result is read.
 */
#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "framework/core/utilities/read_only_dictionary.h"
#include "framework/view/views/view_behaviour.h"
#include "game/progression/lucky_wheel/lucky_wheel.h"
#include "game/windows/rate_app/store_listing.h"
#include "support/model_test.h"

namespace test {
namespace {

using UtilitiesTest = ModelTest;

TEST_F(UtilitiesTest, OnlyWebAndStoreLinksAreOpened) {
    std::vector<std::string> opened;
    // Hears only of addresses that were accepted, so the list checked at the end also proves that
    // no refused one slipped through.
    Device::OnOpenUrl.Add(&Wallet(), [&](const std::string& url) { opened.push_back(url); });
    // Refused are the empty text, plain http, a local file, something that reads like a command
    // line option, and an https address with a space and a line break in it.
    for (const char* url : {"", "http://example.com", "file:///etc/passwd", "--help", "https://example.com/a b\n"}) {
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    }
    for (const std::string& url : {StoreListing::GetFullStoreURL(), StoreListing::GetStoreURL()}) {
        EXPECT_TRUE(Device::OpenUrl(url)) << url;
    }
    EXPECT_THAT(opened, ::testing::ElementsAre("https://play.example.com/store/apps/details?id=com.example.tavrin",
                                               "market://details?id=com.example.tavrin"));
}

TEST_F(UtilitiesTest, GoldBarsBecomeToolsRoundedToEvenAndCapped) {
    // The figures fit one tool for 20 bars, with halves going to the even number: 50 bars are 2.5
    // and give 2, 70 are 3.5 and give 4. 7000 would be 350 but stops at 300.
    const std::pair<double, double> cases[] = {{10, 0}, {50, 2}, {70, 4}, {7000, 300}};
    for (const auto& [bars, tools] : cases) {
        Wallet().SetCurrency(CurrencyID::TownTools, 0);
        Wallet().SetCurrency(CurrencyID::PrestigeGoldBars, bars);
        const auto converter = Make("{components: {ConvertGoldBarsToTools: {}}}");
        RunSeconds(0.1);
        EXPECT_EQ(Wallet().GetCurrency(CurrencyID::TownTools), tools) << bars;
        // The bars are used up even where they were too few for a tool, as with 10.
        EXPECT_EQ(Wallet().GetCurrency(CurrencyID::PrestigeGoldBars), 0);
        // The converter does its work once and then removes its own object, which leaves this
        // reference empty.
        EXPECT_FALSE(converter);
    }
}

TEST_F(UtilitiesTest, AnObjectWaitsForItsRemoteSwitch) {
    RestartWithRemote(R"({"hidden": "true", "shown": "false"})");
    // Holds the start-up before the remote values are in, the stage at which the objects have to
    // stay inactive.
    RestartUnloaded();
    std::map<std::string, Ref<SceneObject>> objects;
    for (const std::string key : {"hidden", "shown", "unset"}) {
        objects[key] =
            Make("{components: {RemoteConfigObjectDisabler: {ValueToDisable: true, ParameterID: " + key + "}}}");
        EXPECT_FALSE(objects[key]->IsActiveSelf());
    }
    FinishStartUp();
    // Only a value equal to ValueToDisable keeps an object hidden. A key that is not set counts as
    // different, so its object appears.
    for (const auto& [key, object] : objects) EXPECT_EQ(object->IsActiveSelf(), key != "hidden") << key;
}

TEST_F(UtilitiesTest, ElementsPopInInTurnAndReachTheirSizeEvenIfShownAgainMeanwhile) {
    const auto window = Make(R"(
        components:
          WindowElementsPopInAnimator:
            LinkType: Manual
            ElementsToAnimate: [{ElementTransform: A}, {ElementTransform: B, DelayOverride: 1}, {ElementTransform: C}]
        children: {A: {}, B: {}, C: {scale: 2}})");
    const auto scaleOf = [&](std::string_view name) { return window->Find(name)->GetTransform().LocalScale().x; };
    ABaseViewBehaviour& view = *window->GetComponent<ABaseViewBehaviour>();

    view.OnShowView(nullptr);
    // B waits for its own delay of 1 second and C comes after B, so at 1.4 seconds A is finished,
    // B is growing and C has not begun.
    RunSeconds(1.4);
    EXPECT_EQ(scaleOf("A"), 1);
    EXPECT_GT(scaleOf("B"), 0);
    EXPECT_EQ(scaleOf("C"), 0);

    // Shown again halfway, the elements must still aim for their original sizes. If the current
    // scale were taken as the goal, B would stop short of 1 and C would stay at 0 instead of
    // reaching 2.
    view.OnHideView(nullptr);
    view.OnShowView(nullptr);
    RunSeconds(2.1);
    EXPECT_EQ(scaleOf("B"), 1);
    EXPECT_EQ(scaleOf("C"), 2);
}

TEST_F(UtilitiesTest, TheWheelsAllowanceTakesRemoteLimitsOnceItIsLoadedAndIgnoresUnusableOnes) {
    const std::pair<std::string, int> cases[] = {
        {R"("{broken")", 3},
        {R"({"InitialDeposit": -1, "RegenMax": -1})", 3},
        {R"({"InitialDeposit": 5, "RegenMax": 5, "RegenPerDay": 12})", 5},
    };
    for (const auto& [remote, spins] : cases) {
        // The text is pasted in as it is, so it must be valid JSON in itself. That is why the
        // broken case is a quoted string whose content cannot be read as settings.
        RestartWithRemote(R"({"ads_per_day": )" + remote + "}");
        const RegeneratingCurrency& allowance = LuckyWheel::AdsPerDay();
        // The allowance is empty until it has loaded, so a value above 0 marks the moment to
        // check.
        ASSERT_TRUE(RunUntil([&] { return allowance.GetCurrentValue() > 0; })) << remote;
        EXPECT_EQ(allowance.GetCurrentValue(), spins) << remote;
        // 12 a day makes one every 2 hours. The unusable settings leave the defaults of 3 spins
        // and 4 hours.
        EXPECT_EQ(allowance.RegenIntervalHours(), spins == 3 ? 4 : 2) << remote;
    }
}

TEST(ReadOnlyDictionaryTest, FollowsItsMapAndAddsNothingToIt) {
    std::map<std::string, int> prices;
    // Made while the map is still empty: finding "car" later shows that the view refers to the map
    // and holds no copy, so the map must outlive it.
    const ReadOnlyDictionary view(prices);
    prices["car"] = 3;
    EXPECT_TRUE(view.Contains("car", 3));
    EXPECT_FALSE(view.TryGetValue("boat"));
    EXPECT_THROW(view["boat"], std::out_of_range);
    // Counted after the failed lookups, because indexing a std::map with an unknown key would have
    // added "boat".
    EXPECT_EQ(view.Count(), 1u);
}

}  // namespace
}  // namespace test

/*
 * Lets the soak player loose on the game and expects an empty failure text. Both parameterized
 * suites go through one helper, which prepares a new or a late save, runs the soak and cleans up
 * after success. The remaining tests feed made-up looks and object counts to the soak's own
 * checks, to show what counts as a fault and what does not.
 */
#include "soak/soak.h"

#include <gtest/gtest.h>

#include "content/content_build.h"
#include "drive/late_save.h"
#include "drive/remote_keys.h"
#include "soak/spoiled_values.h"

namespace test {
namespace {

using namespace soak;

// The directory of a run that fails is kept, since it holds the replay.
void ExpectToHoldUp(SoakOptions options, bool isLate) {
    const content::ScratchDirectory scratch;
    if (isLate) {
        options.Saves = scratch.Path();
        drive::MakeLateSave({.SaveDirectory = options.Saves, .FramesPerSecond = 10});
    }
    // Beside the scratch directory, not inside it, so the replay does not depend on what happens
    // to the scratch files.
    options.Directory = scratch.Path().string() + "-soak";
    const std::string failure = Soak(options).Failure;
    EXPECT_EQ(failure, "");
    if (failure.empty()) std::filesystem::remove_all(options.Directory);
}

std::string SaveName(bool isLate) {
    return isLate ? "LateSave" : "NewSave";
}

class MonkeyTest : public ::testing::TestWithParam<bool> {};

TEST_P(MonkeyTest, FindsNoFault) {
    ExpectToHoldUp({.Seed = 1, .Actions = 200, .LongestLife = 200}, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Soak, MonkeyTest, ::testing::Bool(), [](const auto& test) { return SaveName(test.param); });

// All keys at once, to be quick; tavrin-soak --spoil-remote takes them in turn.
class SpoiledRemoteTest : public ::testing::TestWithParam<std::tuple<Spoilage, bool>> {};

TEST_P(SpoiledRemoteTest, TheGameStartsAndPlays) {
    const auto [spoilage, isLate] = GetParam();
    SoakOptions options{.Seed = 1, .Actions = 30, .OneLife = true, .Draws = false};
    for (const drive::RemoteKey& key : drive::RemoteKeys()) {
        options.Remote.push_back({key.Name, Spoil(key.Example, spoilage)});
    }
    ExpectToHoldUp(options, isLate);
}

// Negative and Huge run on both saves, the others on one. The name joins both parameters because
// names within a suite must differ.
INSTANTIATE_TEST_SUITE_P(Soak, SpoiledRemoteTest,
                         ::testing::Values(std::tuple(Spoilage::Empty, true), std::tuple(Spoilage::Garbage, false),
                                           std::tuple(Spoilage::Null, true), std::tuple(Spoilage::Zero, true),
                                           std::tuple(Spoilage::Negative, false), std::tuple(Spoilage::Negative, true),
                                           std::tuple(Spoilage::Huge, false), std::tuple(Spoilage::Huge, true)),
                         [](const auto& test) {
                             return EnumName(std::get<Spoilage>(test.param)) + SaveName(std::get<bool>(test.param));
                         });

TEST(SoakChecksTest, ImpossibleAmountsAreFaults) {
    const auto check = [](const std::string& text, double coins = 0) {
        const Value label = Value::Map{{"path", "Label"}, {"text", text}};
        CheckAmounts(Value::Map{{"wallet", Value::Map{{"Coins", coins}}}, {"texts", Value::List{label}}});
    };
    // A minus is fine before a percentage or between two numbers, and "inf" and "nan" are fine
    // inside a word.
    for (const char* text : {"-15%", "-2.5 %", "Level 3-4", "Info", "Banana"}) EXPECT_NO_THROW(check(text)) << text;
    for (const char* text : {"-5", "x-1.5K", "+-1.5K", "NaN/s", "inf", "Level {PARAM1}"}) {
        EXPECT_THROW(check(text), Fault) << text;
    }
    // The text is empty here, so only the wallet can cause the fault, just as the texts above are
    // checked with 0 coins.
    for (const double coins : {-1.0, HUGE_VAL, std::nan("")}) EXPECT_THROW(check("", coins), Fault) << coins;
}

TEST(SoakChecksTest, OnlyGrowthThatGoesOnIsALeak) {
    const auto watch = [](const auto& objectsAt) {
        GrowthWatch growth;
        // The last term swings between 0 and 180 objects, so the watch has to see past ups and
        // downs.
        for (int i = 0; i < 200; ++i) growth.Add({.Objects = objectsAt(i) + i % 7 * 30});
    };
    // Climbs to 5,000 objects by sample 50, then only jumps by 500 at samples 90 and 180.
    EXPECT_NO_THROW(watch([](int i) { return std::min(i, 50) * 100 + i / 90 * 500; }));
    // Ends at just 995 objects, far fewer than the run above, but never stops growing.
    EXPECT_THROW(watch([](int i) { return i * 5; }), Fault);
}

}  // namespace
}  // namespace test

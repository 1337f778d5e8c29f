/*
 * Checks the framework's small helpers: the writing of amounts, times and versions, angles and
 * random picks, colours, blurring, requirements, protected numbers and waiting for a file. The
 * tests in the first part call them directly, without a fixture. Those on HelpersTest run inside
 * the framework, which supplies settings, scenes and frames.
 */
#include "engine/render/bitmap.h"
#include "engine/ui/text/text.h"
#include "framework/core/format/currency_convertor.h"
#include "framework/core/format/date_time_helper.h"
#include "framework/core/format/format_helper.h"
#include "framework/core/format/game_version.h"
#include "framework/core/format/string_helper.h"
#include "framework/core/math/color_helper.h"
#include "framework/core/math/math_helper.h"
#include "framework/core/numbers/sdouble.h"
#include "framework/core/numbers/sint.h"
#include "framework/core/requirements/requirement.h"
#include "framework/core/saves/json_serializer.h"
#include "framework/core/utilities/blur_helper.h"
#include "framework/core/utilities/file_helper.h"
#include "support/framework_test.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;

TEST(FormatTest, ShortensAmounts) {
    // Halves go to the even neighbour: 1,234.5K gives 1,234K, but 1,235.5K gives 1,236K. Amounts
    // below a million stay in full; larger ones use the unit that leaves at least a thousand, so
    // 1e15 is 1,000T. After T come pairs of letters: AA is 1e15, and 26 steps of a thousand later
    // BA is 1e93.
    const std::vector<std::pair<double, std::string>> cases{
        {-0.4, "0"},
        {2.5, "2"},
        {999'999, "999,999"},
        {999'999.5, "1,000,000"},
        {1'234'500, "1,234K"},
        {1'235'500, "1,236K"},
        {999'999'500, "1,000M"},
        {1e15, "1,000T"},
        {1e18, "1,000AA"},
        {1e96, "1,000BA"},
        {-123'456, "-123,456"},
        {INFINITY, "∞"},
        {NAN, "∞"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(CurrencyConvertor::Convert(amount), text) << amount;
    EXPECT_EQ(FormatHelper::FormatLargeNumber(1234.5), "1,234.5");
    EXPECT_EQ(FormatHelper::FormatLargeNumber(1e17), "100,000,000,000,000,000");
}

TEST(FormatTest, WritesDurations) {
    using Helper = DateTimeHelper;
    // The five texts follow the order of the calls below. 59.9996 rounds up to a minute in the
    // first three, while the digital form cuts it to 00:59. 360,005 s is 100 hours and 5 s: the
    // first form drops the four days, and the second leaves out the empty minutes.
    const std::vector<std::pair<float, std::string>> cases{
        {0, "00h00m00||0s|00:00|<1h"},
        {59.9996f, "00h01m00|1m|1m00s|00:59|<1h"},
        {3661, "01h01m01|1h1m1s|1h01m|01:01:01|1h"},
        {360'005, "04h00m05|4d4h5s|4d04h|100:00:05|100h"},
        {-0.2f, "00h00m00||0s||<1h"},
    };
    for (const auto& [s, texts] : cases) {
        EXPECT_EQ(fmt::format("{}|{}|{}|{}|{}", Helper::TimeToString(s), Helper::TimeToStringReduct(s),
                              Helper::TimeToStringHighest2(s), Helper::FormatTimeIntervalDigital(s),
                              Helper::TimeToStringHours(s)),
                  texts);
    }
}

TEST(FormatTest, MakesIdentifiersOfLettersAndDigits) {
    EXPECT_THAT(StringHelper::GetGloballyUniqueID(22), MatchesRegex("[A-Za-z0-9]{22}"));
    EXPECT_THROW(StringHelper::GetGloballyUniqueID(23), std::out_of_range);
}

TEST(MathHelperTest, LimitsAnglesAndRoundsToLeadingDigits) {
    // The allowed arc runs from 270 through 0 to 90. An angle outside it goes to the nearer end,
    // and 180, equally far from both, goes to 90.
    for (const auto& [angle, limited] : {std::pair{200, 270}, {180, 90}, {100, 90}, {300, 300}, {10, 10}}) {
        EXPECT_EQ(MathHelper::LimitAngle(angle, 270, 90), limited);
        EXPECT_EQ(MathHelper::IsOutsideAngle(angle, 270, 90), angle != limited);
    }
    for (const auto& [value, rounded] : {std::pair{9.7, 9.7}, {125., 130.}, {-123'456., -120'000.}, {12.6, 13.}}) {
        EXPECT_EQ(MathHelper::RoundToXLeadingDigits(value, 2), rounded);
    }
}

TEST(MathHelperTest, PicksByWeightAndWithoutRepeats) {
    Random random(1);
    std::array<int, 3> picks{};
    for (int i = 0; i < 4000; ++i) ++picks.at(MathHelper::RandomWeighted({{1, 0, 3}}, random));
    EXPECT_NEAR(picks[0], 1000, 100);
    EXPECT_EQ(picks[1], 0);
    // Without any weight the last index is picked, and an empty list gives -1.
    EXPECT_EQ(MathHelper::RandomWeighted({{0, 0}}), 1);
    EXPECT_EQ(MathHelper::RandomWeighted({}), -1);

    // Only three values lie in the range, so asking for five returns just those three.
    EXPECT_THAT(MathHelper::RandomSortedUniqueRangedArray(5, 0, 3), ElementsAre(0, 1, 2));
    for (const std::size_t count : {3, 8}) {
        const std::vector<int> values = MathHelper::RandomSortedUniqueRangedArray(count, 10, 20, random);
        ASSERT_EQ(values.size(), count);
        // This looks for a value that is not smaller than the next; finding none shows rising
        // order without repeats.
        EXPECT_EQ(std::ranges::adjacent_find(values, std::greater_equal()), values.end());
        EXPECT_TRUE(values.front() >= 10 && values.back() < 20);
    }
}

TEST(ColorHelperTest, ReadsHexadecimalColours) {
    EXPECT_EQ(Color32(ColorHelper::ConvertStringToColor("#FF000a80")), Color32(255, 0, 10, 128));
    // Alpha needs both its digits: a single seventh digit is ignored and the colour stays opaque,
    // whereas a missing digit of blue is an error.
    EXPECT_EQ(ColorHelper::ConvertStringToColor("FF00008").A, 1);
    EXPECT_THROW(ColorHelper::ConvertStringToColor("#FF000"), std::out_of_range);
    EXPECT_THROW(ColorHelper::ConvertStringToColor("FF0G00"), std::invalid_argument);
}

TEST(BlurHelperTest, SpreadsAPixelAndRepeatsTheEdges) {
    Bitmap picture(3, 2);
    picture.At(0, 0) = {180, 0, 0, 0};
    BlurHelper::Blur(picture, 1, 1);
    std::vector<int> reds;
    for (const Color32 pixel : picture.Pixels()) reds.push_back(pixel.R);
    // Each direction averages three pixels, repeating the edge pixel outside. Across, 180 becomes
    // (180 + 180 + 0) / 3 = 120, and 60 beside it; down, 120 becomes 80 and 40, and 60 becomes 40
    // and 20.
    EXPECT_THAT(reds, ElementsAre(80, 40, 0, 40, 20, 0));
    EXPECT_EQ(picture.At(2, 1).A, 255);
}

// Gives a requirement a source that the test sets by hand. The source exists only once the base is
// built, so the starting count goes in through the inherited constructor.
template <class Base, class Number>
struct Measured : Base {
    using Base::Base;
    Number SourceValue() const override { return Source; }
    Number Source{};
};

TEST(RequirementTest, CountsFromItsStartAndStaysMet) {
    Measured<AIntRequirement, int> merges(NumberActivationRule::GreaterOrEqualsTo, 10, 5);
    // Counting starts at 5, so 14 stands for 9 of 10. 17 makes 12 but is shown as 10, and once met
    // the requirement stays met when the source falls to 3.
    merges.Source = 14;
    EXPECT_FALSE(merges.CheckUnlocked());
    EXPECT_FLOAT_EQ(merges.GetUnlockedRatio(), 0.9f);
    merges.Source = 17;
    EXPECT_TRUE(merges.CheckUnlocked());
    EXPECT_EQ(merges.GetCurrentDisplayValue(), "10");
    merges.Source = 3;
    EXPECT_TRUE(merges.CheckUnlocked());

    Measured<ADoubleRequirement, double> exact(NumberActivationRule::EqualsTo, 1);
    // Equality of doubles has a tolerance: 0.0005 off passes, 0.002 does not.
    exact.Source = 1.002;
    EXPECT_FALSE(exact.CheckUnlocked());
    exact.Source = 1.0005;
    EXPECT_TRUE(exact.CheckUnlocked());
}

using HelpersTest = FrameworkTest;

TEST_F(HelpersTest, ProtectedNumbersAreSavedShuffledAndMasked) {
    Define("settings/numbers", "{type: ProtectedNumberSettings, ScrambleMask: 255}");
    Restart();
    using Json = JsonDataStorageUtils;
    // The lower half goes to the even bits and the upper half to the odd ones.
    for (const auto& [value, shuffled] : {std::pair{0, 0}, {0xFFFF, 0x55555555}, {0x70000, 0x2A}}) {
        const std::string text = fmt::format(R"({{"v":{}}})", shuffled ^ 255);
        EXPECT_EQ(Json::Serialize(SInt(value)), text);
        EXPECT_EQ(Json::Deserialize<SInt>(text), value);
    }
    // Each part holds the bits of 1.0 under the mask, and the value is the sum of both.
    const std::string two = fmt::format(R"({{"p1":{0},"p2":{0},"s":true}})", 0x3FF00000'000000FF);
    EXPECT_EQ(Json::Deserialize<SDouble>(two), 2);
    EXPECT_EQ(Json::Serialize(Json::Deserialize<SDouble>(two)), two);
}

TEST_F(HelpersTest, ProtectedArithmeticWrapsAndAlternates) {
    // Results wrap to 32 bits. INT_MIN / -1 does not fit and would be undefined for a plain int;
    // 4,294,967,297 is 2^32 + 1, of which 1 remains.
    EXPECT_EQ(SInt(INT_MAX) + 1, INT_MIN);
    EXPECT_EQ(SInt(INT_MIN) / -1, INT_MIN);
    EXPECT_EQ(SInt(4'294'967'297), 1);
    EXPECT_THROW(SInt(1) / 0, std::domain_error);

    const SDouble start = 9'007'199'254'740'001.0;
    // Additions change the two parts in turn: the first 5 leaves P1 alone and goes to P2, the next
    // goes to P1.
    const SDouble once = start + 5.0;
    const SDouble twice = once + 5.0;
    EXPECT_EQ(start, 9'007'199'254'740'001.0);
    EXPECT_EQ(once.P1(), start.P1());
    EXPECT_EQ(twice.P2(), once.P2());
    EXPECT_EQ(SDouble(1) + 5 + 5 - SDouble(4), 7);
}

TEST_F(HelpersTest, VersionLabelsHaveTheirOwnForms) {
    FromValue(Value::ParseJson(R"({"Major":1,"Minor":4,"Revision":12,"Package":5})"), *AGame::Instance()->GameVersion);
    const auto text = Make("components: {Text: {}, GameVersionTextController: {}}");
    const auto label = Make("components: {Text: {}, GameVersionLabelController: {}}");
    RunFrames();
    // Each form pads a different number: here the package to two digits, then the minor to two,
    // and last the revision to three.
    EXPECT_EQ(text->GetComponent<Text>()->GetText(), "v_1.4.12.05");
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "v.1.04.12");
    EXPECT_EQ(AGame::Instance()->GameVersion->GetString(), "1.4.012");
}

TEST_F(HelpersTest, WaitsForAFileUntilItIsFreeOrTheTimeIsUp) {
    const Wait impatient = WaitForFile(SaveDirectory(), 1);
    const Wait patient = WaitForFile(SaveDirectory());
    {
        // The lock lives only in this block, whose end frees the directory. The impatient wait
        // gives up after 1 second while the lock is still held; the patient one is over only after
        // the release.
        const SaveDirectoryLock lock(SaveDirectory());
        RunSeconds(1.1);
        EXPECT_TRUE(impatient.IsOver());
        EXPECT_FALSE(patient.IsOver());
    }
    EXPECT_TRUE(patient.IsOver());
}

}  // namespace
}  // namespace test

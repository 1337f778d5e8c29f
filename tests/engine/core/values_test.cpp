// Dates, numbers, and the fields mechanism on outside data.
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"

namespace engine {
namespace {

BOOST_DEFINE_ENUM_CLASS(Fuel, Petrol, Steam)

struct Garage {
    // Defaults other than zero show whether a field left out of the data keeps its value.
    int Cars = 3;
    float Share = 0.3f;
    double Coins = 0;
    Fuel Kind = Fuel::Petrol;
    Fuel Named = Fuel::Petrol;
    std::vector<std::string> Names;
    std::map<int, DateTime> Visits;
    std::shared_ptr<Described> Extra;

    void Describe(Fields& f) {
        // The same enum is described twice: Kind is written as a number, Named as its name.
        f("cars", Cars)("share", Share)("coins", Coins)("kind", Kind).With<EnumByName>("named", Named);
        f("names", Names)("visits", Visits)("extra", Extra);
    }
};

TEST(Fields, RoundTripThroughJsonAndKeepWhatIsLeftOut) {
    Garage garage;
    // Each enum is given in the form that it is not written in, as reading takes both. The unknown
    // key is passed over, and infinity travels as text because JSON has no number for it.
    FromValue(Value::ParseJson(R"({"coins":"Infinity","kind":"Steam","named":1,"unknown":[],"names":["a"],
                                   "visits":{"7":"2027-01-04T12:00:00.5Z"}})"),
              garage);
    EXPECT_EQ(ToValue(garage).ToJson(), R"({"cars":3,"share":0.3,"coins":"Infinity","kind":1,"named":"Steam",)"
                                        R"("names":["a"],"visits":{"7":"2027-01-04T12:00:00.5Z"},"extra":null})");
}

TEST(Fields, RefuseOutsideDataThatDoesNotFit) {
    // Covers nesting that is too deep, broken syntax, a wrong top-level type, a fraction, a number
    // above the int range, null for a number, and unknown names of enum values and types.
    const std::string cases[] = {
        std::string(1000, '[') + std::string(1000, ']'),
        "{",
        "[]",
        R"({"cars":1.5})",
        R"({"cars":3000000000})",
        R"({"cars":null})",
        R"({"kind":"Coal"})",
        R"({"extra":{"$type":"Pool"}})",
        R"({"extra":"settings/saves"})",
    };
    for (const std::string& json : cases) {
        Garage garage;
        EXPECT_THROW(FromValue(Value::ParseJson(json), garage), ValueError) << json;
    }
}

TEST(DateTime, ReadsAndWritesIsoTextsAcrossItsWholeRange) {
    // The first and last moments of the range, and a leap day with a fraction down to its seventh
    // digit.
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:59.0000001Z", "9999-12-31T23:59:59.9999999"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    }
    // 2023 has no 29 February, there is no month 13 or year 0, and nothing may follow the Z.
    for (const char* text : {"", "2023-02-29", "2027-13-01", "0000-01-01", "2027-01-04T24:00", "2027-01-04T12:00Zx"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1), DateTime::UnixEpoch());
    // A Monday, so the week counts from Sunday as 0.
    EXPECT_EQ(DateTime::FromCivil(2027, 1, 4).DayOfWeek(), 1);
}

TEST(DateTime, ConvertsOffsetsAndSaturates) {
    VirtualClock clock;
    clock.SetUtcOffset(TimeSpan::FromHours(-3.5));
    Clock::Install(&clock);
    // 12:00 at +01:00 is 11:00 UTC, which the installed offset of -3.5 hours turns into 07:30.
    const DateTime local = DateTime::Parse("2027-01-04T12:00:00+01:00").value();
    EXPECT_EQ(local.ToString(), "2027-01-04T07:30:00-03:30");
    EXPECT_EQ(local.ToUtc(), DateTime::FromCivil(2027, 1, 4, 11));
    // The clock is a local variable, so it is taken out before it goes out of scope.
    Clock::Install(nullptr);

    EXPECT_EQ(local.AddDays(1e300), DateTime::Max());
    EXPECT_EQ(local.AddDays(-INFINITY), DateTime::Min());
}

TEST(Math, ConversionsSaturateAndHalvesGoToEven) {
    // Ties go to the even neighbour: 2.5 to 2, and -3.5 to -4.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    EXPECT_EQ(FloorToInt(1e30), INT32_MAX);
    // 2^63 is one more than the largest 64-bit signed value.
    EXPECT_EQ(SaturatingCast<std::int64_t>(0x1p63), INT64_MAX);
    EXPECT_EQ(RoundToInt(NAN), 0);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({30, 200, 310})), Vec3(30, 200, 310)), 1e-3f);
}

TEST(Random, ARestoredStateRepeatsItselfAndRangesLeaveOutTheirEnd) {
    Random random(42);
    // A copy holds the whole state, so assigning it back replays the same numbers.
    const Random saved = random;
    const std::uint64_t first = random.Next();
    EXPECT_NE(random.Next(), first);
    random = saved;
    EXPECT_EQ(random.Next(), first);

    std::set<int> seen;
    // 200 draws make it all but certain that each of the four values turns up.
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-2, 2));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
}

}  // namespace
}  // namespace engine

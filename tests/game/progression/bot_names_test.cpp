/*
 * Holds the leaderboard bot names to what they must keep: the same seeds give the same names in
 * every language, no name contains a rude word, and making names draws nothing from the shared
 * random source. The first group of tests loads the generator asset that the leaderboards use,
 * with a fixed device and a reset wherever the order of calls could matter. The second group
 * builds tiny rules by hand, with chances of 1, so that the expected text can be worked out on
 * paper. Syllable sets can remember what they have dealt, so a name is only repeatable from a
 * known state, which is why the reset comes before the names that are compared.
 */
#include <cstdlib>
#include <fstream>

#include "engine/core/random.h"
#include "engine/core/stable_text.h"
#include "engine/locale/localization.h"
#include "engine/platform/files.h"
#include "engine/scene/assets.h"
#include "game/progression/bot_names_sheet.h"
#include "game/progression/leaderboards/bot_name_generator.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace test {
namespace {

using ::testing::ElementsAreArray;

// A name that is a pure function of its seed, as the leaderboards need it.
class BotNamesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // One device for every run, so that the sheet stays the same.
        ReplaceFile(SaveDirectory() / "device.id", "0123456789abcdef0123456789abcdef 3eb1bd43\n");
        // The file is put in place after the base set-up has run, so the game is started again
        // with it there.
        Restart();
    }

    // The reset and the names that follow go through separate calls of this, so they belong
    // together only as long as each load hands back the same generator.
    static BaseRandomWordGenerator& Generator() {
        return *Assets::Load<BaseRandomWordGenerator>("model/bot_names/generator");
    }
    // The names of 200 bots of the main board: 90 noobs, 80 normal ones, 20 overtakers and 10 top players.
    static std::vector<std::string> Sheet() {
        // The test below calls this once per language. Without the reset, the second sheet would
        // go on from wherever the first one left the syllable sets.
        Generator().ResetState();
        std::vector<std::string> names;
        const std::pair<BotProgressionBehaviourType, int> rows[] = {{BotProgressionBehaviourType::NOOB, 90},
                                                                    {BotProgressionBehaviourType::NORMAL, 80},
                                                                    {BotProgressionBehaviourType::OVERTAKER, 20},
                                                                    {BotProgressionBehaviourType::TOP, 10}};
        // Steps of 10000 keep the seeds of the rows apart: noobs use 0 to 89, normal bots 10000 to
        // 10079, overtakers 20000 to 20019 and top players 30000 to 30009. The order of the rows
        // is also the order of the sheet, so a change here changes every line after it.
        for (std::uint32_t row = 0; row < std::size(rows); ++row) {
            for (int i = 0; i < rows[row].second; ++i) {
                names.push_back(
                    Generator()
                        .GenerateRandomLeaderboardName(LeaderboardVersion::MAIN, row * 10000 + i, rows[row].first)
                        .value());
            }
        }
        return names;
    }
};

TEST_F(BotNamesTest, TheSheetThatWasReadComesOutInEveryLanguage) {
    // One sheet serves all three languages, so a name must not depend on the language that is set.
    for (const char* language : {"en", "de", "es"}) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        const std::vector<std::string> names = Sheet();
        // TAVRIN_WRITE_BOT_NAMES=FILE writes a new sheet, to be read before it replaces the old one.
        if (const char* file = std::getenv("TAVRIN_WRITE_BOT_NAMES")) {
            // Opening the file empties it, so each language overwrites the one before and the
            // Spanish pass is what remains. The comparison below still runs, and still fails if
            // the new names differ from the old sheet.
            std::ofstream out(file);
            for (const std::string& name : names) out << name << '\n';
        }
        EXPECT_THAT(names, ElementsAreArray(BotNamesSheet)) << "the generator or its syllables have changed";
    }
}

TEST_F(BotNamesTest, NoNameHoldsAWordThatIsRudeInEnglishGermanOrSpanish) {
    // Written as they would be run together, in lower case.
    const std::vector<std::string_view> rude{
        "ass", "shit", "fuck", "dick", "cock", "cum", "fag", "tit", "sex", "nazi", "nigg", "niga", "rape", "porn",
        "scheis", "arsch", "fick", "kack", "hure", "fotze", "pimmel", "wichs", "spast", "schwuchtel", "neger", "puta",
        "puto", "culo", "mierda", "caca", "pene", "polla", "coño", "cono", "joder", "pendej", "cabron", "marica",
        "zorra", "perra", "verga", "teta", "moro", "gilipo", "mamon", "pedo", "kotex", "satan", "hitler",
        // Numbers that stand for something rude or hateful.
        "14", "18", "28", "69", "88", "187", "420", "666", "1312"};
    // The type runs through 1 to 5 and starts again, and the factor spreads the seeds out up to
    // 4999 * 7919 = 39587081, which still fits 32 bits.
    for (std::uint32_t index = 0; index < 5000; ++index) {
        const auto type = static_cast<BotProgressionBehaviourType>(1 + index % 5);
        // A type that no rule serves gives an empty name, which passes. Lower case is needed
        // because the search below is exact.
        const std::string name = ToLowerFixed(
            Generator().GenerateRandomLeaderboardName(LeaderboardVersion::EVENT, index * 7919, type).value_or(""));
        std::string joined;
        // Separators are dropped so that a word split over two parts is found as well: "as_s" is
        // searched as "ass", and "1-4" as "14".
        std::ranges::copy_if(name, std::back_inserter(joined), [](char c) { return c != '_' && c != '-'; });
        for (const std::string_view word : rude) EXPECT_EQ(joined.find(word), std::string::npos) << name;
    }
}

TEST_F(BotNamesTest, ANameDependsOnItsSeedAloneAndLeavesTheRandomSourceAsItWas) {
    // These are copies, so drawing from them at the end compares the two states without moving the
    // shared source on.
    const Random before = Random::Shared();
    const auto name = [](std::uint32_t index) {
        return Generator().GenerateRandomLeaderboardName(LeaderboardVersion::MAIN, index,
                                                         BotProgressionBehaviourType::NORMAL);
    };
    Generator().ResetState();
    const auto first = name(7);
    // The forty names in between move on whatever the syllable sets remember. After the reset,
    // name 7 has to come out as it did the first time.
    for (std::uint32_t other = 100; other < 140; ++other) name(other);
    Generator().ResetState();
    EXPECT_EQ(name(7), first);
    Random after = Random::Shared();
    Random expected = before;
    EXPECT_EQ(after.Next(), expected.Next());
}

class BotNameRulesTest : public EngineTest {};

TEST_F(BotNameRulesTest, TheRulesPartsAndSymbolsFollowTheirData) {
    auto number = std::make_shared<RandomNumberSet>();
    // The number is rounded and then filled up with zeros: 7.6 becomes 8 and then "008". A longer
    // number such as 12345 is not cut.
    number->MinDigits = 3;
    EXPECT_EQ(number->Format(7.6f), "008");
    EXPECT_EQ(number->Format(12345), "12345");

    auto word = std::make_shared<SyllableSet>();
    word->Syllables = {"Zorb"};
    BaseRandomWordGenerator generator;
    // Both chances are 1, so the rule and its symbol are certain and the test can name the exact
    // text for each of its forty seeds.
    WordGeneratorRule joined{.ChanceToUseThisRule = 1, .ChanceToPutSymbolsBetweenParts = 1, .SpecialSymbols = {"_"}};
    joined.WordGeneratorTokenUnits = {{1, word}, {1, number}};
    // Otherwise the casing could change, and the result would no longer start with "Zorb".
    joined.AllowCaseOverride = false;
    joined.DisableFor = {BotProgressionBehaviourType::NEMESIS};
    WordGeneratorRule plain{
        .ChanceToUseThisRule = 1, .WordGeneratorTokenUnits = {{1, word}}, .AllowCaseOverride = false};
    generator.GeneratorRules = {joined};
    EXPECT_FALSE(
        generator.GenerateRandomLeaderboardName(LeaderboardVersion::MAIN, 1, BotProgressionBehaviourType::NEMESIS))
        << "no rule is for nemeses";
    // For a noob the joined rule is the only one there is. For a nemesis it is disabled, so even
    // with both rules listed only the plain one can be picked, whatever the seed.
    for (std::uint32_t index = 0; index < 40; ++index) {
        generator.GeneratorRules = {joined};
        const std::string bot =
            generator.GenerateRandomLeaderboardName(LeaderboardVersion::MAIN, index, BotProgressionBehaviourType::NOOB)
                .value();
        // "Zorb_" has five characters and the number at least three digits, which makes eight the
        // shortest possible name.
        EXPECT_TRUE(bot.starts_with("Zorb_") && bot.size() >= 8) << bot;
        generator.GeneratorRules = {joined, plain};
        EXPECT_EQ(generator.GenerateRandomLeaderboardName(LeaderboardVersion::MAIN, index,
                                                          BotProgressionBehaviourType::NEMESIS),
                  "Zorb");
    }
}

TEST_F(BotNameRulesTest, ASetThatAvoidsRepeatsDealsOutAllItsSyllablesFirst) {
    SyllableSet set;
    set.Syllables = {"a", "b", "c", "d", "e"};
    set.MinimizeRepetition = true;
    std::vector<std::string> dealt;
    // Five draws from five different syllables must give each one once. The list is written in
    // alphabetical order, so the sorted draws can be compared with it directly.
    for (int i = 0; i < 5; ++i) dealt.push_back(set.GetRandomWordPart());
    std::vector<std::string> sorted = dealt;
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, set.Syllables);
    // The sixth draw starts the same order again instead of shuffling a new one. The reset then
    // has to go back to the first syllable, since without it the next draw would be the second one
    // dealt.
    EXPECT_EQ(set.GetRandomWordPart(), dealt.front());
    set.ResetState();
    EXPECT_EQ(set.GetRandomWordPart(), dealt.front()) << "a reset starts the same order again";
}

TEST_F(BotNameRulesTest, AWeightedPickTakesTheFirstRunningTotalAboveItsDraw) {
    EXPECT_EQ(BaseRandomWordGenerator::RandomWeighted({}), -1);
    std::array<int, 3> picked{};
    // The weights 1, 0 and 3 give running totals of 1, 1 and 4. A draw below 1 picks index 0 and a
    // higher one index 2. Index 1 never has the first total above the draw, and index 2 gets 3 / 4
    // of the picks. An answer of -1 would make at() throw.
    for (int draw = 0; draw < 3000; ++draw) ++picked.at(BaseRandomWordGenerator::RandomWeighted({1, 0, 3}));
    EXPECT_EQ(picked[1], 0);
    EXPECT_NEAR(picked[2] / 3000.0, 0.75, 0.05);
}

}  // namespace
}  // namespace test

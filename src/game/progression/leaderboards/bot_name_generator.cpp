/*
 * Builds bot names from weighted rules, each a row of parts made by syllable, number or mixed
 * sets. GenerateRandomLeaderboardName seeds the shared random source, picks a rule by weight, lets
 * it join its parts and may then change the case. Rules and sets draw from that one source, so
 * adding or reordering draws changes the names a seed gives. Shuffled sets also keep a position
 * between calls, which ResetState rewinds.
 */
#include "game/progression/leaderboards/bot_name_generator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>

#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/core/stable_text.h"
#include "engine/platform/device.h"

namespace game {

REGISTER_TYPE(SyllableSet);
REGISTER_TYPE(RandomNumberSet);
REGISTER_TYPE(MultiGenerationSet);
REGISTER_TYPE(BaseRandomWordGenerator);

namespace {

// Keeps the shared random source as it was, whatever is drawn meanwhile.
class SavedRandomState {
public:
    SavedRandomState() : _saved(Random::Shared()) {}
    // Runs on every way out of the scope, early returns and exceptions included.
    ~SavedRandomState() { Random::Shared() = _saved; }
    SavedRandomState(const SavedRandomState&) = delete;
    SavedRandomState& operator=(const SavedRandomState&) = delete;

private:
    Random _saved;
};

// Looks at bytes, as the text is UTF-8: À is C3 80 and Þ is C3 9E, so after a C3 the second byte
// decides. An empty part counts as neither.
bool StartsWithDigitOrCapital(const std::string& part) {
    if (part.empty()) return false;
    const auto first = static_cast<unsigned char>(part.front());
    // À-Þ are capitals too.
    const bool latin1Capital = first == 0xc3 && part.size() > 1 && static_cast<unsigned char>(part[1]) >= 0x80 &&
                               static_cast<unsigned char>(part[1]) <= 0x9e;
    return (first >= '0' && first <= '9') || (first >= 'A' && first <= 'Z') || latin1Capital;
}

}  // namespace

void RandomWordGenerationSet::Describe(Fields& f) {
    f("TokenIdentifier", TokenIdentifier)("Example", Example);
}

void SyllableSet::Describe(Fields& f) {
    RandomWordGenerationSet::Describe(f);
    f("Syllables", Syllables)("MinimizeRepetition", MinimizeRepetition);
}

void SyllableSet::Check() const {
    Require(!Syllables.empty(), "a syllable set needs syllables");
}

std::string SyllableSet::GetRandomWordPart() {
    if (!MinimizeRepetition) {
        if (Syllables.empty()) return {};
        return Syllables[static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(Syllables.size())))];
    }
    if (!_hasRuntimeCopy) {
        _runtimeSyllables = Syllables;
        _hasRuntimeCopy = true;
    }
    if (!_isShuffled) {
        // The shuffle draws from the shared source; putting that back keeps the caller's later
        // draws the same whether or not this was the set's first use.
        const SavedRandomState keep;
        Random::Shared().Shuffle(_runtimeSyllables);
        _isShuffled = true;
    }
    if (_runtimeSyllables.empty()) return {};
    if (_currentIndex >= _runtimeSyllables.size()) _currentIndex = 0;
    return _runtimeSyllables[_currentIndex++];
}

// Adds an empty entry between two spaces in a row, and also after a space at the end or for an
// empty text, since the loop still runs when start equals the size.
void SyllableSet::Parse(std::string_view text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        Syllables.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Drops the shuffled copy as well, so that the next draw copies and shuffles the list afresh.
void SyllableSet::Sort() {
    std::ranges::sort(Syllables);
    _isShuffled = false;
    _hasRuntimeCopy = false;
    _runtimeSyllables.clear();
}

void RandomNumberSet::Describe(Fields& f) {
    RandomWordGenerationSet::Describe(f);
    f("MinDigits", MinDigits)("From", From)("To", To);
}

void RandomNumberSet::Check() const {
    Require(MinDigits >= 1 && MinDigits <= 9, "MinDigits must be from 1 to 9");
    Require(From <= To, "From must not lie above To");
}

std::string RandomNumberSet::GetRandomWordPart() {
    return Format(Random::Shared().Range(From, To));
}

std::string RandomNumberSet::Format(float drawn) const {
    // Rounds halves away from zero before formatting: 2.5 becomes 3, where the format alone would
    // give 2. With MinDigits 4, a draw of 41.6 becomes "0042".
    const double whole = std::round(static_cast<double>(drawn));
    return fmt::format("{:0{}.0f}", whole, std::max(MinDigits, 1));
}

void MultiGenerationSet::Describe(Fields& f) {
    RandomWordGenerationSet::Describe(f);
    f("Subsets", Subsets);
}

std::string MultiGenerationSet::GetRandomWordPart() {
    std::vector<float> weights;
    // The weights keep the places of Subsets, so the picked index fits both. A subset without a
    // set keeps its share too and yields an empty part.
    for (const WordGeneratorTokenUnit& subset : Subsets) weights.push_back(subset.ChanceToBeUsed);
    const bool anyUsable = std::ranges::any_of(Subsets, [](const WordGeneratorTokenUnit& subset) {
        return subset.RandomGenerationSets && subset.ChanceToBeUsed > 0;
    });
    // RandomWeighted gives -1 for no weights and the last index when all are zero, so both cases
    // must end here.
    if (!anyUsable) return {};
    const int picked = BaseRandomWordGenerator::RandomWeighted(weights);
    const auto& set = Subsets[static_cast<std::size_t>(picked)].RandomGenerationSets;
    return set ? set->GetRandomWordPart() : std::string();
}

void MultiGenerationSet::ResetState() {
    for (const WordGeneratorTokenUnit& subset : Subsets) {
        if (subset.RandomGenerationSets) subset.RandomGenerationSets->ResetState();
    }
}

void WordGeneratorTokenUnit::Describe(Fields& f) {
    f("ChanceToBeUsed", ChanceToBeUsed)("RandomGenerationSets", RandomGenerationSets);
}

void WordGeneratorRule::Describe(Fields& f) {
    f("ChanceToUseThisRule", ChanceToUseThisRule)("_chanceToPutSymbolsBetweenParts", ChanceToPutSymbolsBetweenParts);
    f("specialSymbols", SpecialSymbols)("WordGeneratorTokenUnits", WordGeneratorTokenUnits);
    f("AllowCaseOverride", AllowCaseOverride)("DisableFor", DisableFor);
}

bool WordGeneratorRule::IsFor(BotProgressionBehaviourType botType) const {
    return std::ranges::find(DisableFor, botType) == DisableFor.end();
}

std::string WordGeneratorRule::GenerateRandomOutput() const {
    Random& random = Random::Shared();
    std::string text;
    bool hasParts = false;
    for (const WordGeneratorTokenUnit& token : WordGeneratorTokenUnits) {
        // The draw is made before the set is tested, so a token without a set still uses up one
        // number.
        if (!(token.ChanceToBeUsed > random.Value())) continue;
        if (!token.RandomGenerationSets) continue;
        const std::string part = token.RandomGenerationSets->GetRandomWordPart();
        // From the second used part on, this draw is made whatever the part looks like. With "_"
        // as the symbol, "Red" and "Fox" may give "Red_Fox", but "Red" and "fox" always give
        // "Redfox".
        if (hasParts && ChanceToPutSymbolsBetweenParts > random.Value() && StartsWithDigitOrCapital(part) &&
            !SpecialSymbols.empty()) {
            text += random.Pick(SpecialSymbols);
        }
        text += part;
        hasParts = true;
    }
    return text;
}

std::string WordGeneratorRule::GetExample() const {
    std::vector<std::string> examples;
    for (const WordGeneratorTokenUnit& token : WordGeneratorTokenUnits) {
        if (!token.RandomGenerationSets) continue;
        const std::string& example = token.RandomGenerationSets->Example;
        const std::string shown = example.empty() ? "Undefined" : example;
        // Brackets mark a part that may be left out: "Fox" at 1 and "99" at 0.5 read "Fox(99)".
        examples.push_back(token.ChanceToBeUsed < 1 ? "(" + shown + ")" : shown);
    }
    return fmt::format("{}", fmt::join(examples, ""));
}

void BaseRandomWordGenerator::Describe(Fields& f) {
    f("GeneratorRules", GeneratorRules)("_chanceThresholdForAllUpper", ChanceThresholdForAllUpper);
    f("_chanceThresholdForAllLower", ChanceThresholdForAllLower);
    f("_chanceThresholdForFirstLower", ChanceThresholdForFirstLower);
}

// Weights 1, 0, 3 give totals 1, 1, 4. A draw of 0.2 makes the threshold 0.8 and picks index 0; a
// draw of 0.5 makes it 2 and picks index 2. The strict comparison passes over the zero weight,
// whose total equals the one before.
int BaseRandomWordGenerator::RandomWeighted(const std::vector<float>& weights) {
    if (weights.empty()) return -1;
    std::vector<float> totals(weights.size());
    std::inclusive_scan(weights.begin(), weights.end(), totals.begin());
    const float threshold = totals.back() * Random::Shared().Value();
    const auto found = std::ranges::find_if(totals, [threshold](float total) { return total > threshold; });
    return static_cast<int>(found == totals.end() ? totals.size() - 1 : found - totals.begin());
}

std::optional<std::string> BaseRandomWordGenerator::GenerateRandomLeaderboardName(
    LeaderboardVersion leaderboardVersion, std::uint32_t generationIndex, BotProgressionBehaviourType botType) const {
    const SavedRandomState keep;
    const std::uint32_t seed =
        static_cast<std::uint32_t>(leaderboardVersion) + generationIndex + StableHash(Device::UniqueIdentifier());
    Random::Shared() = Random(seed);

    std::vector<const WordGeneratorRule*> candidates;
    for (const WordGeneratorRule& rule : GeneratorRules) {
        if (rule.IsFor(botType)) candidates.push_back(&rule);
    }
    // Must come before the pick, as RandomWeighted answers -1 for an empty list and the answer is
    // used as an index.
    if (candidates.empty()) return std::nullopt;
    std::vector<float> weights;
    for (const WordGeneratorRule* rule : candidates) weights.push_back(rule->ChanceToUseThisRule);
    const WordGeneratorRule& rule = *candidates[static_cast<std::size_t>(RandomWeighted(weights))];

    std::string text = rule.GenerateRandomOutput();
    const float caseDraw = Random::Shared().Value();
    if (!rule.AllowCaseOverride) return text;
    // The thresholds build on each other: with 0.3, 0.6 and 0.65, a draw below 0.3 gives capitals,
    // one from there to 0.6 small letters, one from there to 0.65 a small first letter, and a
    // higher one leaves the text alone.
    if (caseDraw < ChanceThresholdForAllUpper) return ToUpperFixed(text);
    if (caseDraw < ChanceThresholdForAllLower) return ToLowerFixed(text);
    if (caseDraw < ChanceThresholdForFirstLower) return LowerFirstFixed(text);
    return text;
}

// Const covers the rules only: the sets behind the shared pointers do change, also for other rules
// that use them.
void BaseRandomWordGenerator::ResetState() const {
    for (const WordGeneratorRule& rule : GeneratorRules) {
        for (const WordGeneratorTokenUnit& token : rule.WordGeneratorTokenUnits) {
            if (token.RandomGenerationSets) token.RandomGenerationSets->ResetState();
        }
    }
}

std::vector<std::string> BaseRandomWordGenerator::ListChances() const {
    std::vector<const WordGeneratorRule*> rules;
    float total = 0;
    for (const WordGeneratorRule& rule : GeneratorRules) {
        rules.push_back(&rule);
        total += rule.ChanceToUseThisRule;
    }
    std::ranges::stable_sort(rules, std::ranges::greater{}, &WordGeneratorRule::ChanceToUseThisRule);
    std::vector<std::string> lines;
    for (std::size_t rank = 0; rank < rules.size(); ++rank) {
        // A share in thousandths, cut down to a whole number: 0.5 of a total of 1.5 gives 333. All
        // rules count towards the total, whichever bots they are for.
        const int share = total > 0 ? static_cast<int>(rules[rank]->ChanceToUseThisRule / total * 1000) : 0;
        lines.push_back(fmt::format("{}: {}x {}", rank + 1, share, rules[rank]->GetExample()));
    }
    return lines;
}

}  // namespace game

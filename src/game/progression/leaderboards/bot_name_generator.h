#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/described.h"
#include "game/model/definitions/leaderboard_generation_settings.h"

namespace game {

// Produces one part of a name. Content makes the sets; several rules may share one.
class RandomWordGenerationSet : public Described {
public:
    std::string TokenIdentifier;
    std::string Example;

    void Describe(Fields& f) override;

    virtual std::string GetRandomWordPart() = 0;
    virtual void ResetState() {}
};

// A syllable or word from a list. With MinimizeRepetition the list is dealt out in a shuffled order, all of it before
// any comes again; the order is made at the set's first use and kept for the run.
class SyllableSet : public RandomWordGenerationSet {
public:
    std::vector<std::string> Syllables;
    bool MinimizeRepetition = false;

    void Describe(Fields& f) override;
    void Check() const override;

    std::string GetRandomWordPart() override;
    void ResetState() override { _currentIndex = 0; }

    // Appends the words of `text`, split at single spaces.
    void Parse(std::string_view text);
    void Sort();

private:
    std::vector<std::string> _runtimeSyllables;
    bool _isShuffled = false;
    bool _hasRuntimeCopy = false;
    std::size_t _currentIndex = 0;
};

// A whole number from a range, with leading zeros up to MinDigits.
class RandomNumberSet : public RandomWordGenerationSet {
public:
    int MinDigits = 1;
    float From = 0;
    float To = 10000;

    void Describe(Fields& f) override;
    void Check() const override;

    std::string GetRandomWordPart() override;
    // The text of a drawn number.
    std::string Format(float drawn) const;
};

struct WordGeneratorTokenUnit;

// One of several sets, picked by their weights.
class MultiGenerationSet : public RandomWordGenerationSet {
public:
    std::vector<WordGeneratorTokenUnit> Subsets;

    void Describe(Fields& f) override;

    std::string GetRandomWordPart() override;
    void ResetState() override;
};

// A part of a rule: used with its chance (or, inside a mix, its weight), and made by its set.
struct WordGeneratorTokenUnit {
    float ChanceToBeUsed = 0.5f;
    std::shared_ptr<RandomWordGenerationSet> RandomGenerationSets;

    void Describe(Fields& f);
};

// One way of building a name: its parts in order, the symbols that may stand between them, and the bots it is not for.
struct WordGeneratorRule {
    float ChanceToUseThisRule = 0.5f;
    float ChanceToPutSymbolsBetweenParts = 0;
    std::vector<std::string> SpecialSymbols;
    std::vector<WordGeneratorTokenUnit> WordGeneratorTokenUnits;
    bool AllowCaseOverride = true;
    std::vector<BotProgressionBehaviourType> DisableFor;

    void Describe(Fields& f);
    std::string GenerateRandomOutput() const;
    bool IsFor(BotProgressionBehaviourType botType) const;
    std::string GetExample() const;
};

// Makes the names of a leaderboard's bots from weighted rules. A name depends only on the leaderboard, the bot's
// index, the device and the data (and, while the game runs, on the order in which the sets were first used); the
// shared random source is left as it was found.
class BaseRandomWordGenerator : public Described {
public:
    std::vector<WordGeneratorRule> GeneratorRules;
    float ChanceThresholdForAllUpper = 0.3f;
    float ChanceThresholdForAllLower = 0.6f;
    float ChanceThresholdForFirstLower = 0.65f;

    void Describe(Fields& f) override;

    // None when no rule is for that kind of bot.
    std::optional<std::string> GenerateRandomLeaderboardName(LeaderboardVersion leaderboardVersion,
                                                             std::uint32_t generationIndex,
                                                             BotProgressionBehaviourType botType) const;
    // Lets cyclic sets start again from their first entry.
    void ResetState() const;

    // The index of the first running total above total x one draw, or the last; -1 when there are no weights.
    static int RandomWeighted(const std::vector<float>& weights);
    // One line for each rule, the likeliest first.
    std::vector<std::string> ListChances() const;
};

}  // namespace game

/*
 * Describes what a currency-generating building yields, costs and takes to build at each level.
 * Describe fills one list per quantity, and the getters read a single entry by level, so entry n
 * of every list belongs to the same level.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/core/numbers/sdouble.h"
#include "framework/core/numbers/sint.h"
#include "game/model/wallet/currency_amount.h"

namespace game {

// Counts on from 1, so DIAMONDS_SHORT is 4 and UPGRADE_CURRENCY_LONG is 9. Inserting a name in the
// middle shifts the numbers after it.
enum class BuildingCurrencyGeneratorType {
    GOLDBARS_SHORT = 1,
    GOLDBARS_NORMAL,
    GOLDBARS_LONG,
    DIAMONDS_SHORT,
    DIAMONDS_NORMAL,
    DIAMONDS_LONG,
    UPGRADE_CURRENCY_SHORT,
    UPGRADE_CURRENCY_NORMAL,
    UPGRADE_CURRENCY_LONG,
};
// Repeats the enumerators for lookup by name; one that is added only to the enum above has no name
// there.
BOOST_DESCRIBE_ENUM(BuildingCurrencyGeneratorType, GOLDBARS_SHORT, GOLDBARS_NORMAL, GOLDBARS_LONG, DIAMONDS_SHORT,
                    DIAMONDS_NORMAL, DIAMONDS_LONG, UPGRADE_CURRENCY_SHORT, UPGRADE_CURRENCY_NORMAL,
                    UPGRADE_CURRENCY_LONG)

// The table format of a town building that generates a currency. Its lists are indexed by level, from 0.
class BuildingCurrencyGeneratorData {
public:
    // The braces give 0, which matches no enumerator, so an unset type differs from every real
    // one.
    BuildingCurrencyGeneratorType GeneratorType{};
    CurrencyID CurrencyToGenerate = CurrencyID::Undefined;
    std::vector<SInt> CityStatusValues;
    std::vector<SDouble> MaxGeneratedAmounts;
    std::vector<SInt> SecondsToGenerateMaxAmounts;
    std::vector<SDouble> GoldBarCosts;
    std::vector<SInt> TimesToBuild;
    std::vector<SInt> MaxCostsToSkip;

    void Describe(Fields& f);

    int MaxLevel() const { return _maxLevel; }
    int RequiredCityStatus() const { return _requiredCityStatus; }
    // As in the getters below, at() throws std::out_of_range for a level outside the list: five
    // entries serve levels 0 to 4. A negative level turns into a huge index and throws too.
    int GetCityStatusValue(int level) const { return CityStatusValues.at(level); }
    double GetMaxGeneratedAmount(int level) const { return MaxGeneratedAmounts.at(level); }
    int GetSecondsToGenerateMaxAmount(int level) const { return SecondsToGenerateMaxAmounts.at(level); }
    double GetGoldBarCost(int level) const { return GoldBarCosts.at(level); }
    int GetTimeToBuild(int level) const { return TimesToBuild.at(level); }
    int GetMaxCostToSkip(int level) const { return MaxCostsToSkip.at(level); }

private:
    SInt _maxLevel;
    SInt _requiredCityStatus;
};

// The designer's notes on how those lists were worked out; nothing evaluates them.
struct BuildingCurrencyGeneratorDataFormulas {
    std::string CityStatusValueFormula;
    std::string MaxGeneratedAmountFormula;
    std::string SecondsToGenerateMaxAmountFormula;
    std::string GoldBarCostFormula;
    std::string TimeToBuildFormula;
    std::string MaxCostToSkipFormula;

    void Describe(Fields& f);
};

}  // namespace game

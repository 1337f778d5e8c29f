/*
 * Names the table columns for a currency generator's lists and for the formula notes that go with
 * them.
 */
#include "game/model/economy/building_currency_generator_data.h"

#include "engine/core/fields.h"

namespace game {

void BuildingCurrencyGeneratorData::Describe(Fields& f) {
    f("generator_type", GeneratorType)("currency_to_generate", CurrencyToGenerate);
    // These two fill private members, which other code reads through MaxLevel() and
    // RequiredCityStatus(). The lists are public and also have getters that check the index.
    f("max_upgrade_level", _maxLevel)("req_city_status", _requiredCityStatus);
    f("city_status_values", CityStatusValues)("max_generated_amounts", MaxGeneratedAmounts);
    f("seconds_to_generate_max_amounts", SecondsToGenerateMaxAmounts)("gold_bar_costs", GoldBarCosts);
    f("times_to_build", TimesToBuild)("max_costs_to_skip", MaxCostsToSkip);
}

void BuildingCurrencyGeneratorDataFormulas::Describe(Fields& f) {
    f("city_status_value_formula", CityStatusValueFormula)("max_generated_amount_formula", MaxGeneratedAmountFormula);
    f("seconds_to_generate_max_amount_formula", SecondsToGenerateMaxAmountFormula);
    f("gold_bar_cost_formula", GoldBarCostFormula)("time_to_build_formula", TimeToBuildFormula);
    f("max_cost_to_skip_formula", MaxCostToSkipFormula);
}

}  // namespace game

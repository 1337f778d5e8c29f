#pragma once

#include <string>
#include <vector>

#include "game/model/records/save_record.h"

namespace game {

struct CurrencyItem {
    std::string ID;
    double Value = 0;

    void Describe(Fields& f);
};

// The wallet file: every amount under its currency's save id.
class CurrencySO : public ASaveRecord {
public:
    std::vector<CurrencyItem> Items;

    void Describe(Fields& f) override;
    void WriteDefaults() override { Items.clear(); }
};

}  // namespace game

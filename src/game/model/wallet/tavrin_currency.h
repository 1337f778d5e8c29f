#pragma once

#include "game/model/wallet/currency.h"

namespace game {

// This game's one wallet. Starting amounts may be remote values, so it is built only once the fetch has ended.
class TavrinCurrency : public Currency {
public:
    // Finds or creates the wallet; empty once it has been destroyed.
    static Ref<TavrinCurrency> TavrinInstance();

private:
    void Awake() override;
    void OnDestroy() override;

    void InitCurrency() override;
    std::int64_t GetDefaultValue(const CurrencyDefinition& definition) const override;
    std::string GetDataStorageSaveName() const override { return "curr"; }
};

}  // namespace game

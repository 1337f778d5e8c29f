#pragma once

#include "framework/core/currencies/regenerating_currency.h"
#include "game/prelude.h"

namespace game {

// A regenerating amount whose limits a remote value may replace; its id is also the remote key. A value that cannot be
// used is ignored.
class RemoteAllowance : public RegeneratingCurrency {
public:
    RemoteAllowance(std::string id, const RegeneratingCurrencyConfig& defaults);

private:
    void AskForLimits();
};

}  // namespace game

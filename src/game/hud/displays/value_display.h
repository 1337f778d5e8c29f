#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game {

// A whole number behind a prefix, for content to set.
class ValueDisplay : public Component {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    void UpdateAmountText(int amount);

    Ref<Text> AmountText;

private:
    std::string _prefix;
};

}  // namespace game

#pragma once

#include <string>

namespace framework {

// The short notation of large amounts.
class CurrencyConvertor {
public:
    // Up to six digits and a suffix: "999,999", "1,235K", then M, B, T, AA, AB and so on. An amount that has
    // overflowed gives the infinity sign.
    static std::string Convert(double num);
};

}  // namespace framework

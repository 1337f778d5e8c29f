#pragma once

#include <string>

namespace framework {

// Texts that are made up rather than formatted.
class StringHelper {
public:
    // Random letters and digits, 22 at most.
    static std::string GetGloballyUniqueID(int length = 15);
};

}  // namespace framework

#pragma once

#include <string>
#include <string_view>

#include "engine/core/described.h"
#include "framework/prelude.h"

namespace framework {

// The version that the game shows and reports.
class GameVersion : public Described {
public:
    void Describe(Fields& f) override;

    // The first `depth` parts, each padded with zeros to the width that the digit at its place in `zeros` gives.
    std::string GetString(int depth = 3, std::string_view prefix = {}, std::string_view zeros = "003") const;
    int GetCode() const { return Major * 1'000'000 + Minor * 1'000 + Revision; }
    static void WriteVersion(std::string& builder, int version, int fillZeros);

    int Major = 0;
    int Minor = 0;
    int Revision = 0;
    int Package = 0;
};

}  // namespace framework

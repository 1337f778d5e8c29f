#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/described.h"
#include "framework/prelude.h"

namespace framework {

// The "saves" section of the settings: what save keys are derived from. Changing any of it orphans existing saves.
struct SaveSettings : Described {
    static std::shared_ptr<const SaveSettings> Current();
    // The key word of a kind of file, such as "appdata" or "slotdata". Throws when the settings have none.
    static std::string KeyWord(const std::string& file);

    void Describe(Fields& f) override;
    void Check() const override;

    std::string Salt;
    std::map<std::string, std::string> KeyWords;
};

}  // namespace framework

/*
 * Looks up the settings from which save keys are derived, and refuses a salt or key word of
 * unusable length.
 */
#include "framework/core/saves/save_settings.h"

#include "engine/core/fields.h"
#include "engine/scene/assets.h"

namespace framework {

REGISTER_TYPE(SaveSettings);

std::shared_ptr<const SaveSettings> SaveSettings::Current() {
    return Assets::Settings<SaveSettings>("saves");
}

std::string SaveSettings::KeyWord(const std::string& file) {
    // Holding the pointer keeps the settings alive while the iterator into them is in use.
    const auto settings = Current();
    const auto found = settings->KeyWords.find(file);
    if (found == settings->KeyWords.end()) {
        throw std::out_of_range("[SaveSettings] Add a key word for '" + file + "' to content/settings.yaml");
    }
    return found->second;
}

void SaveSettings::Describe(Fields& f) {
    f.Required("Salt", Salt)("KeyWords", KeyWords);
}

void SaveSettings::Check() const {
    Require(Salt.size() == 16, "the salt must have 16 bytes");
    // An empty table passes; a missing word shows only when KeyWord is asked for it and throws.
    for (const auto& [file, word] : KeyWords) Require(!word.empty(), "an empty key word leaves its file unencrypted");
}

}  // namespace framework

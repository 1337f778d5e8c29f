#pragma once

#include <string>

#include "framework/core/saves/json_data_storage_dirty.h"
#include "framework/core/saves/save_settings.h"
#include "game/prelude.h"

namespace game {

// The storage of one of the game's save files, under the key word that the settings give its kind. Its record holds
// the defaults until the owner loads it.
template <class Record>
class SaveFile : public JsonDataStorageDirty<Record> {
public:
    // A game mode's files, and their key words, begin with the mode's prefix.
    explicit SaveFile(const std::string& kind, const std::string& modePrefix = {})
        : JsonDataStorageDirty<Record>(modePrefix + kind, modePrefix + SaveSettings::KeyWord(kind), false) {}
};

}  // namespace game

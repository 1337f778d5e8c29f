/*
 * Writes the saved player name into a label on enabling, and again at each name-change signal
 * until disabled.
 */
#include "game/hud/widgets/player_profile_name_display.h"

#include "engine/core/fields.h"
#include "engine/ui/text/text.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"

namespace game {

REGISTER_TYPE(PlayerProfileNameDisplay);

void PlayerProfileNameDisplay::Describe(Fields& f) {
    f.Required("PlayerName", _playerName);
}

void PlayerProfileNameDisplay::OnEnable() {
    // With rich text off, tag-like characters in a name show as typed.
    _playerName->SetRichText(false);
    // The signal reports only later changes.
    ShowName();
    GlobalData::AppData()->SignalPlayerNameChanged.Add(this, &PlayerProfileNameDisplay::ShowName);
}

void PlayerProfileNameDisplay::OnDisable() {
    if (const auto data = GlobalData::AppData()) data->SignalPlayerNameChanged.RemoveAll(this);
}

void PlayerProfileNameDisplay::ShowName() {
    _playerName->SetText(GlobalData::AppData()->PlayerName());
}

}  // namespace game

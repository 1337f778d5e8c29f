/*
 * Binds soldier reports, their messages and the entries that tie a report to a unit level to their
 * field names. An entry starts with the level from its description, and RefreshLevel can replace
 * that with a remote value.
 */
#include "game/world/skins/soldier_reports.h"

#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "game/model/remote/remote_config_fetcher.h"

namespace game {

REGISTER_TYPE(SoldierReportPreset);

void SoldierReportMessage::Describe(Fields& f) {
    f("MessageTerm", MessageTerm)("AvatarOverride", AvatarOverride)("MessageIconOverride", MessageIconOverride);
}

void SoldierReportPreset::Describe(Fields& f) {
    f("Avatar", Avatar)("MessageIcon", MessageIcon)("RichTextEnabled", RichTextEnabled);
    f("ScrambleMode", ScrambleMode)("ScrambleChars", ScrambleChars)("Messages", Messages);
}

void SoldierReportEntry::Describe(Fields& f) {
    f("Level", _level)("ReportPreset", ReportPreset);
    f("OverrideLvlFromRemoteConfig", OverrideLvlFromRemoteConfig)("RemoteConfigID", RemoteConfigID);
}

// Does nothing unless the override is switched on and an ID is given. The callback holds this
// entry's address, so the entry must not be moved or copied elsewhere while a value is awaited.
void SoldierReportEntry::RefreshLevel() {
    if (!OverrideLvlFromRemoteConfig || RemoteConfigID.empty()) return;
    // The entry lives in its skin, which lasts for the run.
    RemoteConfigFetcher::GetValue(RemoteConfigID, {&Engine::Current(), [this](const RemoteConfigValue& value) {
                                                       // Without a value the described level stays, or -1
                                                       // if none was described.
                                                       if (value.HasValue()) _level = value.As<int>();
                                                   }});
}

}  // namespace game

/*
 * Builds the credits once, at Start, from the songs of the main mode and of the events. Authors
 * are joined by commas as the songs are walked, while their licences are gathered on the side and
 * added below, one to a line.
 */
#include "game/windows/profile/music_attributions_display.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/ui/text/text.h"
#include "game/model/definitions/attributed_song.h"
#include "game/progression/live_events/event_manager.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {
namespace {

template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
    // Null is dropped. Shared pointers are equal when they point to the same object, so two
    // objects with equal contents are both kept, in order of first appearance.
    if (item && std::ranges::find(list, item) == list.end()) list.push_back(item);
}

std::vector<std::shared_ptr<AttributedSong>> AllSongs() {
    const EventDefinitions& modes = *EventManager::Instance()->Definitions;
    std::vector skins{modes.MainGameMode->GameModeSkin};
    for (const auto& event : modes.Events) skins.push_back(event->GameModeSkin);

    std::vector<std::shared_ptr<AttributedSong>> songs;
    for (const auto& skin : skins) {
        for (const auto& song : skin->Music) AddOnce(songs, song);
        for (const auto& song : skin->TurboMusic) AddOnce(songs, song);
    }
    return songs;
}

}  // namespace

REGISTER_TYPE(MusicAttributionsDisplay);

void MusicAttributionsDisplay::Describe(Fields& f) {
    f.Required("Text", _text);
}

void MusicAttributionsDisplay::Start() {
    std::string credits;
    std::vector<std::shared_ptr<AttributionLicense>> licenses;
    for (const auto& song : AllSongs()) {
        // A song without an author is skipped whole, its licence included.
        if (song->AuthorAttribution.empty()) continue;
        credits += (credits.empty() ? "" : ", ") + song->AuthorAttribution;
        AddOnce(licenses, song->LicenseAttribution);
    }
    // AddOnce let no null in, so each licence can be read unchecked.
    for (const auto& license : licenses) credits += "\n" + license->Attribution;
    _text->SetText(credits);
}

}  // namespace game

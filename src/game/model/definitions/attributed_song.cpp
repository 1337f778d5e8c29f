/*
 * Binds songs and licence wordings to named data fields; the audio clip is declared as required,
 * while the credits are not.
 */
#include "game/model/definitions/attributed_song.h"

#include "engine/core/fields.h"

namespace game {

REGISTER_TYPE(AttributionLicense);
REGISTER_TYPE(AttributedSong);

void AttributionLicense::Describe(Fields& f) {
    f("Attribution", Attribution);
}

void AttributedSong::Describe(Fields& f) {
    f.Required("SongAudioClip", SongAudioClip);
    f("AuthorAttribution", AuthorAttribution)("LicenseAttribution", LicenseAttribution);
}

}  // namespace game

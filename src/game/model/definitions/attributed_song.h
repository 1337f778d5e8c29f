#pragma once

#include <memory>
#include <string>

#include "engine/audio/sound_clip.h"
#include "game/prelude.h"

namespace game {

// The wording of a licence, which many songs can share.
class AttributionLicense : public Described {
public:
    void Describe(Fields& f) override;

    std::string Attribution;
};

// A piece of music with its credits.
class AttributedSong : public Described {
public:
    void Describe(Fields& f) override;

    std::shared_ptr<SoundClip> SongAudioClip;
    std::string AuthorAttribution;
    std::shared_ptr<AttributionLicense> LicenseAttribution;
};

}  // namespace game

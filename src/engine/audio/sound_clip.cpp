/*
 * Registers the clip type and lists the fields that content fills.
 */
#include "engine/audio/sound_clip.h"

#include "engine/core/fields.h"

namespace engine {

REGISTER_TYPE(SoundClip);

void SoundClip::Describe(Fields& f) {
    f.Required("Data", Data)("Encoding", Encoding)("Seconds", Seconds);
}

}  // namespace engine

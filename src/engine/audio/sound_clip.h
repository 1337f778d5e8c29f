#pragma once

#include <string>
#include <string_view>

#include "engine/core/described.h"
#include "engine/core/enum_names.h"

namespace engine {

// All sound is kept and mixed at this rate.
inline constexpr int SampleRate = 44100;

// Effects are short and kept as 16-bit mono samples; music is Ogg Vorbis, decoded while it plays.
BOOST_DEFINE_ENUM_CLASS(SoundEncoding, Samples, Vorbis)

// An effect or a piece of music; the content build makes these from recipes and tunes.
class SoundClip : public Described {
public:
    void Describe(Fields& f) override;

    // The path of the blob, which is also the path of the source file.
    std::string Data;
    SoundEncoding Encoding = SoundEncoding::Samples;
    double Seconds = 0;
};

}  // namespace engine

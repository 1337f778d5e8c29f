#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio/sound_clip.h"
#include "engine/core/math.h"

namespace engine {

// Gives a clip's frames one after another, as left and right from -1 to 1.
class SampleSource {
public:
    // The bytes must outlive the source. Throws if they are not of that encoding.
    static std::unique_ptr<SampleSource> Open(SoundEncoding encoding, std::string_view bytes);
    virtual ~SampleSource() = default;

    // Nothing at the end of the clip.
    virtual std::optional<Vec2> Next() = 0;
    virtual void Rewind() = 0;
};

}  // namespace engine

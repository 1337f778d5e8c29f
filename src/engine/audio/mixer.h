#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/sample_source.h"

namespace engine {

// Each has a volume of its own.
enum class SoundGroup { Effects, Music };

// Adds up the playing voices into one stereo stream. Mix is called from the audio thread, the rest from the main one.
class Mixer {
public:
    using VoiceId = int;

    struct VoiceOptions {
        SoundGroup Group = SoundGroup::Effects;
        float Volume = 1;
        float Pitch = 1;
        bool Loops = false;
        float FadeInSeconds = 0;
    };

    VoiceId Start(std::unique_ptr<SampleSource> source, const VoiceOptions& options);
    // Even the shortest fade keeps the cut from clicking.
    void Stop(VoiceId voice, float fadeOutSeconds = 0.01f);
    void SetVolume(SoundGroup group, float volume);

    // Fills `frames`; no sample leaves the range from -1 to 1.
    void Mix(std::span<Vec2> frames);

private:
    struct Voice {
        VoiceId Id;
        std::unique_ptr<SampleSource> Source;
        VoiceOptions Options;
        float Fade = 1;
        float FadePerFrame = 0;
        // The voice is `Between` of the way from one source frame to the next.
        Vec2 From{0};
        Vec2 To{0};
        float Between = 1;
        bool Ended = false;

        Vec2 Advance();
    };

    std::mutex _mutex;
    std::vector<Voice> _voices;
    VoiceId _lastId = 0;
    std::array<float, 2> _volumes{1, 1};
    float _limiterGain = 1;
};

}  // namespace engine

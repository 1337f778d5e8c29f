/*
 * Mixes the voices block by block, resampling and fading each, and limits the sum. Start, Stop and
 * SetVolume share one mutex with Mix, which holds it for a whole block. Stop merely turns the fade
 * downward; the voice is removed by the Mix in which it falls silent. The limiter's gain carries
 * over from block to block.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t MaxVoices = 32;
// The limiter ducks at once to keep peaks under the ceiling, and comes back over about a quarter of a second.
constexpr float Ceiling = 0.95f;
constexpr float RecoveryPerFrame = 4.0f / SampleRate;

float StepPerFrame(float seconds) {
    // A fade lasts at least one frame, so 0 seconds gives a step of 1 and no division by zero.
    return 1 / std::max(seconds * SampleRate, 1.0f);
}

}  // namespace

Mixer::VoiceId Mixer::Start(std::unique_ptr<SampleSource> source, const VoiceOptions& options) {
    const std::scoped_lock lock(_mutex);
    if (_voices.size() >= MaxVoices) {
        // Voices stay in the order they were started, so the first match is the oldest. Music and
        // loops give way only when there is no other effect.
        const auto oldestEffect = std::ranges::find_if(_voices, [](const Voice& voice) {
            return voice.Options.Group == SoundGroup::Effects && !voice.Options.Loops;
        });
        _voices.erase(oldestEffect != _voices.end() ? oldestEffect : _voices.begin());
    }
    _voices.push_back({++_lastId, std::move(source), options, 0, StepPerFrame(options.FadeInSeconds)});
    // At a pitch of 0 the voice would never move on through its source, and so never end.
    _voices.back().Options.Pitch = Clamp(options.Pitch, 0.05f, 8);
    return _lastId;
}

void Mixer::Stop(VoiceId id, float fadeOutSeconds) {
    const std::scoped_lock lock(_mutex);
    const auto voice = std::ranges::find(_voices, id, &Voice::Id);
    if (voice != _voices.end()) voice->FadePerFrame = -StepPerFrame(fadeOutSeconds);
}

void Mixer::SetVolume(SoundGroup group, float volume) {
    const std::scoped_lock lock(_mutex);
    _volumes[static_cast<std::size_t>(group)] = volume;
}

Vec2 Mixer::Voice::Advance() {
    // Between starts at 1, so at normal pitch the first call reads one frame and returns exactly
    // that. At a pitch of 1.5 the calls read 1 or 2 frames in turn.
    for (Between += Options.Pitch; Between > 1 && !Ended; Between -= 1) {
        std::optional<Vec2> next = Source->Next();
        if (!next && Options.Loops) {
            Source->Rewind();
            next = Source->Next();
        }
        // A looping source that has nothing even after the rewind ends here too, instead of being
        // asked forever.
        Ended = !next;
        From = std::exchange(To, next.value_or(Vec2(0)));
    }
    Fade = Clamp01(Fade + FadePerFrame);
    Ended |= Fade == 0;
    return Lerp(From, To, Between) * (Fade * Options.Volume);
}

void Mixer::Mix(std::span<Vec2> frames) {
    const std::scoped_lock lock(_mutex);
    std::ranges::fill(frames, Vec2(0));
    for (Voice& voice : _voices) {
        const float volume = _volumes[static_cast<std::size_t>(voice.Options.Group)];
        for (std::size_t i = 0; i < frames.size() && !voice.Ended; ++i) frames[i] += voice.Advance() * volume;
    }
    std::erase_if(_voices, [](const Voice& voice) { return voice.Ended; });

    for (Vec2& frame : frames) {
        // Counting the ceiling as a peak keeps quiet frames from being boosted and silence from
        // dividing by zero. A peak of 1.9 brings the gain down to 0.5.
        const float peak = std::max({std::abs(frame.x), std::abs(frame.y), Ceiling});
        _limiterGain = std::min(_limiterGain + RecoveryPerFrame, Ceiling / peak);
        frame *= _limiterGain;
    }
}

}  // namespace engine

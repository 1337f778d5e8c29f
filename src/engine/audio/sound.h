#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/core/signal.h"

namespace engine {

class Mixer;

using SoundClipPtr = std::shared_ptr<SoundClip>;

struct PlayOptions {
    float Volume = 1;
    float Pitch = 1;
};

// Sound effects. A null clip plays nothing.
class Sound {
public:
    static void Play(const SoundClipPtr& clip, PlayOptions options = {});
    static void PlayOneOf(const std::vector<SoundClipPtr>& clips, PlayOptions options = {});

    static bool IsMuted();
    static void SetMuted(bool muted);

    // An effect or a song has begun that is not muted; also when there is no device to hear it on.
    static inline PerRunSignal<const SoundClip&> OnPlayed;

    // For whoever puts the sound out. Until this is first asked for, nothing is mixed.
    static std::shared_ptr<Mixer> Output();
};

// Background music: a list of songs that goes round for ever, each fading into the next. One song loops without a gap.
class Music {
public:
    // Fades from what is playing into the first of these; an empty list fades to silence.
    static void SetPlaylist(std::vector<SoundClipPtr> songs);
    static SoundClipPtr CurrentSong();

    static void SetCrossFadeSeconds(float seconds);
    static void SetVolume(float volume);
    static bool IsMuted();
    static void SetMuted(bool muted);
};

// An effect that repeats until it is stopped, or until this object goes.
class SoundLoop {
public:
    SoundLoop() = default;
    SoundLoop(const SoundLoop&) = delete;
    SoundLoop& operator=(const SoundLoop&) = delete;
    ~SoundLoop() { Stop(); }

    void Start(const SoundClipPtr& clip, PlayOptions options = {});
    void Stop();
    bool IsPlaying() const { return _isPlaying; }

private:
    std::weak_ptr<Mixer> _mixer;
    int _voice = 0;
    bool _isPlaying = false;
};

}  // namespace engine

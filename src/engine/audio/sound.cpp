/*
 * Starts effects, music and loops through one shared SoundSystem, which holds the mixer, the
 * volumes and the playlist for the static functions here. Voices go to the mixer, which is made
 * when the sound output is first asked for; until then a start can still send OnPlayed but yields
 * voice 0. In the Simulate phase the system compares unscaled time with the song's end and starts
 * the next song early enough to cross-fade.
 */
#include "engine/audio/sound.h"

#include "engine/audio/mixer.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/assets.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

struct SoundSystem : System {
    std::shared_ptr<Mixer> Output;
    bool EffectsMuted = false;
    bool MusicMuted = false;
    float MusicVolume = 1;
    float CrossFadeSeconds = 0.5f;

    std::vector<SoundClipPtr> Playlist;
    std::size_t SongIndex = 0;
    Mixer::VoiceId SongVoice = 0;
    double SongEnd = 0;

    Mixer::VoiceId StartVoice(const SoundClip& clip, const Mixer::VoiceOptions& options) const {
        // Muting only withholds the signal here. The voice still starts, so music begun while
        // muted runs on at volume 0 and can be heard from the middle once unmuted.
        if (!(options.Group == SoundGroup::Music ? MusicMuted : EffectsMuted)) Sound::OnPlayed.Dispatch(clip);
        return Output ? Output->Start(SampleSource::Open(clip.Encoding, Assets::Blob(clip.Data)), options) : 0;
    }

    void StartSong(std::size_t index) {
        // Comes before the empty check, so that an empty playlist still fades out the old song,
        // and before SongVoice is overwritten.
        if (Output) Output->Stop(SongVoice, CrossFadeSeconds);
        if (Playlist.empty()) return;
        SongIndex = index % Playlist.size();
        const SoundClip& song = *Playlist[SongIndex];
        // Every song loops, so that a late frame cannot leave a gap before the next one comes in.
        SongVoice = StartVoice(song, {.Group = SoundGroup::Music, .Loops = true, .FadeInSeconds = CrossFadeSeconds});
        SongEnd = Time::Unscaled() + song.Seconds;
    }

    void ApplyVolumes() const {
        if (!Output) return;
        Output->SetVolume(SoundGroup::Effects, EffectsMuted ? 0 : 1);
        Output->SetVolume(SoundGroup::Music, MusicMuted ? 0 : MusicVolume);
    }

    void Run(FramePhase phase) override {
        if (phase != FramePhase::Simulate || Playlist.size() < 2) return;
        // A 60-second song begun at 100 with a fade of 0.5 ends at 160, so the next begins at
        // 159.5.
        if (Time::Unscaled() >= SongEnd - CrossFadeSeconds) StartSong(SongIndex + 1);
    }
};

SoundSystem& TheSystem() {
    return Engine::Use<SoundSystem>();
}

}  // namespace

void Sound::Play(const SoundClipPtr& clip, PlayOptions options) {
    if (clip && !IsMuted()) TheSystem().StartVoice(*clip, {.Volume = options.Volume, .Pitch = options.Pitch});
}

void Sound::PlayOneOf(const std::vector<SoundClipPtr>& clips, PlayOptions options) {
    if (!clips.empty()) Play(Random::Shared().Pick(clips), options);
}

bool Sound::IsMuted() {
    return TheSystem().EffectsMuted;
}

void Sound::SetMuted(bool muted) {
    TheSystem().EffectsMuted = muted;
    TheSystem().ApplyVolumes();
}

std::shared_ptr<Mixer> Sound::Output() {
    SoundSystem& system = TheSystem();
    if (!system.Output) system.Output = std::make_shared<Mixer>();
    // Volumes set before there was a mixer were only stored, so a new one gets them here.
    system.ApplyVolumes();
    return system.Output;
}

void Music::SetPlaylist(std::vector<SoundClipPtr> songs) {
    // StartSong dereferences its entry without a check, so no null may get into the playlist.
    std::erase(songs, nullptr);
    TheSystem().Playlist = std::move(songs);
    TheSystem().StartSong(0);
}

SoundClipPtr Music::CurrentSong() {
    const SoundSystem& system = TheSystem();
    return system.Playlist.empty() ? nullptr : system.Playlist[system.SongIndex];
}

void Music::SetCrossFadeSeconds(float seconds) {
    TheSystem().CrossFadeSeconds = seconds;
}

void Music::SetVolume(float volume) {
    TheSystem().MusicVolume = Clamp01(volume);
    TheSystem().ApplyVolumes();
}

bool Music::IsMuted() {
    return TheSystem().MusicMuted;
}

void Music::SetMuted(bool muted) {
    TheSystem().MusicMuted = muted;
    TheSystem().ApplyVolumes();
}

void SoundLoop::Start(const SoundClipPtr& clip, PlayOptions options) {
    Stop();
    if (!clip) return;
    _mixer = TheSystem().Output;
    _voice = TheSystem().StartVoice(*clip, {.Volume = options.Volume, .Pitch = options.Pitch, .Loops = true});
    _isPlaying = true;
}

void SoundLoop::Stop() {
    // Emptying _mixer makes a second Stop leave the mixer alone, and a mixer that is already gone
    // is skipped.
    if (const std::shared_ptr<Mixer> mixer = std::exchange(_mixer, {}).lock()) mixer->Stop(_voice);
    _isPlaying = false;
}

}  // namespace engine

/*
 * Mixes sound without a device and reads the level of the last frame to tell what is playing. The
 * two clips have different constant levels, and levels add up, so one number identifies clip,
 * volume and fade. Game frames and mixed audio advance together in LevelAfter, which keeps both
 * timelines in step.
 */
#include "engine/audio/sound.h"

#include "engine/audio/mixer.h"
#include "support/engine_test.h"

namespace test {
namespace {

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        // Clips of a constant level, so that the mix tells what is playing and how loudly.
        Pack::Contents contents;
        // As 16-bit samples these levels come out of the mix as 4096 / 32768 = 0.125 and 16384 /
        // 32768 = 0.5.
        for (const auto& [name, level] : {std::pair{"quiet", 4096}, {"loud", 16384}}) {
            const std::vector<std::int16_t> second(SampleRate, static_cast<std::int16_t>(level));
            contents.Blobs[name].assign(reinterpret_cast<const char*>(second.data()), second.size() * 2);
        }
        _options.Packs.push_back(Pack::FromBytes(Pack::Encode(contents)));
        // The restart follows the new pack and comes before the mixer is fetched, so _mixer
        // belongs to the run that has the clips.
        Restart();
        _mixer = Sound::Output();
    }

    static SoundClipPtr Clip(std::string name) {
        const auto clip = std::make_shared<SoundClip>();
        clip->Data = std::move(name);
        clip->Seconds = 1;
        return clip;
    }

    // Plays on for that long, and answers the level at the end.
    float LevelAfter(double seconds) {
        std::vector<Vec2> frames(SampleRate / 60);
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            RunFrames();
            _mixer->Mix(frames);
        }
        return frames.back().x;
    }

    std::shared_ptr<Mixer> _mixer;
    const SoundClipPtr _quiet = Clip("quiet");
    const SoundClipPtr _loud = Clip("loud");
};

TEST_F(SoundTest, PitchShortensAnEffectAndALoopLastsUntilItGoes) {
    // At pitch 2 the one-second clip lasts 0.5 s: heard at 0.4 s as 0.5 * 0.5, gone at 0.6 s.
    Sound::Play(_loud, {.Volume = 0.5f, .Pitch = 2});
    EXPECT_FLOAT_EQ(LevelAfter(0.4), 0.25f);
    EXPECT_EQ(LevelAfter(0.2), 0);
    {
        // The inner scope ends the loop by destroying it, after it has played well past the clip's
        // one second.
        SoundLoop loop;
        loop.Start(_quiet);
        EXPECT_FLOAT_EQ(LevelAfter(2.5), 0.125f);
    }
    EXPECT_EQ(LevelAfter(0.1), 0);
}

TEST_F(SoundTest, EffectsAndMusicAreMutedSeparately) {
    Music::SetCrossFadeSeconds(0);
    Music::SetPlaylist({_quiet});
    Sound::Play(_loud);
    Music::SetMuted(true);
    EXPECT_FLOAT_EQ(LevelAfter(0.1), 0.5f);
    Music::SetMuted(false);
    Sound::SetMuted(true);
    EXPECT_FLOAT_EQ(LevelAfter(0.1), 0.125f);
}

TEST_F(SoundTest, APlaylistFadesFromSongToSongAndGoesRound) {
    Music::SetCrossFadeSeconds(0.2f);
    Music::SetPlaylist({_quiet, _loud});
    EXPECT_FLOAT_EQ(LevelAfter(0.5), 0.125f);
    // The second song starts 0.2 s before the first ends, at 0.8 s, so at 0.9 s the fade is
    // halfway. The first returns at 1.6 s and is alone again by 2 s.
    EXPECT_NEAR(LevelAfter(0.4), (0.125f + 0.5f) / 2, 0.05f);
    EXPECT_FLOAT_EQ(LevelAfter(0.4), 0.5f);
    EXPECT_FLOAT_EQ(LevelAfter(0.7), 0.125f);
}

TEST_F(SoundTest, APileOfEffectsDoesNotClip) {
    for (int i = 0; i < 100; ++i) Sound::Play(_loud);
    std::vector<Vec2> frames(1000);
    _mixer->Mix(frames);
    // The plain sum would be 100 * 0.5 = 50. The mix must stay loud and yet below 1.
    EXPECT_GT(frames.back().x, 0.9f);
    for (const Vec2& frame : frames) ASSERT_LT(frame.x, 1);
}

}  // namespace
}  // namespace test

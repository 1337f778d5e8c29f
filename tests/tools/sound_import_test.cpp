#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "content/content_build.h"
#include "content/importers/waveform.h"
#include "engine/audio/sample_source.h"
#include "engine/scene/assets.h"
#include "support/engine_test.h"

namespace test {
namespace {

using SoundImportTest = EngineTest;

TEST_F(SoundImportTest, MusicIsAsLongAsItsBarsAndRingsOnAcrossTheSeam) {
    const auto song = Assets::Load<SoundClip>("music/open_road.abc");
    const auto source = SampleSource::Open(song->Encoding, Assets::Blob(song->Data));
    std::vector<float> left;
    while (const std::optional<Vec2> frame = source->Next()) left.push_back(frame->x);

    // 36 bars of four beats, at 108 beats a minute.
    EXPECT_NEAR(song->Seconds, 80, 0.001);
    ASSERT_EQ(std::ssize(left), std::lround(song->Seconds * SampleRate));
    EXPECT_NEAR(left.front(), left.back(), 0.005);
    // The first notes have not sounded yet: this is the last chord dying away.
    const auto [lowest, highest] = std::ranges::minmax(std::span(left).first(64));
    EXPECT_GT(highest - lowest, 0.0005);
}

TEST_F(SoundImportTest, EverySongLastsLongEnoughAndCrossesItsSeamWithoutAJump) {
    int songs = 0;
    for (const std::string& path : Assets::List("music/")) {
        if (!path.ends_with(".abc")) continue;
        ++songs;
        const auto song = Assets::Load<SoundClip>(path);
        const auto source = SampleSource::Open(song->Encoding, Assets::Blob(song->Data));
        std::vector<Vec2> frames;
        while (const std::optional<Vec2> frame = source->Next()) frames.push_back(*frame);
        EXPECT_GE(song->Seconds, 45) << path;
        ASSERT_GT(frames.size(), 1000u) << path;

        // Played round, the last frame is followed by the first: that step must look like its neighbours.
        const auto step = [&](std::size_t from) {
            const Vec2 a = frames[from % frames.size()], b = frames[(from + 1) % frames.size()];
            return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
        };
        float largest = 0;
        for (std::size_t i = 1; i <= 200; ++i) largest = std::max({largest, step(i - 1), step(frames.size() - 1 - i)});
        EXPECT_LE(step(frames.size() - 1), 2 * largest + 0.001f) << path;
    }
    EXPECT_GE(songs, 19);
}

// One second of a tone in each ear, as a loop.
content::Waveform Loop(double leftHertz, double rightHertz) {
    std::vector<float> samples;
    for (int i = 0; i < SampleRate; ++i) {
        for (const double hertz : {leftHertz, rightHertz}) {
            samples.push_back(static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hertz * i / SampleRate)));
        }
    }
    const content::ScratchDirectory folder;
    content::WriteFile(folder.Path() / "loop.f32",
                       std::string_view(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)));
    return content::Waveform::Load(folder.Path() / "loop.f32", 2);
}

TEST(SoundImport, ALoopMustNotJumpWhereItMeetsItsStart) {
    EXPECT_NO_THROW(Loop(440, 220).RefuseGapOrClickAtSeam());
    // A quarter of a period short of the seam, the tone ends at its crest and leaps back to nothing.
    EXPECT_THAT([] { Loop(440, 220.25).RefuseGapOrClickAtSeam(); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("clicks")));
}

}  // namespace
}  // namespace test

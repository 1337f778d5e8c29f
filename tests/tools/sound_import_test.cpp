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

}  // namespace
}  // namespace test

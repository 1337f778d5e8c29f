#include "engine/core/per_run.h"

#include <gtest/gtest.h>

#include "engine/audio/sound.h"
#include "engine/locale/localization.h"
#include "engine/platform/vibrator.h"
#include "support/engine_test.h"

namespace test {
namespace {

PerRunSignal<int> heard;
PerRunRef<Tracked> held;
PerRun<int> counted;

// The fixture outlives every engine that it starts, so what it leaves in a static would reach the next run.
class PerRunTest : public EngineTest {
protected:
    void Listen() {
        heard.Add(this, [this](int value) { _heard.push_back(value); });
        Vibrator::OnPulse.Add(this, [this](std::int64_t) { _heard.push_back(-1); });
        Localization::OnLanguageChanged.Add(this, [this] { _heard.push_back(-2); });
        Sound::OnPlayed.AddOnce(this, [this](const SoundClip&) { _heard.push_back(-3); });
    }

    std::vector<int> _heard;
};

TEST_F(PerRunTest, TheNextRunBeginsWithNoListenersTargetsOrCounts) {
    Listen();
    held = this;
    *counted = 7;
    SceneObject::Create("Thing");
    const std::uint64_t version = SceneObject::HierarchyVersion();
    ASSERT_GT(version, 0u);

    heard.Dispatch(1);
    Vibrator::Vibrate(5);
    EXPECT_EQ(_heard, (std::vector<int>{1, -1}));
    ASSERT_TRUE(held);

    Restart();
    _heard.clear();
    heard.Dispatch(2);
    Vibrator::Vibrate(5);
    Localization::OnLanguageChanged.Dispatch();
    EXPECT_TRUE(_heard.empty());
    EXPECT_FALSE(heard.HasListeners());
    EXPECT_FALSE(Sound::OnPlayed.HasListeners());
    EXPECT_FALSE(held);
    EXPECT_EQ(held.Get(), nullptr);
    EXPECT_EQ(*counted, 0);
    EXPECT_LT(SceneObject::HierarchyVersion(), version);

    // And the new run's statics work as before.
    Listen();
    held = this;
    heard.Dispatch(3);
    EXPECT_EQ(_heard, (std::vector<int>{3}));
    EXPECT_TRUE(held == this);
}

// A listener that takes itself off while the engine shuts down finds an empty signal, and leaves it empty.
class LeavesOnDestroy : public Component {
    void Awake() override { heard.Add(this, &LeavesOnDestroy::Hear); }
    void OnDestroy() override { heard.Remove(this, &LeavesOnDestroy::Hear); }
    void Hear(int) {}
};
REGISTER_TYPE(LeavesOnDestroy);

TEST_F(PerRunTest, ATargetOrListenerGoneAtShutDownLeavesNothingBehind) {
    const Ref<LeavesOnDestroy> leaver = Make<LeavesOnDestroy>();
    held = leaver;
    ASSERT_TRUE(heard.HasListeners());
    Restart();
    EXPECT_FALSE(heard.HasListeners());
    EXPECT_FALSE(held);
    // A PerRunSignal passes where a Signal is asked for.
    Signal<int>& plain = heard;
    plain.Add(this, [this](int value) { _heard.push_back(value); });
    heard.Dispatch(4);
    EXPECT_EQ(_heard, (std::vector<int>{4}));
}

}  // namespace
}  // namespace test

#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "game/hud/windows/window_controller_extended.h"
#include "game/windows/lucky_wheel/lucky_wheel_rewards.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class PurchaseWithDiamondsButton;
class VideoButton;

// One slice of the wheel: its coloured sector, the glows that light up when it wins, and where its reward stands.
class LuckyWheelSegment : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Image> SegmentImage;
    std::vector<Ref<Image>> WinGlowImages;
    Ref<SceneObject> RewardRotationAnchor;
    // Where the reward stands under the anchor, and how it is turned.
    Vec3 RewardPosition{0, 300, 0};
    float RewardRotation = 0;

    // A sector of 1/n, turned to its place i of n and coloured.
    void Place(int index, int count, Color color);
    // Holds the reward at the middle of the sector; a jackpot glows.
    void ShowReward(const LuckyGameReward& reward, float halfAngle);
    void PlayWinGlow();
    void ResetWinGlow();
};

// The layout seed changes at 10:00 and at 22:00 of the local day: the hash of the next of those times.
DateTime LuckyWheelResetTime(DateTime localNow);
std::uint64_t LuckyWheelLayoutSeed(DateTime localNow);

// The "LuckyWheel" window: a wheel of rewards, spun for a video a few times a day or for diamonds. The reward is paid
// as the spin starts; the wheel then turns for a few seconds and stops on it.
class LuckyWheelWindowController : public WindowControllerExtended {
public:
    static constexpr int SpinCost = 5;

    void Describe(Fields& f) override;
    void Check() const override;

    std::vector<std::shared_ptr<ALuckyGameRewardDefinition>> RewardDefinitions;
    std::shared_ptr<ALuckyGameRewardDefinition> FirstTimeReward;

    bool IsSpinning() const { return _isSpinning; }
    // The segment of the last reward chosen, and the one under the pointer now; -1 before a spin.
    int ChosenSegment() const { return _chosenSegment; }
    int SegmentUnderPointer() const;
    const std::vector<std::shared_ptr<LuckyGameReward>>& RewardPool() const { return _rewardPool; }

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void PrepareToOpenWindow(const Payload& context) override;
    void OnWindowClosed(bool onPreload) override;

    void LayOutWheel();
    std::shared_ptr<LuckyGameReward> ChooseReward();
    void OnFreeSpin();
    void OnPaidSpin();
    void Spin(bool adWatched);
    Routine Spinning();
    void EndSpin();
    void RefreshFreeButton();
    void SetWheelAngle(float angle);
    void RefuseSpin();

    std::vector<Color> _segmentColors{Color(1, 0, 0), Color(0, 0, 1)};
    Ref<VideoButton> _freeSpinButton;
    Ref<Text> _freeSpinText;
    Ref<PurchaseWithDiamondsButton> _buySpin;
    Ref<ParticleSystem> _confettiParticles;
    Ref<SceneObject> _nextFreeSpinDisplay;
    Ref<Text> _timeUntilNextFreeTicket;
    std::vector<Ref<SceneObject>> _wheelSpinners;
    Ref<SceneObject> _wheelHead;
    int _numberOfSegments = 8;
    Ref<LuckyWheelSegment> _segmentTemplate;
    Ref<SceneObject> _segmentParent;
    Ref<SceneObject> _stickTemplate;
    Ref<SceneObject> _sticksParent;
    float _wheelSpinningDuration = 5;
    std::vector<Curve> _rotationsCurves;
    Ref<SceneObject> _closeButton;
    Curve _bumpCurve;
    // Optional: says what the pointer has stopped on, until the next spin.
    Ref<SceneObject> _wonDisplay;
    Ref<Text> _wonText;
    float _maxFallDownAngleDeltaPerSecond = 90;

    std::vector<std::shared_ptr<LuckyGameReward>> _rewardPool;
    std::vector<Ref<LuckyWheelSegment>> _segments;
    std::vector<Ref<SceneObject>> _sticks;
    float _angleOffset = 0;
    float _totalAngleOffset = 0;
    float _segmentAngle = 45;
    float _halfSegmentAngle = 22.5f;
    float _wheelAngle = 0;
    bool _isSpinning = false;
    bool _isSuppressingPopUps = false;
    int _chosenSegment = -1;
    float _sinceRefresh = 0;
};

}  // namespace game

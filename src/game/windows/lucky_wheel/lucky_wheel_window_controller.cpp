/*
 * Runs the lucky wheel window: it lays out the segments, draws a reward, pays it and turns the
 * wheel to it. Opening the window builds the wheel from a seed that holds until the next reset
 * time. A watched video or a purchase leads to Spin, which chooses and pays first and then starts
 * the Spinning routine; that ends in EndSpin, which gives the buttons back. _rewardPool and
 * _segments share their indices, and the angle fields carry the wheel's rest position from one
 * spin to the next.
 */
#include "game/windows/lucky_wheel/lucky_wheel_window_controller.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/anim/tween.h"
#include "engine/anim/tween_shortcuts.h"
#include "engine/audio/sound.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/format/date_time_helper.h"
#include "game/hud/buttons/purchase_with_diamonds_button.h"
#include "game/hud/buttons/video_button.h"
#include "game/hud/hints/hint_messages_manager.h"
#include "game/hud/notifications/notification_queue_manager.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/root/tavrin_game.h"
#include "game/progression/lucky_wheel/lucky_wheel.h"
#include "game/world/skins/current_skin.h"

namespace game {

REGISTER_TYPE(LuckyWheelSegment);
REGISTER_TYPE(LuckyWheelWindowController);

namespace {

// The extra turns of a spin, whole turns so that the wheel stops where the offset says.
constexpr std::array<float, 3> Rotations{1080, 1440, 1800};
constexpr float WinGlowSeconds = 1;
constexpr int WinGlowFlashes = 6;

// A remainder with the sign of the dividend.
float Remainder(float value, float divisor) {
    return std::fmod(value, divisor);
}

// Blinks up to full: `flashes` times on and off, each brighter, ending on.
Curve FlashCurve(int flashes) {
    Curve curve;
    curve.AddKey(0, 0);
    const int steps = flashes * 2;
    // Six flashes make 12 steps. Odd steps go up to 1, even ones drop to 0.6 of the time passed,
    // so the dips rise from 0.1 at step 2 through 0.2 at step 4 to 0.5 at step 10.
    for (int step = 1; step <= steps; ++step) {
        const float time = static_cast<float>(step) / static_cast<float>(steps);
        curve.AddKey(time, step % 2 == 1 ? 1.0f : time * 0.6f);
    }
    curve.AddKey(1, 1);
    return curve;
}

Quat AboutScreenAxis(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1));
}

}  // namespace

// ---- A segment

void LuckyWheelSegment::Describe(Fields& f) {
    f.Required("SegmentImage", SegmentImage)("WinGlowImages", WinGlowImages);
    f.Required("RewardRotationAnchor", RewardRotationAnchor);
    f("RewardPosition", RewardPosition)("RewardRotation", RewardRotation);
}

void LuckyWheelSegment::Place(int index, int count, Color color) {
    // With 8 segments each image fills 0.125 of the circle, and segment 3 is turned by 135
    // degrees.
    SegmentImage->SetFillAmount(1.0f / static_cast<float>(count));
    Object().GetTransform().SetLocalRotation(AboutScreenAxis(static_cast<float>(index) * 360.0f / count));
    SegmentImage->SetColor(color);
    // The glows copy the fill so that they cover exactly the slice they light up.
    for (const auto& glow : WinGlowImages) glow->SetFillAmount(SegmentImage->FillAmount());
    ResetWinGlow();
}

void LuckyWheelSegment::ShowReward(const LuckyGameReward& reward, float halfAngle) {
    reward.SetGlowActive(reward.IsJackpot());
    // Must come before the placement below, since Reparent puts the display back to the origin at
    // scale 1.
    reward.Reparent(RewardRotationAnchor);
    Transform& display = reward.RewardDisplay()->Object().GetTransform();
    display.SetLocalPosition(RewardPosition);
    display.SetLocalRotation(AboutScreenAxis(RewardRotation));
    // A slice starts at its own edge, so the anchor turns by half a slice to bring the reward to
    // the middle: 22.5 degrees with 8 segments.
    RewardRotationAnchor->GetTransform().SetLocalRotation(AboutScreenAxis(-halfAngle));
}

void LuckyWheelSegment::PlayWinGlow() {
    TweenPunchScale(RewardRotationAnchor->GetTransform(), Vec3(0.3f), 0.9f, 6);
    for (const auto& glow : WinGlowImages) {
        glow->Object().SetActive(true);
        glow->SetAlpha(0);
        // The fade runs from 0 to 1, so the values of the flash curve become the alpha itself.
        TweenFade(*glow, 1, WinGlowSeconds).SetEase(FlashCurve(WinGlowFlashes));
    }
}

void LuckyWheelSegment::ResetWinGlow() {
    for (const auto& glow : WinGlowImages) {
        // The tween goes first; a fade still running would write over the alpha set next.
        KillTweens(*glow);
        glow->SetAlpha(0);
        glow->Object().SetActive(false);
    }
}

// ---- The seed

DateTime LuckyWheelResetTime(DateTime localNow) {
    const DateTime date = localNow.Date();
    const int hour = localNow.TimeOfDay().Hours();
    // The wheel changes at 10:00 and 22:00 local time. At 09:59 the answer is 10:00 today, at
    // 10:00 sharp it is 22:00, and at 22:30 it is 10:00 tomorrow, 34 hours after the start of
    // today.
    if (hour < 10) return date.AddHours(10);
    if (hour < 22) return date.AddHours(22);
    return date.AddHours(10 + 24);
}

std::uint64_t LuckyWheelLayoutSeed(DateTime localNow) {
    const auto ticks = static_cast<std::uint64_t>(LuckyWheelResetTime(localNow).Ticks);
    // Folds both halves of the tick count into 32 bits. Because the ticks are those of the coming
    // reset, every moment before it gives the same seed.
    return static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32);
}

// ---- The window

void LuckyWheelWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f("RewardDefinitions", RewardDefinitions)("_segmentColors", _segmentColors);
    f.Required("_freeSpinButton", _freeSpinButton).Required("_freeSpinText", _freeSpinText);
    f.Required("_buySpin", _buySpin)("_confettiParticles", _confettiParticles);
    f.Required("_nextFreeSpinDisplay", _nextFreeSpinDisplay)
        .Required("_timeUntilNextFreeTicket", _timeUntilNextFreeTicket);
    f.Required("_wheelSpinners", _wheelSpinners).Required("_wheelHead", _wheelHead);
    f("_numberOfSegments", _numberOfSegments).Required("_segmentTemplate", _segmentTemplate);
    f.Required("_segmentParent", _segmentParent)("_stickTemplate", _stickTemplate)("_sticksParent", _sticksParent);
    f("_wheelSpinningDuration", _wheelSpinningDuration)("_rotationsCurves", _rotationsCurves);
    f.Required("_closeButton", _closeButton)("firstTimeReward", FirstTimeReward);
    f("_bumpCurve", _bumpCurve)("_maxFallDownAngleDeltaPerSecond", _maxFallDownAngleDeltaPerSecond);
    f("_wonDisplay", _wonDisplay)("_wonText", _wonText);
}

void LuckyWheelWindowController::Check() const {
    // The limits here guard later arithmetic: the colours are taken by a remainder of their count,
    // the spin divides by its duration, and a curve and a jackpot are picked from lists that must
    // not be empty.
    Require(_numberOfSegments > 1, "_numberOfSegments must be 2 or more");
    Require(!_segmentColors.empty(), "_segmentColors needs a colour");
    Require(!_rotationsCurves.empty(), "_rotationsCurves needs a curve");
    Require(_wheelSpinningDuration > 0, "_wheelSpinningDuration must be above 0");
    Require(std::ranges::any_of(RewardDefinitions, [](const auto& reward) { return reward && reward->IsJackpot; }),
            "RewardDefinitions needs a jackpot, which always stands on the wheel");
}

void LuckyWheelWindowController::Awake() {
    WindowControllerExtended::Awake();
    _freeSpinButton->SignalVideoWatched.Add(this, &LuckyWheelWindowController::OnFreeSpin);
    _buySpin->SignalOnPurchaseSuccess.Add(this, &LuckyWheelWindowController::OnPaidSpin);
}

void LuckyWheelWindowController::PrepareToOpenWindow(const Payload& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    RefreshFreeButton();
    // Added at each opening and removed in OnWindowClosed, unlike the button signals from Awake,
    // because the spin counter does not belong to the window.
    LuckyWheel::AdsPerDay().SignalOnRegenerated.Add(this, &LuckyWheelWindowController::RefreshFreeButton);
    LuckyWheel::AdsPerDay().SignalOnValueChanged.Add(this, &LuckyWheelWindowController::RefreshFreeButton);
    _buySpin->SetDiamondCost(SpinCost);
    // Needed before LayOutWheel, which centres the rewards and sets the wheel by the half angle.
    // With 8 segments it is 22.5 and the whole angle 45.
    _halfSegmentAngle = 360.0f / static_cast<float>(_numberOfSegments) * 0.5f;
    _segmentAngle = _halfSegmentAngle * 2;
    LayOutWheel();
}

void LuckyWheelWindowController::LayOutWheel() {
    // The displays hang under the segments' anchors by now, so they are destroyed before the
    // segments.
    for (const auto& reward : _rewardPool) reward->RewardDisplay()->Object().DestroyNow();
    for (const auto& segment : _segments) segment->Object().DestroyNow();
    for (const auto& stick : _sticks) stick->DestroyNow();
    _rewardPool.clear();
    _segments.clear();
    _sticks.clear();

    // The layout is the same between two reset times; the game's own draws go on as if it had not happened.
    Random& random = Random::Shared();
    const Random before = random;
    // From here to the restoring line each draw comes from the seeded generator. The number and
    // order of the draws decide the layout, so another draw in between, or another order of
    // RewardDefinitions, changes the wheel.
    random = Random(LuckyWheelLayoutSeed(Time::LocalNow()));

    std::vector<std::shared_ptr<ALuckyGameRewardDefinition>> jackpots;
    std::vector<std::pair<float, std::shared_ptr<ALuckyGameRewardDefinition>>> others;
    for (const auto& definition : RewardDefinitions) {
        if (definition->IsJackpot) {
            jackpots.push_back(definition);
        } else {
            // Each ordinary reward gets a random key, and sorting by the key shuffles them. Equal
            // keys keep the order of the definitions.
            others.emplace_back(random.Value(), definition);
        }
    }
    std::ranges::stable_sort(others, {}, &decltype(others)::value_type::first);
    std::vector<std::shared_ptr<ALuckyGameRewardDefinition>> entries;
    // The jackpot takes entry 0, so it is on the wheel even when there are more rewards than
    // segments.
    entries.push_back(random.Pick(jackpots));
    for (const auto& [key, definition] : others) entries.push_back(definition);
    random = before;

    const auto economy = GameMode::Current() ? GameMode::Current()->Economy() : nullptr;
    // Marks the end of the entries that find a place: with 12 entries and 8 segments, the last 4
    // are left off.
    const auto firstSegments = entries.begin() + std::min<std::ptrdiff_t>(std::ssize(entries), _numberOfSegments);
    if (economy && !economy->LuckyGameIntroWon() && FirstTimeReward &&
        std::find(entries.begin(), firstSegments, FirstTimeReward) == firstSegments) {
        // A lone jackpot leaves no entry 1, so room is made. The first-time reward then replaces
        // whatever stood there, and the jackpot at 0 is kept.
        if (entries.size() < 2) entries.resize(2);
        entries[1] = FirstTimeReward;
    }

    for (int i = 0; i < _numberOfSegments; ++i) {
        // With fewer entries than segments they start over: 5 entries on 8 segments put entries 0
        // to 2 on segments 5 to 7.
        const auto& definition = entries[static_cast<std::size_t>(i) % entries.size()];
        const auto reward = std::make_shared<LuckyGameReward>(definition, _segmentParent);
        reward->SetGlowActive(false);
        _rewardPool.push_back(reward);

        const Ref<LuckyWheelSegment> segment = Instantiate(_segmentTemplate, _segmentParent);
        segment->Place(i, _numberOfSegments, _segmentColors[static_cast<std::size_t>(i) % _segmentColors.size()]);
        if (_stickTemplate && _sticksParent) {
            const Ref<SceneObject> stick = Instantiate(_stickTemplate, _sticksParent);
            // The stick takes the segment's own rotation, without the half angle, and so stands at
            // the edge between two slices.
            stick->GetTransform().SetLocalRotation(segment->Object().GetTransform().LocalRotation());
            _sticks.push_back(stick);
        }
        segment->ShowReward(*reward, _halfSegmentAngle);
        _segments.push_back(segment);
    }
    _isSpinning = false;
    _chosenSegment = -1;
    if (_wonDisplay) _wonDisplay->SetActive(false);
    // The same angle at which the last spin ended, whole turns aside, so laying the wheel out
    // again leaves it where it stopped.
    SetWheelAngle(_totalAngleOffset + _halfSegmentAngle + _angleOffset);
}

std::shared_ptr<LuckyGameReward> LuckyWheelWindowController::ChooseReward() {
    const Ref<GameMode> mode = GameMode::Current();
    const bool isMain = mode && mode->Definition()->GameModePrefix() == GameModeSaveData::MainPrefix;
    // The first win in the main mode is fixed: FirstTimeReward, or the jackpot if none is set. If
    // it is not on the wheel, the intro stays open and the weights decide.
    if (isMain && !mode->Economy()->LuckyGameIntroWon()) {
        const auto first = std::ranges::find_if(_rewardPool, [this](const auto& reward) {
            return FirstTimeReward ? reward->Definition() == FirstTimeReward : reward->IsJackpot();
        });
        if (first != _rewardPool.end()) {
            mode->Economy()->SetLuckyGameIntroWon();
            return *first;
        }
    }

    float total = 0;
    for (const auto& reward : _rewardPool) total += reward->GetProbabilityWeight();
    float draw = Random::Shared().Range(0.0f, total);
    // Walks through the weights until the draw is used up. With weights 1, 2, 1 and a draw of 2.5,
    // the first leaves 1.5 and the second covers it. A reward on two segments counts twice.
    for (const auto& reward : _rewardPool) {
        if (reward->GetProbabilityWeight() >= draw) return reward;
        draw -= reward->GetProbabilityWeight();
    }
    // Reached if rounding leaves a little of the draw after the last weight.
    return _rewardPool.back();
}

void LuckyWheelWindowController::RefuseSpin() {
    HintMessagesManager::SpawnRefusal(HintMessagesManager::TryAgainLaterTerm(), *this);
}

void LuckyWheelWindowController::OnFreeSpin() {
    RegeneratingCurrency& spins = LuckyWheel::AdsPerDay();
    // The signal comes after the video, so the count is checked again before a spin is taken off.
    if (_isSpinning || spins.GetCurrentValue() <= 0) return RefuseSpin();
    spins.SetCurrentValue(spins.GetCurrentValue() - 1);
    RefreshFreeButton();
    Spin(true);
}

void LuckyWheelWindowController::OnPaidSpin() {
    if (_isSpinning) return RefuseSpin();
    Spin(false);
}

void LuckyWheelWindowController::Spin(bool adWatched) {
    // Takes the last spin's travel into the base angle; otherwise the wheel would jump back before
    // it turns. Whole turns drop out through the remainder.
    _totalAngleOffset = Remainder(_totalAngleOffset + _angleOffset, 360);
    const auto reward = ChooseReward();

    // Set before the reward is paid, so that the currency does not fly in and give away the
    // result; EndSpin lifts it.
    SuspendCurrencyFlyIns = true;
    NotificationQueueManager::Suppress();
    // Remembers that a Suppress is open, so that whichever of the three endings comes first
    // resumes it, and does so once.
    _isSuppressingPopUps = true;
    reward->ApplyReward();

    const auto found = std::ranges::find(_rewardPool, reward);
    const int k = static_cast<int>(found - _rewardPool.begin());
    // Keeps the stop off the exact middle yet well inside the slice: with a half angle of 22.5 the
    // shift is at most 7 degrees either way.
    const int a = static_cast<int>(std::floor(0.35f * _halfSegmentAngle));
    const int jitter = a > 0 ? Random::Shared().Range(-a, a) : 0;
    // With 8 segments, k of 3, no jitter and a base of 0, the offset is 180 - 135 = 45, and the
    // wheel comes to rest at 67.5.
    _angleOffset =
        180 - Remainder(static_cast<float>(k) * _segmentAngle + static_cast<float>(jitter) + _totalAngleOffset, 360);
    _chosenSegment = k;
    for (const auto& segment : _segments) segment->ResetWinGlow();
    if (_wonDisplay) _wonDisplay->SetActive(false);
    StartRoutine(Spinning());

    TavrinGame::Trigger(EventLuckyWheelSpin{.AdWatched = adWatched,
                                            .GemsSpent = adWatched ? 0.0 : static_cast<double>(_buySpin->DiamondCost()),
                                            .Reward = reward});
}

void LuckyWheelWindowController::SetWheelAngle(float angle) {
    _wheelAngle = angle;
    for (const auto& spinner : _wheelSpinners) spinner->GetTransform().SetLocalRotation(AboutScreenAxis(angle));
}

int LuckyWheelWindowController::SegmentUnderPointer() const {
    // The pointer stands at the top; the segments are laid out half a turn round from it.
    float under = Remainder(-(_wheelAngle + 180), 360);
    // The remainder keeps the sign, so a negative angle is brought into 0 to 360. A wheel at 67.5
    // gives -247.5, which becomes 112.5.
    if (under < 0) under += 360;
    // 112.5 / 45 is 2.5, rounded up to segment 3, the one Spin aimed at. A value in the last half
    // slice rounds up to the count, and the remainder turns that into segment 0.
    const int segment = static_cast<int>(std::ceil(under / _segmentAngle));
    return segment % _numberOfSegments;
}

Routine LuckyWheelWindowController::Spinning() {
    _isSpinning = true;
    _closeButton->SetActive(false);
    _buySpin->DisableWithMessage(HintMessagesManager::TryAgainLaterTerm());
    _freeSpinButton->SuppressWithMessage(HintMessagesManager::TryAgainLaterTerm());
    const float duration = _wheelSpinningDuration;
    float elapsed = 0;
    const float turns = Random::Shared().Pick(Rotations);
    const Curve& progress = Random::Shared().Pick(_rotationsCurves);
    float pointer = _wheelHead->GetTransform().LocalEulerAngles().z;
    int lastBump = -1;
    co_await NextFrame();

    while (true) {
        elapsed += Time::Delta();
        // The share is held at the curve's end, however long the last frame was. The curve has to
        // reach 1 there for the wheel to stop at the chosen segment.
        const float share = progress.Evaluate(std::min(elapsed / duration, 1.0f));
        const float angle = _totalAngleOffset + _halfSegmentAngle + share * (_angleOffset + turns);
        SetWheelAngle(angle);

        // How far the wheel has gone into the current slice: at 100 degrees with slices of 45 it
        // is 10.
        const float within = Remainder(angle, _segmentAngle);
        // Lets the pointer fall back towards 0 at a limited speed from either side, without
        // passing it.
        const float fallen = pointer > 0 ? std::max(0.0f, pointer - _maxFallDownAngleDeltaPerSecond * Time::Delta())
                                         : std::min(0.0f, pointer + _maxFallDownAngleDeltaPerSecond * Time::Delta());
        // The smaller angle wins, so a peg can push the pointer further to the negative side at
        // once, while its return takes time.
        pointer = std::min(_bumpCurve.Evaluate(within), fallen);
        _wheelHead->GetTransform().SetLocalRotation(AboutScreenAxis(pointer));
        const int peg = static_cast<int>(std::ceil(angle / _segmentAngle));
        // Several frames can fall in the last 15 percent of a slice; the peg number lets the sound
        // play once for each.
        if (peg != lastBump && within > 0.85f * _segmentAngle) {
            Sound::Play(CurrentSounds().LuckyWheelBump);
            lastBump = peg;
        }
        // Tested after the angle is set, so that the final position is drawn before the routine
        // ends.
        if (elapsed >= duration) break;
        co_await NextFrame();
    }
    EndSpin();
}

void LuckyWheelWindowController::EndSpin() {
    // Has to be cleared before RefreshFreeButton below, which leaves the button alone while a spin
    // runs.
    _isSpinning = false;
    if (_confettiParticles) {
        _confettiParticles->Object().SetActive(true);
        _confettiParticles->Clear();
        _confettiParticles->Play();
    }
    if (_chosenSegment >= 0) _segments[static_cast<std::size_t>(_chosenSegment)]->PlayWinGlow();
    // Read off the wheel itself, so that it tells what the pointer shows.
    if (_wonDisplay && _wonText) {
        _wonText->SetText(
            _rewardPool[static_cast<std::size_t>(SegmentUnderPointer())]->RewardDisplay()->Text->GetText());
        _wonDisplay->SetActive(true);
    }
    RefreshFreeButton();
    _buySpin->ReEnable();
    _closeButton->SetActive(true);
    SuspendCurrencyFlyIns = false;
    Sound::Play(CurrentSounds().SuccessCelebration);
    if (std::exchange(_isSuppressingPopUps, false)) NotificationQueueManager::ResumeSuppression();
    TavrinGame::Trigger(EventLuckyWheelSpinFinished{});
}

void LuckyWheelWindowController::RefreshFreeButton() {
    const RegeneratingCurrency& spins = LuckyWheel::AdsPerDay();
    const auto wait = spins.GetTimeToNextRecharge();
    _nextFreeSpinDisplay->SetActive(wait.has_value());
    if (wait)
        _timeUntilNextFreeTicket->SetText(DateTimeHelper::TimeToStringHighest2(std::max(0.0, wait->TotalSeconds())));
    _freeSpinText->SetText(fmt::format("{}/{}", spins.GetCurrentValue(), spins.RegenMax()));
    // The count and the countdown go on during a spin, but the button keeps the suppression that
    // Spinning gave it.
    if (_isSpinning) return;
    if (spins.GetCurrentValue() > 0) {
        _freeSpinButton->ResetSuppression();
    } else {
        _freeSpinButton->SuppressWithMessage(HintMessagesManager::TryAgainLaterTerm());
    }
}

void LuckyWheelWindowController::Update() {
    _sinceRefresh += Time::UnscaledDelta();
    // The countdown is refreshed about once a second, in unscaled time, so it keeps going when the
    // game's time is slowed or stopped.
    if (_sinceRefresh < 1) return;
    _sinceRefresh = 0;
    RefreshFreeButton();
}

// Closed in the middle of a spin, as when an event ends: the reward is paid already, and the pop-ups may go on.
void LuckyWheelWindowController::OnWindowClosed(bool onPreload) {
    LuckyWheel::AdsPerDay().SignalOnRegenerated.Remove(this, &LuckyWheelWindowController::RefreshFreeButton);
    LuckyWheel::AdsPerDay().SignalOnValueChanged.Remove(this, &LuckyWheelWindowController::RefreshFreeButton);
    // After a finished spin the flag is already false and nothing is resumed a second time.
    if (std::exchange(_isSuppressingPopUps, false)) NotificationQueueManager::ResumeSuppression();
    SuspendCurrencyFlyIns = false;
    _isSpinning = false;
    WindowControllerExtended::OnWindowClosed(onPreload);
}

void LuckyWheelWindowController::OnDestroy() {
    // Covers a window destroyed without being closed; after a normal close the flag is already
    // down.
    if (std::exchange(_isSuppressingPopUps, false)) NotificationQueueManager::ResumeSuppression();
    LuckyWheel::AdsPerDay().SignalOnRegenerated.Remove(this, &LuckyWheelWindowController::RefreshFreeButton);
    LuckyWheel::AdsPerDay().SignalOnValueChanged.Remove(this, &LuckyWheelWindowController::RefreshFreeButton);
    WindowControllerExtended::OnDestroy();
}

}  // namespace game

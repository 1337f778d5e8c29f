/*
 * Draws the progress towards the next free box each frame and lets a tap shorten the wait. The
 * times come from the mode's box manager, so nothing is counted here. When the manager reports a
 * blocked box, an animation takes over the fill, and _overridingFill keeps ShowProgress from
 * writing to it until the animation ends. A remote switch can turn the whole object off.
 */
#include "game/hud/buttons/skip_time_on_free_box_progress.h"

#include "engine/anim/tween_shortcuts.h"
#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/board/items/box_controller.h"
#include "game/board/items/unit_box_manager.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(SkipTimeOnFreeBoxProgress);

namespace {

constexpr float BlockedPunch = 1.2f;
constexpr float BlockedPunchSeconds = 0.15f;
constexpr float BlockedFlashSeconds = 0.3f;
constexpr Color BlockedColor{1, 0, 0, 1};

}  // namespace

void SkipTimeOnFreeBoxProgress::Describe(Fields& f) {
    AAutoGameModeBehaviour::Describe(f);
    f.Required("Button", _button).Required("ProgressFill", _progressFill);
    f.Required("OneSecondTimerParent", _oneSecondTimerParent);
    f("BoxImages", _boxImages)("OneSecondFill", _oneSecondFill)("SecondsRemainingText", _secondsRemainingText);
    f("FillParent", _fillParent)("PunchMultiplier", _punchMultiplier)("PunchDuration", _punchDuration);
    f("PunchVibrato", _punchVibrato)("PunchElasticity", _punchElasticity);
}

void SkipTimeOnFreeBoxProgress::Awake() {
    AAutoGameModeBehaviour::Awake();
    _button->OnClick.Add(this, &SkipTimeOnFreeBoxProgress::SkipTime);
    const auto takeSwitch = [this](const RemoteConfigValue& value) {
        // The value may arrive when the object is already active, so a false one switches it off
        // at once. A true one just sets the flag and activates nothing.
        _isEnabledByRemoteConfig = value.BooleanValue();
        if (!_isEnabledByRemoteConfig) Object().SetActive(false);
    };
    RemoteConfigFetcher::GetValue("instant_box_button", {this, takeSwitch});
}

void SkipTimeOnFreeBoxProgress::OnEnable() {
    AAutoGameModeBehaviour::OnEnable();
    // Other code may activate the object again after the switch has turned it off, so the flag is
    // checked on each enabling.
    if (!_isEnabledByRemoteConfig) Object().SetActive(false);
}

void SkipTimeOnFreeBoxProgress::OnGameModeLinked() {
    const BoxSkinDefinition& skin = GetGameMode()->GameModeSkin()->GetBoxSkinByQuality(BoxQuality::Free);
    // The sprite comes from the mode's skin, so it is set anew for each mode that is linked.
    for (const Ref<Image>& image : _boxImages) image->SetSprite(skin.ClosedSprite());
    if (BoxTimer()) BoxTimer()->SignalBoxSpawnBlocked.Add(this, &SkipTimeOnFreeBoxProgress::OnBoxSpawnFailed);
}

void SkipTimeOnFreeBoxProgress::OnGameModeWillUnlink() {
    _progressFill->SetFillAmount(0);
    // Relies on GetGameMode still returning the mode that is being left, since BoxTimer looks the
    // manager up afresh.
    if (BoxTimer()) BoxTimer()->SignalBoxSpawnBlocked.RemoveAll(this);
}

Ref<UnitBoxManager> SkipTimeOnFreeBoxProgress::BoxTimer() const {
    // Null without a mode as well as for a mode without a manager, so callers need just one check.
    return GetGameMode() ? GetGameMode()->UnitBoxManager() : nullptr;
}

void SkipTimeOnFreeBoxProgress::Update() {
    const Ref<UnitBoxManager> timer = BoxTimer();
    if (!timer) return _progressFill->SetFillAmount(0);

    // Whether the manager's own object is active tells if the wait is running. If it is not, the
    // bar stands full and the one-second timer is hidden.
    const bool isRunning = timer->Object().IsActiveSelf();
    _oneSecondTimerParent->SetActive(isRunning);
    if (isRunning) {
        ShowProgress(*timer);
    } else {
        _progressFill->SetFillAmount(1);
    }
}

void SkipTimeOnFreeBoxProgress::ShowProgress(const UnitBoxManager& timer) {
    const float period = timer.NextFreeBoxSpawnDeltaTime();
    // Time won by tapping counts like time that has passed: with a period of 10 seconds, 4 passed
    // and 2 tapped away, the bar stands at 0.6.
    const float passed = timer.TimeSinceLastFreeBoxSpawned() + timer.TimeReducedByTapping();
    if (!_overridingFill) _progressFill->SetFillAmount(passed / period);
    // Leaves the tapped time out, so that taps do not make this fill jump. After 4.3 seconds it
    // stands at 0.3.
    if (_oneSecondFill) _oneSecondFill->SetFillAmount(Repeat(timer.TimeSinceLastFreeBoxSpawned(), 1));
    // Rounds up, so 3.2 seconds left read 4 and the text reaches 0 only when the wait is over. The
    // lower bound covers taps that overshoot the period.
    if (_secondsRemainingText) _secondsRemainingText->SetText(std::to_string(std::max(CeilToInt(period - passed), 0)));
}

void SkipTimeOnFreeBoxProgress::SkipTime() {
    if (!BoxTimer()) return;
    if (_fillParent) {
        // The punch is mere feedback and needs the optional parent, while the time is reduced
        // either way.
        TweenPunchScale(*_fillParent, Vec3(_punchMultiplier), _punchDuration, _punchVibrato, _punchElasticity);
    }
    BoxTimer()->ReduceFreeBoxTime();
}

void SkipTimeOnFreeBoxProgress::OnBoxSpawnFailed() {
    // Leaves the bar empty and white, and the next ShowProgress fills in the real progress.
    const auto handBack = [this] {
        _progressFill->SetFillAmount(0);
        _progressFill->SetColor(Color::White());
        _overridingFill = false;
    };
    // Set before the animation starts, so that the next frame does not already write over the
    // fill.
    _overridingFill = true;
    // The punch and the flash start together. The flash is the longer one at 0.3 seconds against
    // 0.15, so it decides when the callback hands the fill back.
    TweenSequence(*this)
        .Append(TweenPunchScale(_progressFill->GetTransform(), Vec3(BlockedPunch), BlockedPunchSeconds)
                    .SetEase(Ease::OutBack))
        .Join(TweenColor(*_progressFill, BlockedColor, BlockedFlashSeconds).SetEase(Ease::InQuad))
        .AppendCallback({this, handBack});
}

}  // namespace game

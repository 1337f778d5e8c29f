/*
 * Runs a walking figure through a cycle of available, tapped and reset. A tap locks the figure,
 * plays one of several endings, changes the speed of its scenery section and pays out earnings for
 * a random number of minutes. The section's reset signal, or disabling the component, makes it
 * available again. Meanwhile the walk animation is retimed whenever the followed area's earnings
 * per second change.
 */
#include "game/world/bonuses/clickable_bonus.h"

#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "framework/view/helpers/ui_helpers.h"
#include "game/board/track/earning_area.h"
#include "game/model/definitions/referenced_float.h"
#include "game/model/wallet/currency.h"
#include "game/world/scenery/coin_emitter.h"
#include "game/world/scenery/procedural_scenery.h"

namespace game {

REGISTER_TYPE(ClickableBonus);

void ClickableBonus::Describe(Fields& f) {
    f.Required("Button", _button).Required("Animator", _animator).Required("CanvasGroup", _canvasGroup);
    f.Required("Section", _section).Required("FinishLine", _finishLine);
    f("AnimParamIsConsumed", _animParamIsConsumed)("AnimParamExplType", _animParamExplType);
    f("AnimParamWalkOffset", _animParamWalkOffset)("AnimParamWalkSpeedMultiplier", _animParamWalkSpeedMultiplier);
    f("MaxExplType", _maxExplType);
    f("TimeSkipRewardMinMinutes", TimeSkipRewardMinMinutes)("TimeSkipRewardMaxMinutes", TimeSkipRewardMaxMinutes);
    f.Required("AliveSpeed", _aliveSpeed).Required("DeadSpeed", _deadSpeed).Required("BaseTanksSpeed", _baseTanksSpeed);
}

void ClickableBonus::OnEnable() {
    _button->OnClick.Add(this, &ClickableBonus::OnClick);
    _section->SignalOnResetState.Add(this, &ClickableBonus::ResetState);
    // The area is remembered so that OnDisable unsubscribes from this same one, even if another
    // has become current since.
    _followedArea = ABaseEarningArea::Current();
    if (_followedArea) _followedArea->OnEarningsPerSecondChanged.Add(this, &ClickableBonus::UpdateRunSpeed);
}

void ClickableBonus::OnDisable() {
    // OnEnable does not reset anything, so a figure that was tapped and then disabled is made
    // ready here.
    ResetState();
    _button->OnClick.RemoveAll(this);
    _section->SignalOnResetState.RemoveAll(this);
    if (_followedArea) _followedArea->OnEarningsPerSecondChanged.RemoveAll(this);
}

void ClickableBonus::ResetState() {
    _isAvailable = true;
    _animator->SetBool(_animParamIsConsumed, false);
    _animator->SetFloat(_animParamWalkOffset, Random::Shared().Value());
    UpdateRunSpeed();
    _section->SpeedMultiplier = 1;
    _canvasGroup->BlocksRaycasts = true;
}

void ClickableBonus::UpdateRunSpeed() {
    // Slightly different for each, so that a group does not march in step.
    const float ownPace = Random::Shared().Range(0.9f, 1.1f);
    _animator->SetFloat(_animParamWalkSpeedMultiplier, ownPace * _deadSpeed->Value() / _baseTanksSpeed->Value());
}

void ClickableBonus::OnClick() {
    const Ref<ABaseEarningArea> area = ABaseEarningArea::Current();
    // Without an area there is nothing to compute a reward from, so the tap is ignored and the
    // figure stays available.
    if (!_isAvailable || !area) return;
    // Locked before anything is paid, so that a second tap on the same pass earns nothing.
    _isAvailable = false;
    _canvasGroup->BlocksRaycasts = false;
    // The upper end is excluded, hence the added one: a maximum of 2 gives 0, 1 or 2.
    _animator->SetInteger(_animParamExplType, Random::Shared().Range(0, _maxExplType + 1));
    _animator->SetBool(_animParamIsConsumed, true);

    const float minutes = Random::Shared().Range(TimeSkipRewardMinMinutes, TimeSkipRewardMaxMinutes);
    const CurrencyAmount reward = area->ComputeEarningsAfterTimeSkip(minutes).Currency;
    // The multiplier turns the alive speed into the dead one: with 2 alive and 3 dead it is 1.5.
    // ResetState puts it back to 1.
    _section->SpeedMultiplier = _deadSpeed->Value() / _aliveSpeed->Value();
    _finishLine->FinishReached(nullptr, reward);
    Currency::Instance()->AddCurrency(reward, GetCanvasPosition(GetTransform()), true);
}

}  // namespace game

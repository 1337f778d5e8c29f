/*
 * Shows in a cell the laps that the earning area runs for its unit. Marking a unit as earning
 * links it to an earning unit; from then on each update turns the lap position into a fill, and
 * each finished lap arrives through the virtual OnFinishReached, which leads to the earning
 * display. The animal and tank classes also take a view from the build-part pool when a skin is
 * applied and must give it back on despawn. The puppet and the animal with a track extend the
 * plain unit and have no such link.
 */
#include "game/board/items/always_earning_units.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/audio/sound.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/board/track/earning_area.h"
#include "game/model/modes/game_mode.h"
#include "game/world/pools/pools.h"
#include "game/world/scenery/coin_emitter.h"
#include "game/world/skins/current_skin.h"
#include "game/world/skins/figure_skin_definitions.h"
#include "game/world/skins/tank_skin_definition.h"
#include "game/world/views/figure_views.h"
#include "game/world/views/tank_view.h"

namespace game {

REGISTER_TYPE(SlotUnitControllerAlwaysEarning);
REGISTER_TYPE(AnimalSlotUnitController);
REGISTER_TYPE(AnimalSlotUnitController_WithTrack);
REGISTER_TYPE(PuppetSlotUnitController);
REGISTER_TYPE(GemSlotUnitController);
REGISTER_TYPE(TankSlotUnitController);

namespace {

// Puts the skin's view in the cell in place of the one that was there; without a template only removes it.
Ref<SceneObject> SwapInstance(Ref<SceneObject>& instance, const Ref<SceneObject>& original,
                              const Ref<Transform>& parent, const AUnitSkinDefinition& skin) {
    // The reference is cleared as the old part goes back, so the early return below leaves null
    // and not a part that the pool may hand to another unit.
    if (instance) Pools::DespawnBuildPart(*std::exchange(instance, nullptr));
    if (!original || !parent) return nullptr;
    instance = Pools::SpawnBuildPart(*original, &parent->Object());
    // A pooled part can still carry the placement of its last use, so position and scale are set
    // on each spawn.
    instance->GetTransform().SetLocalPosition(Vec3());
    instance->GetTransform().SetLocalScale(1);
    if (const auto view = instance->GetComponent<AnimalView>()) view->ApplySkin(skin, nullptr);
    return instance;
}

void ReturnInstance(Ref<SceneObject>& instance) {
    if (instance) Pools::DespawnBuildPart(*std::exchange(instance, nullptr));
}

}  // namespace

SlotUnitControllerAlwaysEarning::SlotUnitControllerAlwaysEarning() {
    _rules = {.Tap = TapWhileEarning::Nothing, .Drag = WhileEarning::Always, .Merge = WhileEarning::Always};
}

void SlotUnitControllerAlwaysEarning::Describe(Fields& f) {
    SlotUnitController::Describe(f);
    f("SpeedAnimator", _speedAnimator)("EarningProgressFill", _earningProgressFill);
    f("EarningFillMin", _earningFillMin)("EarningFillMax", _earningFillMax);
    f("EarningFillHighlightThreshold", _earningFillHighlightThreshold);
    f("EarningFillColor", _earningFillColor)("EarningFillHighlightColor", _earningFillHighlightColor);
    f("EarningFillHighlightGlow", _earningFillHighlightGlow)("EarningDisplay", _earningDisplay);
}

void SlotUnitControllerAlwaysEarning::Initialize(UnitSO& data) {
    SlotUnitController::Initialize(data);
    SetIsEarning(true);
}

// Any old link is dropped first, so calling this twice with true leaves one subscription, not two.
// Without an earning area the unit stays unlinked. The closing update empties the fill at once
// when earning stops, without waiting for the next frame.
void SlotUnitControllerAlwaysEarning::SetIsEarning(bool isEarning, bool isOnLoad) {
    SlotUnitController::SetIsEarning(isEarning, isOnLoad);
    UnlinkEarningUnit();
    if (isEarning) {
        if (const Ref<ABaseEarningArea> area = GetGameMode()->EarningArea())
            LinkEarningUnit(area->GetEarningUnit(*this));
    }
    UpdateEarningProgress();
}

void SlotUnitControllerAlwaysEarning::LinkEarningUnit(const Ref<EarningUnit>& unit) {
    UnlinkEarningUnit();
    _linkedEarningUnit = unit;
    if (unit) unit->OnFinishReachedByThisUnit.Add(this, &SlotUnitControllerAlwaysEarning::OnFinishReached);
}

void SlotUnitControllerAlwaysEarning::UnlinkEarningUnit() {
    // The field is emptied before the listener is removed, which makes a repeated call harmless;
    // the link, the earning switch and the despawn all rely on that.
    if (const Ref<EarningUnit> unit = std::exchange(_linkedEarningUnit, nullptr)) {
        unit->OnFinishReachedByThisUnit.RemoveAll(this);
    }
}

void SlotUnitControllerAlwaysEarning::OnAnySlotDragEnd() {
    // The end of a drag can reach a unit that has already left the board, and its opacity is then
    // left alone.
    if (IsSpawned()) SetOpacity(1);
}

void SlotUnitControllerAlwaysEarning::Update() {
    UpdateEarningProgress();
}

void SlotUnitControllerAlwaysEarning::UpdateEarningProgress() {
    if (_earningProgressFill.empty()) return;
    // The lap position is mapped onto the visible part of the picture. With a minimum of 0.2 and a
    // maximum of 0.8, a quarter of a lap gives 0.2 + 0.6 * 0.25 = 0.35. Without a link the fill is
    // 0, which may lie below the minimum.
    SetFill(_linkedEarningUnit ? std::lerp(_earningFillMin, _earningFillMax, _linkedEarningUnit->CurrentPosition())
                               : 0);
}

void SlotUnitControllerAlwaysEarning::SetFill(float fill) {
    if (_earningProgressFill.empty()) return;
    // The threshold is compared with the mapped fill, not with the lap. With the default 0.75 and
    // a range of 0.2 to 0.8, the highlight starts at (0.75 - 0.2) / 0.6, about 92% of the lap;
    // with a maximum below the threshold it would not start within a lap.
    const bool highlighted = fill >= _earningFillHighlightThreshold;
    // A template may go without the glow.
    if (_earningFillHighlightGlow) _earningFillHighlightGlow->SetActive(highlighted);
    for (const Ref<Image>& image : _earningProgressFill) {
        if (!image) continue;
        image->SetFillAmount(fill);
        image->SetColor(highlighted ? _earningFillHighlightColor : _earningFillColor);
    }
}

void SlotUnitControllerAlwaysEarning::ApplySkin(const AUnitSkinDefinition& skin) {
    SlotUnitController::ApplySkin(skin);
    const Ref<ABaseEarningArea> area = GetGameMode()->EarningArea();
    // A skin can be applied more than once in a unit's life, and the flag keeps that to one
    // subscription. If there is no area yet, the flag stays false and the next skin tries again.
    if (area && !_isSpeedListenerRegistered) {
        area->OnEarningsPerSecondChanged.Add(this, &SlotUnitControllerAlwaysEarning::UpdateSpeed);
        _isSpeedListenerRegistered = true;
    }
    // The signal reports only later changes, so the present state is read once here.
    UpdateSpeed();
}

void SlotUnitControllerAlwaysEarning::UpdateSpeed() {
    const Ref<ABaseEarningArea> area = GetGameMode() ? GetGameMode()->EarningArea() : nullptr;
    // The signal is about earnings in general, so this may run when double speed has not changed;
    // it copies the current state and does not toggle it.
    if (_speedAnimator && area) _speedAnimator->SetBool("DoubleSpeedActive", area->DoubleSpeed->IsActive());
}

void SlotUnitControllerAlwaysEarning::OnDespawned() {
    UnlinkEarningUnit();
    if (_isSpeedListenerRegistered) {
        if (const Ref<ABaseEarningArea> area = GetGameMode() ? GetGameMode()->EarningArea() : nullptr) {
            area->OnEarningsPerSecondChanged.RemoveAll(this);
        }
        // The flag is cleared even when the mode or its area is already gone. Left set, it would
        // keep this pooled object from subscribing the next time it is used.
        _isSpeedListenerRegistered = false;
    }
    SlotUnitController::OnDespawned();
}

void SlotUnitControllerAlwaysEarning::OnFinishReached(const CurrencyAmount& earnings) {
    ShowEarnings(earnings);
}

void SlotUnitControllerAlwaysEarning::ShowEarnings(const CurrencyAmount& earnings) {
    // This form credits the unit linked at the moment of the call. A caller that shows the amount
    // later must keep the unit itself and use the other form.
    ShowEarnings(_linkedEarningUnit, earnings);
}

void SlotUnitControllerAlwaysEarning::ShowEarnings(const Ref<EarningUnit>& unit, const CurrencyAmount& earnings) {
    if (_earningDisplay) _earningDisplay->FinishReached(unit, earnings);
}

void AnimalSlotUnitController::Describe(Fields& f) {
    SlotUnitControllerAlwaysEarning::Describe(f);
    f("TemplateParent", _templateParent)("AnimatorTriggerOnEarned", _animatorTriggerOnEarned);
}

void AnimalSlotUnitController::ApplySkin(const AUnitSkinDefinition& skin) {
    SlotUnitControllerAlwaysEarning::ApplySkin(skin);
    const auto* animal = dynamic_cast<const AnimalSkinDefinition*>(&skin);
    // A skin of another kind passes no template, so the old view is removed, the cell stays
    // without one and the animator below becomes null.
    SwapInstance(_currentInstance, animal ? animal->Template : nullptr, _templateParent, skin);
    _currentInstanceAnimator = _currentInstance ? _currentInstance->GetComponent<Animator>() : nullptr;
}

void AnimalSlotUnitController::OnFinishReached(const CurrencyAmount& earnings) {
    SlotUnitControllerAlwaysEarning::OnFinishReached(earnings);
    // The amount is shown first and does not depend on the clip; a template without a trigger name
    // plays none.
    if (_currentInstanceAnimator && !_animatorTriggerOnEarned.empty()) {
        _currentInstanceAnimator->SetTrigger(_animatorTriggerOnEarned);
    }
}

void AnimalSlotUnitController::OnDespawned() {
    ReturnInstance(_currentInstance);
    // The animator belongs to the part just returned, so keeping it could set off a clip on
    // another unit's view.
    _currentInstanceAnimator = nullptr;
    SlotUnitControllerAlwaysEarning::OnDespawned();
}

void AnimalSlotUnitController_WithTrack::Describe(Fields& f) {
    SlotUnitController::Describe(f);
    f("TemplateParent", _templateParent);
}

void AnimalSlotUnitController_WithTrack::ApplySkin(const AUnitSkinDefinition& skin) {
    SlotUnitController::ApplySkin(skin);
    const auto* animal = dynamic_cast<const AnimalSkinDefinition*>(&skin);
    // No animator is looked up, since this class has no handler for finished laps.
    SwapInstance(_currentInstance, animal ? animal->Template : nullptr, _templateParent, skin);
}

void AnimalSlotUnitController_WithTrack::OnDespawned() {
    ReturnInstance(_currentInstance);
    SlotUnitController::OnDespawned();
}

void PuppetSlotUnitController::Describe(Fields& f) {
    SlotUnitController::Describe(f);
    f.Required("PuppetView", _puppetView);
}

void PuppetSlotUnitController::ApplySkin(const AUnitSkinDefinition& skin) {
    SlotUnitController::ApplySkin(skin);
    // The view is described as required, so it is used without a null test.
    _puppetView->ApplySkin(skin, nullptr);
}

void GemSlotUnitController::Describe(Fields& f) {
    SlotUnitControllerAlwaysEarning::Describe(f);
    f("ColoredBg", _coloredBg);
}

void GemSlotUnitController::ApplySkin(const AUnitSkinDefinition& skin) {
    SlotUnitControllerAlwaysEarning::ApplySkin(skin);
    const auto* gem = dynamic_cast<const GemSkinDefinition*>(&skin);
    // Only a gem skin carries the colour; with any other kind the background keeps its present
    // tint.
    if (_coloredBg && gem) _coloredBg->SetColor(gem->PrimaryColor);
}

void TankSlotUnitController::Describe(Fields& f) {
    SlotUnitControllerAlwaysEarning::Describe(f);
    f("TemplateParent", _templateParent);
}

void TankSlotUnitController::ApplySkin(const AUnitSkinDefinition& skin) {
    SlotUnitControllerAlwaysEarning::ApplySkin(skin);
    // The old chassis goes back before the new skin is tested, so each early return below leaves
    // no view of the former skin behind.
    ReturnInstance(_currentInstance);
    _currentInstanceView = nullptr;
    const auto* tank = dynamic_cast<const TankSkinDefinition*>(&skin);
    if (!tank || !tank->ChassisTemplate || !_templateParent) return;
    _currentInstance = Pools::SpawnBuildPart(tank->ChassisTemplate->Object(), &_templateParent->Object());
    _currentInstance->GetTransform().SetLocalPosition(Vec3());
    _currentInstance->GetTransform().SetLocalScale(1);
    _currentInstanceView = _currentInstance->GetComponent<TankView>();
    if (!_currentInstanceView) return;
    _currentInstanceView->ApplySkin(*tank, true);
    _currentInstanceView->SkipAllAnimations();
}

void TankSlotUnitController::OnFinishReached(const CurrencyAmount& earnings) {
    if (!_currentInstanceView) return;
    _currentInstanceView->PlayShootAnim();
    const Ref<TankTowerView>& tower = _currentInstanceView->TowerView();
    // A tower's own sound comes before the skin's common one. The pitch varies by up to a tenth
    // either way, so that repeated shots do not sound identical.
    Sound::Play(tower && tower->ShootSound ? tower->ShootSound : CurrentSounds().TankShoot,
                {.Pitch = Random::Shared().Range(0.9f, 1.1f)});
    // The amount and the lap's unit are taken now: by the time the shot is out the unit may have merged or been sold,
    // and then the delay ends with it.
    TweenSequence(*this)
        .AppendInterval(EarningsDelay)
        .AppendCallback({this, [this, unit = LinkedEarningUnit(), earnings] { ShowEarnings(unit, earnings); }});
}

void TankSlotUnitController::OnDespawned() {
    // An amount may still be waiting out its quarter of a second. The tweens must end here, or it
    // could appear after this object has been reused for another unit.
    KillTweens(*this);
    ReturnInstance(_currentInstance);
    _currentInstanceView = nullptr;
    SlotUnitControllerAlwaysEarning::OnDespawned();
}

}  // namespace game

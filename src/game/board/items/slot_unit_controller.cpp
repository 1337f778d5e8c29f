/*
 * Keeps a unit's look in step with the earning state in its record. Initialize takes level and
 * state from the record, and later changes run through SetIsEarning, which writes the record,
 * updates the visuals and then tells the listeners. The solid picture with its shadow and the flat
 * ghost stand in for each other, and SetOpacity chooses between them. Drags borrow the ghost for a
 * while, and OnAnySlotDragEnd brings back the look that the record calls for. Movements go to the
 * picture while it shows, otherwise to the whole item.
 */
#include "game/board/items/slot_unit_controller.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween_shortcuts.h"
#include "engine/core/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/board/items/merge_rules.h"
#include "game/model/modes/game_mode.h"
#include "game/world/skins/current_skin.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(SlotUnitController);

namespace {

constexpr float OpacityWhenDragged = 0.5f;

// The remote switch counts only under AsRemoteSays; Always and Never decide without it.
bool Allows(WhileEarning rule, bool remoteSwitch) {
    return rule == WhileEarning::Always || (rule == WhileEarning::AsRemoteSays && remoteSwitch);
}

}  // namespace

void EarningUnitRules::Describe(Fields& f) {
    f("Tap", Tap)("Drag", Drag)("Merge", Merge);
}

void SlotUnitController::Describe(Fields& f) {
    ASlotItemController::Describe(f);
    f("Image", _image)("GhostImage", _ghostImage)("Shadow", _shadow);
    f("OpacityWhenEarning", _opacityWhenEarning)("TintWhenEarning", _tintWhenEarning);
    f("UnitAnimator", _unitAnimator)("EarningIcon", _earningIcon)("LevelText", _levelText)("DragPivot", _dragPivot);
    f("LevelBadge", _levelBadge)("LevelBadgeTemplate", _levelBadgeTemplate);
    f("EarningIconImage", _earningIconImage)("EarningIconTemplate", _earningIconTemplate);
    f("Rules", _rules);
}

void SlotUnitController::Initialize(UnitSO& data) {
    const std::shared_ptr<AGameModeSkin> skin = GetGameMode()->GameModeSkin();
    // This writes to the saved record itself: a unit of level 12 in a mode with 10 skins stays at
    // level 10 from here on.
    data.Level = std::min(data.Level, skin->GetUnitSkinCount());
    ApplySkin(*skin->GetUnitSkinByLevel(data.Level));
    SetLevelText(data.Level);
    // The state already equals the record's, so the one-argument overload would return early. This
    // one still sets the visuals and announces the unit as just loaded.
    SetIsEarning(data.IsEarning(), true);
}

void SlotUnitController::OnSpawned() {
    ASlotItemController::OnSpawned();
    // The base has already gone through SetOpacity, which switches the picture on but leaves its
    // own alpha and the shadow's scale as the last use left them.
    if (_image) _image->SetAlpha(1);
    if (_shadow) _shadow->GetTransform().SetLocalScale(1);
}

void SlotUnitController::ApplySkin(const AUnitSkinDefinition& skin) {
    SetSprite(skin.SpriteFront());
}

void SlotUnitController::SetSprite(const std::shared_ptr<Sprite>& sprite) {
    if (_image) _image->SetSprite(sprite);
    if (_ghostImage) _ghostImage->SetSprite(sprite);
}

void SlotUnitController::SetLevelText(int level) {
    if (_levelText) _levelText->SetText(std::to_string(level));
    // The text is hidden only once a badge picture has been made, so without one the level still
    // shows as text.
    if (ShowAsPicture(_levelBadge, _levelBadgeTemplate, level) && _levelText) _levelText->Object().SetActive(false);
    ShowAsPicture(_earningIconImage, _earningIconTemplate, 0);
}

bool SlotUnitController::ShowAsPicture(const Ref<Image>& image, const Ref<SceneObject>& badgeTemplate, int number) {
    if (!image) return false;
    const Ref<Canvas> canvas = image->GetCanvas();
    const std::shared_ptr<Sprite> badge =
        GetGameMode()->GameModeSkin()->GetBadge(badgeTemplate, number, canvas ? canvas->ScaleFactor() : 1);
    if (badge) image->SetSprite(badge);
    return badge != nullptr;
}

void SlotUnitController::SetIsEarning(bool isEarning) {
    // A repeated state is not announced again, so WillRemoveFromSlot on a resting unit passes in
    // silence.
    if (isEarning != IsEarning()) SetIsEarning(isEarning, false);
}

void SlotUnitController::SetIsEarning(bool isEarning, bool isOnLoad) {
    // The record comes first, so that a listener who asks IsEarning() gets the new state.
    LinkedData()->SetIsEarning(isEarning);
    SetEarningVisual(isEarning);
    OnIsEarningStateChanged.Dispatch(*this, isEarning, isOnLoad);
}

void SlotUnitController::SetEarningVisual(bool isEarning) {
    if (_earningIcon) _earningIcon->SetActive(isEarning);
    SetTint(isEarning ? _tintWhenEarning : Color::White());
    SetOpacity(isEarning ? _opacityWhenEarning : 1);
}

void SlotUnitController::SetOpacity(float opacity) {
    // Picture and ghost are never both visible: at 0.5 the picture and shadow are switched off and
    // the ghost gets alpha 0.5; at 1 they return and the ghost drops to alpha 0. The canvas group
    // of the base is not touched.
    const bool solid = opacity >= 1;
    if (_image) _image->Object().SetActive(solid);
    if (_shadow) _shadow->Object().SetActive(solid);
    if (_ghostImage) _ghostImage->SetAlpha(solid ? 0 : opacity);
}

void SlotUnitController::SetTint(Color tint) {
    // The ghost keeps its alpha, which belongs to SetOpacity; taking the tint's alpha of 1 would
    // make a hidden ghost appear.
    if (_ghostImage) _ghostImage->SetColor(tint.WithA(_ghostImage->GetColor().A));
}

Ref<Transform> SlotUnitController::ImageTransform() const {
    return _image ? &_image->GetTransform() : nullptr;
}

void SlotUnitController::PlayShowUpAnimation(bool delayed) {
    if (_unitAnimator) _unitAnimator->SetTrigger(delayed ? "ShowUpDelayed" : "ShowUp");
}

std::shared_ptr<Sprite> SlotUnitController::GetDragSprite() const {
    return _image ? _image->GetSprite() : nullptr;
}

bool SlotUnitController::IsCompatibleWith(const Ref<ISlotItemController>& other) const {
    // Two units of the top level do not merge, since there is no skin for the result.
    return MergeRules::CountsAsUnitOfLevel(other, Level()) && HasLevelAbove(Level());
}

bool SlotUnitController::IsCurrentlyDraggable() const {
    // The rules matter only while the unit earns; a resting unit can be dragged whatever they say.
    return !IsEarning() || Allows(_rules.Drag, MergeRules::AllowDragUnitsOnTrack());
}

bool SlotUnitController::CanCurrentlyReceiveDragEvents() const {
    return !IsEarning() || Allows(_rules.Merge, MergeRules::AllowMergeUnitsOnTrack());
}

void SlotUnitController::OnClicked() {
    if (!IsCurrentlyClickable()) return;
    Sound::Play(CurrentSounds().ButtonClick);
    SetIsEarning(false);
}

void SlotUnitController::OnDragStart() {
    if (IsSpawned()) SetOpacity(OpacityWhenDragged);
}

void SlotUnitController::OnAnySlotDragEnd() {
    // A pooled unit has no record, and IsEarning() would read through a null pointer.
    if (IsSpawned()) SetEarningVisual(IsEarning());
}

void SlotUnitController::TweenFrom(Vec3 position, float seconds) {
    if (!IsSpawned()) return;
    // While the ghost stands in, the picture is inactive and moving it would show nothing, so the
    // whole item flies.
    if (!ShowsPicture()) return ASlotItemController::TweenFrom(position, seconds);
    FlyHome(_image->GetTransform(), position, seconds);
    // Only the picture flies; the shadow waits in the cell and grows during the second half. For a
    // flight of 0.4 seconds it starts after 0.2 and takes 0.2.
    GrowShadow(seconds / 2, seconds / 2);
}

void SlotUnitController::TweenScaleSwapAnim(float seconds) {
    if (!IsSpawned()) return;
    if (!ShowsPicture()) return ASlotItemController::TweenScaleSwapAnim(seconds);
    Pulse(_image->GetTransform(), seconds);
    GrowShadow(0, seconds);
}

int SlotUnitController::CompleteAllTweens() {
    // Picture and shadow carry tweens of their own, which the base does not know. OnDespawned
    // calls this override too, so none of them outlives the unit's stay in the cell.
    int count = ASlotItemController::CompleteAllTweens();
    if (_image) count += CompleteTweens(_image->GetTransform());
    if (_shadow) count += CompleteTweens(_shadow->GetTransform());
    return count;
}

bool SlotUnitController::ShowsPicture() const {
    return _image && _image->Object().IsActiveSelf();
}

void SlotUnitController::GrowShadow(float delay, float seconds) {
    if (!_shadow) return;
    // Set at once, not by the tween, so that the shadow is already gone during the delay.
    _shadow->GetTransform().SetLocalScale(0);
    TweenScale(_shadow->GetTransform(), 1, seconds).SetDelay(delay).SetEase(Ease::InOutCubic);
}

}  // namespace game

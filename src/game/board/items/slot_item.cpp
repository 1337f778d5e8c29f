/*
 * Runs the common life of a pooled board item. Binding ties it to a record and a mode, and
 * despawning ends its movement and drops the record. The two movements are static, so that a
 * subclass can play them on one part instead of the whole item.
 */
#include "game/board/items/slot_item.h"

#include "engine/anim/tween_shortcuts.h"
#include "engine/core/fields.h"
#include "engine/ui/canvas_group.h"
#include "game/model/modes/game_mode.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

void BaseSlotItemController::Describe(Fields& f) {
    ParentViewBehaviour::Describe(f);
    f("CanvasGroup", _canvasGroup);
}

void BaseSlotItemController::OnSpawned() {
    SetOpacity(1);
    _isSpawned = true;
}

void BaseSlotItemController::OnDespawned() {
    // A flight that went on in the pool would carry over into the item's next cell.
    CompleteAllTweens();
    // The record goes before the signal, so listeners already find AData() null and IsSpawned()
    // false.
    _data = nullptr;
    _isSpawned = false;
    SignalOnDespawned.Dispatch();
}

void BaseSlotItemController::TweenFrom(Vec3 position, float seconds) {
    FlyHome(GetTransform(), position, seconds);
}

void BaseSlotItemController::TweenScaleSwapAnim(float seconds) {
    Pulse(GetTransform(), seconds);
}

int BaseSlotItemController::CompleteAllTweens() {
    return CompleteTweens(GetTransform());
}

void BaseSlotItemController::SetOpacity(float opacity) {
    if (_canvasGroup) _canvasGroup->Alpha = opacity;
}

void BaseSlotItemController::FlyHome(Transform& transform, Vec3 from, float seconds) {
    transform.SetPosition(from);
    // The start is in world space but the goal is the local origin, so the item must already hang
    // under its cell.
    TweenLocalMove(transform, Vec3(0), seconds).SetEase(Ease::InOutCubic);
}

void BaseSlotItemController::Pulse(Transform& transform, float seconds) {
    constexpr float PeakScale = 1.5f;
    TweenSequence(transform)
        .Append(TweenScale(transform, PeakScale, seconds / 2).SetEase(Ease::OutQuad))
        .Append(TweenScale(transform, 1, seconds / 2).SetEase(Ease::InQuad));
}

void BaseSlotItemController::Bind(std::shared_ptr<ASlotItemSO> data, const Ref<GameMode>& gameMode) {
    _data = std::move(data);
    _gameMode = gameMode;
}

// Levels start at 1: with 10 unit skins, level 9 has one above it and level 10 has none.
bool BaseSlotItemController::HasLevelAbove(int level) const {
    return level < _gameMode->GameModeSkin()->GetUnitSkinCount();
}

}  // namespace game

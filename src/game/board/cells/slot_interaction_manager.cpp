/*
 * Turns the end of a drag that began on a board cell into its outcome. While the drag goes on, the
 * last cell that would have merged is remembered with the time. At release the objects under the
 * pointer are tried in order, and the first that takes the drop ends the search. If none does, the
 * remembered cell may still give a merge; failing that, the item flies home. Contents change hands
 * through the slot content manager, which is held only from Initialize to ResetState, so a release
 * outside that span is ignored.
 */
#include "game/board/cells/slot_interaction_manager.h"

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/ui/screen_geometry.h"
#include "framework/view/helpers/ui_helpers.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/cells/slot_drag_events.h"
#include "game/board/items/slot_content_manager.h"
#include "game/board/items/slot_unit_controller.h"
#include "game/board/items/slot_unit_merge_anim.h"
#include "game/board/items/window_boxes.h"
#include "game/board/track/earning_area.h"
#include "game/hud/hints/hint_messages_manager.h"
#include "game/hud/widgets/raycast_extension.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"
#include "game/windows/confirmation/confirmation_window_setup.h"
#include "game/windows/new_unit/new_unit_discovered_context.h"
#include "game/world/drag/drag_cursor.h"
#include "game/world/drag/trash_bin.h"
#include "game/world/pools/pools.h"
#include "game/world/skins/current_skin.h"
#include "game/world/skins/game_mode_skin.h"
#include "services/vibration/vibrations.h"

namespace game {

REGISTER_TYPE(SlotInteractionManager);

namespace {

constexpr float SwapTweenDuration = 0.3f;
constexpr float ReturnToSlotTweenDuration = 0.2f;
// A release this soon after leaving a matching cell, and this many screen pixels from it, still merges.
constexpr double CachedHoverValidityDuration = 0.2;
constexpr float CachedHoverMaxValidDistance = 220;
// Of the price of the next unit of that level.
constexpr double SalePriceShare = 0.01;

// Takes the first match in the order of Hovered, whose entries may be empty.
Ref<SlotController> FindMergeTarget(const SlotController& origin, const PointerEventData& data) {
    for (const Ref<SceneObject>& hovered : data.Hovered) {
        const Ref<SlotController> slot = hovered ? hovered->GetComponent<SlotController>() : nullptr;
        if (slot && slot->AcceptsMergeFrom(origin)) return slot;
    }
    return nullptr;
}

}  // namespace

// Also the guard for using Slot, since it is false when there is none. A cell stamped at 10.0 s
// still counts at 10.15 s but not at 10.25 s; the clock is unscaled, so slowed game time does not
// stretch the window.
bool SlotInteractionManager::HoverData::IsRecent() const {
    return Slot && Time::Unscaled() - Timestamp <= CachedHoverValidityDuration;
}

void SlotInteractionManager::Describe(Fields& f) {
    AGameModeBehaviour::Describe(f);
    f.Required("DestroyBoxConfirmation", _destroyBoxConfirmation);
    // Not required: without a cursor ReturnToSlot plays no flight, and the item simply stays the
    // content of its cell.
    f("DragCursor", _dragCursor);
}

void SlotInteractionManager::Initialize() {
    _slotContentManager = GetGameMode()->SlotContentManager();
}

void SlotInteractionManager::ResetState() {
    // Cleared before the drag is cancelled, so that an OnDragEnd arriving from here on stops at
    // its first check and neither merges nor sells.
    _slotContentManager = nullptr;
    SlotDragEvents::CancelDrag();
}

void SlotInteractionManager::OnEnable() {
    AGameModeBehaviour::OnEnable();
    SlotDragEvents::OnDragStart.Add(this, &SlotInteractionManager::OnDragStart);
    SlotDragEvents::OnDragContinue.Add(this, &SlotInteractionManager::OnDragContinue);
    SlotDragEvents::OnDragEnd.Add(this, &SlotInteractionManager::OnDragEnd);
}

void SlotInteractionManager::OnDisable() {
    AGameModeBehaviour::OnDisable();
    SlotDragEvents::RemoveListeners(this);
}

void SlotInteractionManager::OnDragContinue(SlotController& origin, PointerEventData& data) {
    const Ref<SlotController> target = origin.IsCurrentlyDraggable() ? FindMergeTarget(origin, data) : nullptr;
    // The old hover is kept when the pointer leaves a matching cell; TryForgivingMerge depends on
    // that.
    if (!target) return;
    // Must be worked out before the hover is overwritten below. Each event over the same cell
    // renews the stamp, so it vibrates again only after a gap of more than 0.2 s or on another
    // matching cell.
    const bool isNewTouch = target != _lastCompatibleHover.Slot || !_lastCompatibleHover.IsRecent();
    if (isNewTouch) Vibrations::Vibrate(VibrationIntensity::Light);
    _lastCompatibleHover = {Time::Unscaled(), target};
}

void SlotInteractionManager::OnDragEnd(SlotController& origin, PointerEventData& data) {
    if (!_slotContentManager) return;
    // An origin that can no longer be dragged skips the drop targets and goes straight to the
    // fallback.
    if (origin.IsCurrentlyDraggable()) {
        for (const Ref<SceneObject>& hovered : data.Hovered) {
            if (hovered && TryDropOn(*RaycastExtension::Resolve(hovered), origin)) return;
        }
    }
    if (!TryForgivingMerge(origin, data.Position)) ReturnToSlot(origin);
}

// True means that the drop has been dealt with, even if the item was sent home; false lets
// OnDragEnd try the next hovered object. The tests run from cell to track to bin, and the order
// decides when one object could pass several.
bool SlotInteractionManager::TryDropOn(const SceneObject& target, SlotController& origin) {
    const auto slot = target.GetComponent<SlotController>();
    // The origin itself is ruled out, so letting go over the item's own cell ends in a flight home
    // and not in a swap with itself.
    if (slot && slot != &origin && slot->CanCurrentlyReceiveDragEvents()) {
        CompleteAllTweensOnSlot(origin);
        ProcessSlotInteraction(origin, *slot);
        return true;
    }

    const auto unit = origin.ContentAs<SlotUnitController>();
    if (slot && unit && IsTwinOutRacing(*slot, *unit)) {
        // Flying home without a word would leave the player guessing why two of a kind did not merge.
        ReturnToSlot(origin);
        HintMessagesManager::SpawnRefusal(HintMessagesManager::TwinIsRacingTerm(), *slot);
        Vibrations::Vibrate(VibrationIntensity::Light);
        return true;
    }
    // Only units can go onto the track; for a box this falls through to the bin.
    if (const auto track = target.GetComponent<AEarningArea>(); track && unit) {
        DropOnTrack(*track, origin, *unit);
        return true;
    }

    // The bin ends the search whatever the cell holds; SellUnit decides what becomes of it.
    if (const auto bin = target.GetComponent<TrashBin>()) {
        CompleteAllTweensOnSlot(origin);
        SellUnit(origin, *bin);
        Vibrations::Vibrate(VibrationIntensity::Moderate);
        return true;
    }
    return false;
}

// True when the cell's own unit is away earning, has the level of the dragged one and keeps the
// cell from taking drops. With a level 4 unit in hand, a cell whose level 4 unit is racing gives
// the hint, while one whose level 5 unit is racing does not. The dragged unit is never its own
// twin.
bool SlotInteractionManager::IsTwinOutRacing(const SlotController& target, const SlotUnitController& dragged) {
    const auto twin = target.ContentAs<SlotUnitController>();
    return twin && twin != &dragged && twin->IsEarning() && !target.CanCurrentlyReceiveDragEvents() &&
           twin->Level() == dragged.Level();
}

void SlotInteractionManager::DropOnTrack(const AEarningArea& track, SlotController& origin, SlotUnitController& unit) {
    if (track.IsFull()) {
        ReturnToSlot(origin);
        HintMessagesManager::SpawnRefusal(HintMessagesManager::TrackIsFullTerm(), unit);
        Vibrations::Vibrate(VibrationIntensity::Light);
    } else {
        CompleteAllTweensOnSlot(origin);
        SendUnitToEarningArea(unit);
    }
}

// Merges with the remembered cell although the pointer has already left it. The distance is
// measured on the screen from the centre of the cell's bounds: a release 219 pixels away merges,
// one 220 away does not.
bool SlotInteractionManager::TryForgivingMerge(SlotController& origin, Vec2 releasePosition) {
    // Has to come first, since the hover may hold no cell and is dereferenced next.
    if (!_lastCompatibleHover.IsRecent()) return false;
    SlotController& target = *_lastCompatibleHover.Slot;
    const float distance = glm::distance(ScreenBounds(target.GetTransform()).Center(), releasePosition);
    // Asked again, because the cell may have changed since the hover was recorded.
    if (distance >= CachedHoverMaxValidDistance || !target.AcceptsMergeFrom(origin)) return false;

    CompleteAllTweensOnSlot(origin);
    MergeSlotContents(origin, target);
    return true;
}

void SlotInteractionManager::CompleteAllTweensOnSlot(const SlotController& slot) {
    if (slot.IsOccupied()) slot.Content()->CompleteAllTweens();
}

// Changes no contents: the item already belongs to this cell, and only its flight from the cursor
// is played.
void SlotInteractionManager::ReturnToSlot(const SlotController& slot) {
    if (!slot.IsOccupied() || !_dragCursor) return;
    slot.Content()->TweenFrom(_dragCursor->GetTransform().Position(), ReturnToSlotTweenDuration);
}

void SlotInteractionManager::ProcessSlotInteraction(SlotController& origin, SlotController& target) {
    if (target.IsCompatibleWith(origin)) {
        MergeSlotContents(origin, target);
    } else {
        SwapSlotContents(origin, target);
    }
}

void SlotInteractionManager::SwapSlotContents(SlotController& origin, SlotController& target) {
    Sound::Play(CurrentSounds().SwapEffect);
    Vibrations::Vibrate(VibrationIntensity::Light);

    // Both items are read before either cell is written; otherwise the second read would find the
    // item just put there. An empty target gives an empty reference, which then empties the
    // origin.
    const Ref<ISlotItemController> dragged = origin.Content();
    const Ref<ISlotItemController> displaced = target.Content();
    origin.SetContent(displaced);
    target.SetContent(dragged);

    if (displaced) {
        displaced->TweenScaleSwapAnim(SwapTweenDuration);
        // It now belongs to the origin, so it starts from the place it has just left.
        displaced->TweenFrom(target.GetTransform().Position(), SwapTweenDuration);
    }
    if (dragged) {
        dragged->TweenScaleSwapAnim(SwapTweenDuration);
        // The dragged item is the target's content by now, so this flies it from the cursor to its
        // new cell.
        ReturnToSlot(target);
    }
}

// Sets only the earning flag and does not take the unit out of its cell, which is why
// IsTwinOutRacing can still find it there.
void SlotInteractionManager::SendUnitToEarningArea(SlotUnitController& unit) {
    Sound::Play(CurrentSounds().PutCarOnTrack);
    Vibrations::Vibrate(VibrationIntensity::Moderate);
    unit.SetIsEarning(true);
}

void SlotInteractionManager::SellUnit(SlotController& slot, TrashBin& bin) {
    if (const auto unit = slot.ContentAs<SlotUnitController>()) {
        // A unit with a price of 5,000 coins brings 50. The level is needed here, so the unit is
        // removed only at the end.
        const CurrencyAmount price = GetGameMode()->Economy()->GetUnitCoinPrice(unit->Level()) * SalePriceShare;
        Currency::Instance()->AddCurrency(price, GetCanvasPosition(bin.GetTransform()), true);
        bin.DisplayEarnings(price);
        _slotContentManager->RemoveContentFromSlot(slot);
    } else if (slot.ContentAs<RateBoxController>() || slot.ContentAs<PromoCodeBoxController>()) {
        AskToDestroyBox(slot);
    }
}

void SlotInteractionManager::AskToDestroyBox(SlotController& slot) {
    // The box itself is remembered, since the cell may hold something else by the time the answer comes.
    const auto onClosed = [this, box = slot.Content()](const WindowReturnData& data) {
        // A window closed without a result counts as a no. ResetState may have cleared the
        // manager, and the box may be gone, while the question stood open.
        if (!data.Result.ValueOr(false) || !_slotContentManager || !box) return;
        _slotContentManager->RemoveContentFromSlot(*box);
        if (box.As<RateBoxController>()) GetGameMode()->Economy()->PostponeRateApp();
    };
    TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::Confirmation, _destroyBoxConfirmation, {this, onClosed});
}

int SlotInteractionManager::GetMergeLevel(const SlotController& slot) {
    const auto unit = slot.ContentAs<SlotUnitController>();
    if (!unit) throw std::invalid_argument("slot must contain unit");
    return unit->Level() + 1;
}

// Two units of level 3 give newLevel 4: the XP is that of level 3, and the effect goes from the
// skin of level 3 to that of level 4. The level comes from the origin alone, so the caller must
// have made sure that the two match.
void SlotInteractionManager::MergeSlotContents(SlotController& origin, SlotController& target) {
    Vibrations::Vibrate(VibrationIntensity::Moderate);
    const int newLevel = GetMergeLevel(origin);
    UpdatePlayerXP(newLevel - 1, target.GetTransform().Position());

    // Both cells are emptied before the new unit goes in, and the level was read above because the
    // origin holds no unit after this.
    _slotContentManager->RemoveContentFromSlot(origin);
    _slotContentManager->RemoveContentFromSlot(target);
    _slotContentManager->AddUnitToSlot(newLevel, target);
    // Sent once the new unit is in place, so listeners find the merged board.
    SignalOnMergeUnits.Dispatch(newLevel);
    // With a record of 6, a merge into 7 is announced and another into 6 is not.
    if (newLevel > GetGameMode()->Economy()->CurrentLastUnitLevelDiscovered()) AnnounceNewLevel(newLevel);

    const std::shared_ptr<AGameModeSkin> skin = GetGameMode()->GameModeSkin();
    const Ref<SceneObject> effect = Pools::MergeAnims().Spawn(Pools::MergeAnimTemplate(), target.ContentParent());
    // The effect comes from a pool and may still have the position of its last use.
    effect->GetTransform().SetLocalPosition(Vec3(0));
    effect->GetComponent<SlotUnitMergeAnim>()->Initialize(*skin->GetUnitSkinByLevel(newLevel - 1),
                                                          skin->GetUnitSkinByLevel(newLevel), target,
                                                          target.ContentAs<SlotUnitController>());
}

// Expects the level of the units that were merged, not of the one they became.
void SlotInteractionManager::UpdatePlayerXP(int unitLevel, Vec3 position) {
    const std::shared_ptr<Economy> economy = GetGameMode()->Economy();
    economy->AddPlayerXP(economy->GetUnitMergeXP(unitLevel), position);
}

void SlotInteractionManager::AnnounceNewLevel(int level) {
    const std::shared_ptr<Economy> economy = GetGameMode()->Economy();
    const std::shared_ptr<GameModeDefinition> mode = GetGameMode()->Definition();
    // Read before the event and the new record below, so that it tells how things stood before
    // this discovery.
    const bool seenInEarlierRun = economy->LifetimeLastUnitLevelDiscovered() >= level;
    TavrinGame::Trigger(EventNewUnitLevelReached{.UnitLevel = level, .GameMode = mode});
    economy->SetCurrentLastUnitLevelDiscovered(level);

    // Captures copies, since the window may call back long after this method has returned.
    const auto onOpened = [=] {
        TavrinGame::Trigger(EventNewUnitLevelDiscovered{.UnitLevel = level, .GameMode = mode});
    };
    const auto onClosed = [=] {
        TavrinGame::Trigger(EventNewUnitLevelWindowClosed{.UnitLevel = level, .GameMode = mode});
    };
    // Found as a change of mode begins, under the splash coming in, the unit belongs to a board that is going: its
    // window would stand over the next mode, its unit's parts gone with this one, and it could never be closed.
    if (seenInEarlierRun || !GameMode::IsHostReady()) {
        onClosed();
        onOpened();
    } else {
        const NewUnitDiscoveredContext context{level, mode->GameModeSkin, economy};
        TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::NewUnitDiscovered, context, {this, onClosed},
                                                  {this, onOpened});
    }
}

}  // namespace game

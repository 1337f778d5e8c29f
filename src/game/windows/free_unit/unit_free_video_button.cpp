/*
 * Sells one free unit for a rewarded video. A click checks the offer, makes room on the board,
 * suspends the free boxes and lets the base class start the video. Watched, cancelled, failed or
 * destroyed, each way out resumes the boxes. _suspendedBoxes also serves as the mark that a video
 * is under way.
 */
#include "game/windows/free_unit/unit_free_video_button.h"

#include "engine/core/fields.h"
#include "engine/ui/canvas_group.h"
#include "game/board/items/unit_box_manager.h"
#include "game/board/items/unit_store.h"
#include "game/hud/hints/hint_messages_manager.h"
#include "game/windows/free_unit/free_unit_offer_manager.h"

namespace game {

REGISTER_TYPE(UnitFreeVideoButton);

void UnitFreeVideoButton::Describe(Fields& f) {
    VideoButtonWithErrorMessage::Describe(f);
    f("BoxType", BoxType)("CanvasGroup", _canvasGroup);
}

void UnitFreeVideoButton::Initialize(const Ref<GameMode>& gameMode, int level) {
    _gameMode = gameMode;
    _offerManager = gameMode->FreeUnitOfferManager();
    if (_offerManager) _offerManager->SignalFreeUnitReady.Add(this, &UnitFreeVideoButton::UpdateState);
    // Must follow the setting of the manager, which UpdateState asks whether this level is on
    // offer.
    SetLevel(level);
}

void UnitFreeVideoButton::SetLevel(int level) {
    _level = level;
    UpdateState();
}

bool UnitFreeVideoButton::IsAvailable() const {
    return _offerManager && _offerManager->IsOffering(_level);
}

void UnitFreeVideoButton::UpdateState() {
    if (_canvasGroup) {
        _canvasGroup->Interactable = IsAvailable();
    } else {
        Object().SetActive(IsAvailable());
    }
}

void UnitFreeVideoButton::OnClick() {
    // A second tap during a video stops here, before it can clear another cell.
    if (!IsAvailable() || _suspendedBoxes) return;
    if (IsDisabledWithMessage()) return VideoButtonWithErrorMessage::OnClick();
    // Nothing is thrown off the board for a video that cannot start.
    if (!IsRewardedVideoReady()) return OnFailedToStartVideo();

    if (!_gameMode->UnitStore()->TryMakeRoomForFreeUnit(_level)) {
        // The boxes are not suspended yet, so there is nothing to resume.
        return ShowMessage(HintMessagesManager::AllSlotsOccupiedTerm());
    }
    // Suspended before the base class starts the video: should that fail at once,
    // OnFailedToStartVideo must already find the boxes to resume.
    _suspendedBoxes = _gameMode->UnitBoxManager();
    _suspendedBoxes->Suspend();
    VideoButtonWithErrorMessage::OnClick();
}

void UnitFreeVideoButton::OnVideoWatched() {
    // Those who hear of the video may give the button another level.
    const int level = _level;
    VideoButtonWithErrorMessage::OnVideoWatched();
    if (_offerManager && _offerManager->IsInitialized()) {
        _offerManager->GrantFreeUnit(level, BoxType, GetTransform().Position());
    }
    // Only after the grant, so that no box drops into the cell kept for the unit.
    ResumeBoxes();
}

void UnitFreeVideoButton::OnVideoCanceled() {
    VideoButtonWithErrorMessage::OnVideoCanceled();
    ResumeBoxes();
}

void UnitFreeVideoButton::OnFailedToStartVideo() {
    VideoButtonWithErrorMessage::OnFailedToStartVideo();
    ResumeBoxes();
}

void UnitFreeVideoButton::OnDestroy() {
    // A button destroyed during its video would otherwise leave the board without boxes.
    ResumeBoxes();
    VideoButtonWithErrorMessage::OnDestroy();
}

void UnitFreeVideoButton::ResumeBoxes() {
    // Takes the reference out first, so a repeated call, or one with nothing suspended, does
    // nothing.
    if (const Ref<UnitBoxManager> boxes = std::exchange(_suspendedBoxes, nullptr)) boxes->Resume();
}

}  // namespace game

/*
 * Runs a rewarded video from tap to outcome, for three kinds of button that differ mainly in how
 * they show that no video is available. Availability changes, suppression and the end of a video
 * lead to one flag for the virtual SetState. A tap goes through OnClick, which hands the location
 * ID to the advert service and then waits for a result with the same ID. The attempt ends in one
 * of three virtual handlers, where a subclass may add a message.
 */
#include "game/hud/buttons/video_button.h"

#include <limits>

#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "framework/core/root/game.h"
#include "game/hud/buttons/dimming.h"
#include "game/hud/hints/hint_messages_manager.h"
#include "services/adverts/ads.h"

namespace game {

REGISTER_TYPE(VideoButton);
REGISTER_TYPE(VideoButtonWithErrorMessage);
REGISTER_TYPE(AutoVideoButton);

void VideoButton::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f("Button", _button)("UniqueLocationID", _locationID);
}

Ref<Button> VideoButton::Button() const {
    return _button ? _button : GetComponent<engine::Button>();
}

bool VideoButton::IsRewardedVideoReady() {
    const Ref<IAds> ads = AGame::Service<IAds>();
    return ads && ads->IsRewardedVideoReady();
}

bool VideoButton::IsRewardedVideoTurnedOff() {
    const Ref<IAds> ads = AGame::Service<IAds>();
    return ads && ads->IsRewardedVideoTurnedOff();
}

void VideoButton::Awake() {
    AViewBehaviour::Awake();
    using Limits = std::numeric_limits<int>;
    // The ID is what matches a result to its button, so a button without one gets a random number
    // to keep its results apart from those of others.
    if (_locationID.empty()) _locationID = std::to_string(Random::Shared().Range(Limits::min(), Limits::max()));
}

void VideoButton::OnShow() {
    if (const Ref<IAds> ads = AGame::Service<IAds>()) {
        ads->OnRewardedVideoAvailabilityChangeSignal.Add(this, &VideoButton::UpdateVisualState);
    }
    if (Button()) Button()->OnClick.Add(this, &VideoButton::OnClick);
    UpdateVisualState();
}

void VideoButton::OnHide() {
    // The result listener stays on, so a video that outlasts the button's visibility still reports
    // its end.
    if (const Ref<IAds> ads = AGame::Service<IAds>()) ads->OnRewardedVideoAvailabilityChangeSignal.RemoveAll(this);
    if (Button()) Button()->OnClick.Remove(this, &VideoButton::OnClick);
}

void VideoButton::SuppressWithMessage(Term messageTerm) {
    _disabledMessageTerm = std::move(messageTerm);
    SetState(false);
}

void VideoButton::ResetSuppression() {
    // Cleared first, because UpdateVisualState counts a pending message as not ready.
    _disabledMessageTerm.reset();
    UpdateVisualState();
}

void VideoButton::UpdateVisualState() {
    SetState(IsRewardedVideoReady() && !IsRewardedVideoTurnedOff() && !IsDisabledWithMessage());
}

void VideoButton::SetState(bool ready) {
    if (Button()) Button()->SetInteractable(ready);
}

void VideoButton::OnClick() {
    if (_disabledMessageTerm) {
        ShowMessage(*_disabledMessageTerm);
        return;
    }
    SetState(false);
    const Ref<IAds> ads = AGame::Service<IAds>();
    if (!ads || !ads->ShowRewardedVideoIfReady(_locationID)) {
        OnFailedToStartVideo();
        return;
    }
    // Added only after a successful start, so a refused one leaves no listener behind.
    ads->OnRewardedVideoResultSignal.Add(this, &VideoButton::OnRewardedVideoResult);
    SignalVideoStarted.Dispatch();
}

void VideoButton::OnRewardedVideoResult(const std::string& locationID, bool finished) {
    if (locationID != _locationID) return;
    // Removed before the handlers run; done afterwards, it would also take away the listener of a
    // new video started from within one of them.
    AGame::Service<IAds>()->OnRewardedVideoResultSignal.RemoveAll(this);
    if (finished) {
        OnVideoWatched();
    } else {
        OnVideoCanceled();
    }
}

void VideoButton::OnFailedToStartVideo() {
    SignalVideoNotAvailable.Dispatch();
    UpdateVisualState();
}

void VideoButton::OnVideoWatched() {
    // The owner hears of it first, so a suppression that it sets in response already counts in the
    // refresh.
    SignalVideoWatched.Dispatch();
    UpdateVisualState();
}

void VideoButton::OnVideoCanceled() {
    SignalVideoCanceled.Dispatch();
    UpdateVisualState();
}

void VideoButtonWithErrorMessage::Describe(Fields& f) {
    VideoButton::Describe(f);
    f("SetGraphicAlpha", SetGraphicAlpha);
}

void VideoButtonWithErrorMessage::OnFailedToStartVideo() {
    VideoButton::OnFailedToStartVideo();
    const bool isOffline = Device::Reachability() == NetworkReachability::NotReachable;
    ShowMessage(isOffline ? HintMessagesManager::UnavailableOfflineTerm() : HintMessagesManager::TryAgainLaterTerm());
}

// A video that fails on the way ends like one that the player has closed.
void VideoButtonWithErrorMessage::OnVideoCanceled() {
    // The result may arrive after the button was hidden; the message is then skipped, while the
    // signal is still sent.
    if (Object().IsActiveInHierarchy()) ShowMessage(HintMessagesManager::VideoNotFinishedTerm());
    VideoButton::OnVideoCanceled();
}

void VideoButtonWithErrorMessage::SetState(bool ready) {
    // Leaves interactability alone by not calling the base, as a locked button could not receive
    // the tap that brings up the message.
    if (SetGraphicAlpha) SetDimmed(Button(), !ready);
}

void VideoButtonWithErrorMessage::ShowMessage(const Term& term) {
    HintMessagesManager::SpawnRefusal(term, *this);
}

void AutoVideoButton::Describe(Fields& f) {
    VideoButton::Describe(f);
    f("WhenRewardedVideoAvailabilityChanged", WhenRewardedVideoAvailabilityChanged);
}

void AutoVideoButton::SetState(bool ready) {
    using enum ActionOnRewardedVideoAvailabilityChanged;
    switch (WhenRewardedVideoAvailabilityChanged) {
        case SetButtonInteractable: VideoButton::SetState(ready); break;
        case SetButtonActive:
            if (Button()) Button()->Object().SetActive(ready);
            break;
        case SetGraphicAlpha: SetDimmed(Button(), !ready); break;
        case DispatchEvent: break;
    }
}

}  // namespace game

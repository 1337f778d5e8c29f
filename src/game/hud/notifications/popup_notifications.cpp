/*
 * Plays queued toasts through one shared text and animator. ShowNext schedules itself after each
 * toast, and the chain ends when the queue is empty; the next enqueue starts it anew.
 */
#include "game/hud/notifications/popup_notifications.h"

#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "game/model/root/tavrin_game.h"

namespace game {

void LocalizedPopUpNotification::ApplyTo(Localize& messageDisplay) const {
    // The text is shared, so parameters set by an earlier toast would otherwise linger.
    messageDisplay.ClearParameters();
    messageDisplay.SetTerm(MessageTerm);
}

void PopupNotificationController::Describe(Fields& f) {
    f("MessageTextDisplay", MessageTextDisplay)("NotificationAnimator", NotificationAnimator);
}

void PopupNotificationController::EnqueueNotification(std::shared_ptr<APopUpNotification> notification) {
    _queuedNotifications.push_back(std::move(notification));
    if (!_isPlaying) ShowNext();
}

void PopupNotificationController::ShowNext() {
    _isPlaying = false;
    // Toasts that have become invalid are skipped without a wait. If none is left to play,
    // _isPlaying stays false, which lets EnqueueNotification start again.
    while (!_isPlaying && !_queuedNotifications.empty()) {
        const std::shared_ptr<APopUpNotification> next = std::move(_queuedNotifications.front());
        _queuedNotifications.pop_front();
        if (!next->IsStillValid()) continue;

        next->ApplyTo(*MessageTextDisplay);
        NotificationAnimator->Object().SetActive(true);
        NotificationAnimator->SetTrigger("Show");
        TavrinGame::Instance()->WaitAndInvoke(AnimDuration, {this, &PopupNotificationController::ShowNext});
        _isPlaying = true;
    }
}

}  // namespace game

/*
 * Opens the mystery box window on a click and lights its highlights when a rewarded video is
 * ready. Readiness is read on show, and the ads signal is followed from there only if no video was
 * ready. Hiding drops both subscriptions.
 */
#include "game/hud/navigation/mystery_box_button.h"

#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/hud/buttons/video_button.h"
#include "game/model/root/tavrin_game.h"
#include "services/adverts/ads.h"

namespace game {

REGISTER_TYPE(MysteryBoxButton);

void MysteryBoxButton::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f.Required("Button", Button)("HighlightObjects", HighlightObjects)("HighlightAnimator", HighlightAnimator);
}

void MysteryBoxButton::OnShow() {
    AViewBehaviour::OnShow();
    Button->OnClick.Add(this, &MysteryBoxButton::OnClick);
    const bool ready = VideoButton::IsRewardedVideoReady();
    SetHighlight(ready);
    // A video that is ready already leaves nothing to wait for. Without an ads service the
    // highlights stay as just set.
    if (const Ref<IAds> ads = AGame::Service<IAds>(); ads && !ready) {
        ads->OnRewardedVideoAvailabilityChangeSignal.Add(this, &MysteryBoxButton::OnAvailabilityChanged);
    }
}

void MysteryBoxButton::OnHide() {
    Button->OnClick.Remove(this, &MysteryBoxButton::OnClick);
    if (const Ref<IAds> ads = AGame::Service<IAds>()) ads->OnRewardedVideoAvailabilityChangeSignal.RemoveAll(this);
    AViewBehaviour::OnHide();
}

void MysteryBoxButton::OnClick() {
    TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::MysteryBox);
}

void MysteryBoxButton::OnAvailabilityChanged(bool ready) {
    // While subscribed, the highlights follow the signal both ways: lit at true, dark again at
    // false.
    SetHighlight(ready);
}

void MysteryBoxButton::SetHighlight(bool lit) {
    for (const Ref<SceneObject>& highlight : HighlightObjects) {
        if (highlight) highlight->SetActive(lit);
    }
    if (HighlightAnimator) HighlightAnimator->SetEnabled(lit);
}

}  // namespace game

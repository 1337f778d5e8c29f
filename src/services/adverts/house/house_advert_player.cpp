/*
 * Runs one full-screen advert at a time: Play fills the view and activates the object, Update
 * counts the time down, and End deactivates the object and reports. The active flag carries the
 * state, since IsPlaying reads it and OnEnable and OnDisable take and release the keys and the
 * music.
 */
#include "services/adverts/house/house_advert_player.h"

#include <utility>

#include "engine/audio/sound.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/scene/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "services/adverts/house/simulated_ad_countdown_close_button.h"

namespace services {

REGISTER_TYPE(HouseAdvertPlayer);

void HouseAdvertPlayer::Describe(Fields& f) {
    f.Required("View", _view).Required("CloseCountdown", _closeCountdown).Required("RewardNote", _rewardNote);
    f.Required("RewardProgress", _rewardProgress);
}

void HouseAdvertPlayer::Awake() {
    _closeButton = _closeCountdown->AssociatedButton();
    _closeButton->OnClick.Add(this, &HouseAdvertPlayer::Cancel);
}

void HouseAdvertPlayer::OnEnable() {
    Input::GrabKeys(this);
    Music::SetVolume(0);
}

void HouseAdvertPlayer::OnDisable() {
    Input::GrabKeys(nullptr);
    Music::SetVolume(1);
}

bool HouseAdvertPlayer::IsPlaying() const {
    return Object().IsActiveSelf();
}

void HouseAdvertPlayer::Play(const HouseAdvert& advert, float seconds, bool isRewarded, EndCallback onEnd) {
    _seconds = _secondsLeft = seconds;
    _onEnd = std::move(onEnd);
    _view->Show(advert);
    _rewardNote->SetActive(isRewarded);
    _rewardProgress->SetFillAmount(0);
    Object().SetActive(true);
    _closeCountdown->StartCountdown(!isRewarded);
}

void HouseAdvertPlayer::Update() {
    if (!_isPaused) _secondsLeft -= Time::UnscaledDelta();
    // With _seconds at 5 and _secondsLeft at 2 the bar is 0.6 full. A length of 0 counts as full,
    // which avoids the division.
    _rewardProgress->SetFillAmount(_seconds > 0 ? 1 - _secondsLeft / _seconds : 1);
    if (_secondsLeft <= 0) {
        End(true);
    } else if (Input::WasPressed(Key::Back, this) && _closeButton->Object().IsActiveInHierarchy()) {
        Cancel();
    }
}

void HouseAdvertPlayer::End(bool completed) {
    Object().SetActive(false);
    // The callback is taken out of the field before it runs, so it may call Play again without its
    // new callback being wiped.
    std::exchange(_onEnd, nullptr)(completed);
}

}  // namespace services

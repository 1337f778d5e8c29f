#include "services/adverts/house/house_advert_player.h"

#include <cmath>
#include <utility>

#include "engine/audio/sound.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/platform/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"

namespace game {

REGISTER_TYPE(HouseAdvertPlayer);

void HouseAdvertPlayer::Describe(Fields& f) {
    f.Required("View", _view).Required("CloseButton", _closeButton).Required("RewardNote", _rewardNote);
    f.Required("Dial", _dial).Required("SecondsLabel", _secondsLabel);
}

void HouseAdvertPlayer::Awake() {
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
    ShowCountdown();
    Object().SetActive(true);
}

void HouseAdvertPlayer::Update() {
    if (!_isPaused) _secondsLeft -= Time::UnscaledDelta();
    if (_secondsLeft <= 0) {
        End(true);
    } else if (Input::WasPressed(Key::Back, this)) {
        Cancel();
    } else {
        ShowCountdown();
    }
}

void HouseAdvertPlayer::ShowCountdown() {
    _dial->SetFillAmount(_secondsLeft / _seconds);
    _secondsLabel->SetText(std::to_string(static_cast<int>(std::ceil(_secondsLeft))));
}

void HouseAdvertPlayer::End(bool completed) {
    Object().SetActive(false);
    std::exchange(_onEnd, nullptr)(completed);
}

}  // namespace game

#pragma once

#include "services/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace services {

// A dial that runs down in place of an advert's close button, and then gives way to it.
class SimulatedAdCountdownCloseButton : public Component {
public:
    void Describe(Fields& f) override;

    const Ref<Button>& AssociatedButton() const { return _associatedButton; }
    // Without `useCountdown` the button is there at once.
    void StartCountdown(bool useCountdown);

private:
    Routine CountDown();
    void ShowCloseButton(bool show);

    int _countDownTime = 5;
    Ref<Button> _associatedButton;
    Ref<Image> _countdownImage;
    Ref<Text> _countdownText;
    RoutineHandle _countdown;
};

}  // namespace services

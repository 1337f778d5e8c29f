#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace framework {

// Makes the button on its object an on/off switch, which shows its status in the image of the child "Icon".
class ToggleButton : public Component {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    bool CurrentStatus() const { return _status; }
    // Signals every time, even when the status stays the same.
    virtual void SetNewStatus(bool on);
    void SwitchStatus() { SetNewStatus(!_status); }

    Signal<bool> OnStatusChanged;
    std::shared_ptr<Sprite> OnSprite;
    std::shared_ptr<Sprite> OffSprite;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Image> Icon() const;

    bool _status = false;
};

}  // namespace framework

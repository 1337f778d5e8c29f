#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Button;
}

namespace game {

// Opens a web or store address when its button is tapped; by default that is the button on the same object.
class OpenURLButton : public Component {
public:
    void Describe(Fields& f) override;
    const std::string& GetURL() const { return _androidURL; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Open() const;

    Ref<Button> _button;
    std::string _androidURL;
};

}  // namespace game

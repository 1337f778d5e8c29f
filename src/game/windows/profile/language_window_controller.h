#pragma once

#include <vector>

#include "game/hud/windows/window_controller_extended.h"

namespace engine {
class SetLanguage;
}

namespace game {

// Marks the current language among the buttons, which switch it by themselves.
class LanguageWindowController : public WindowControllerExtended {
public:
    void Describe(Fields& f) override;
    void Check() const override;

private:
    void PrepareToOpenWindow(const Payload& context) override;
    void OnWindowOpened() override;
    void OnShow() override;
    void OnHide() override;
    void UpdateSelection();

    std::vector<Ref<SetLanguage>> _languages;
    Ref<Transform> _selection;
};

}  // namespace game

#pragma once

#include "game/hud/screens/tavrin_base_screen_controller.h"

namespace engine {
class Button;
class CameraShaker;
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

class Economy;
class TownController;

// The town screen: wires the arrows between towns and the prestige button, and shakes the picture for the builders.
class TownScreenController : public TavrinBaseScreenController {
public:
    void Describe(Fields& f) override;
    void HandleBackKeyPress() override;

    void PerformWeakerCameraShake() const;
    void PerformStandardCameraShake() const;
    void PerformStrongerCameraShake() const;

    // Brings the prestige button up to date.
    void UpdateUI();
    void ForceUpdateTownNavigation();

private:
    void OnShow() override;
    void OnHide() override;
    void OnScreenReady() override;
    void OpenPrestigeWindow();

    Ref<TownController> _townController;
    Ref<CameraShaker> _weakerCameraShaker;
    Ref<CameraShaker> _standardCameraShaker;
    Ref<CameraShaker> _strongerCameraShaker;
    Ref<Button> _goToNextTown;
    Ref<Button> _goToPreviusTown;
    Ref<Button> _exitButton;
    Ref<Button> _prestigeWindowButton;
    Ref<Image> _prestigeButtonImg;
    Ref<CanvasGroup> _prestigeButtonHammerIconCG;
    Ref<SceneObject> _prestigeButtonLock;
    Ref<Economy> _economy;
};

}  // namespace game

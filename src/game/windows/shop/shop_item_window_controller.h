#pragma once

#include "game/hud/windows/window_contexts.h"
#include "game/hud/windows/window_controller_extended.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ShopController;

// The "Shop" window, with tabs for units, upgrades and the workshop. Its context is a ShopContext.
class ShopItemWindowController : public WindowControllerExtended {
public:
    void Describe(Fields& f) override;

    Ref<ShopController> Display;
    Ref<Button> CarsButton;
    Ref<Button> UpgradesButton;
    Ref<Button> WorkshopButton;
    // Each marks its tab as the one shown.
    Ref<SceneObject> CarsArrow;
    Ref<SceneObject> UpgradesArrow;
    Ref<SceneObject> WorkshopArrow;
    // Covers the workshop's tab until the player level that it names.
    Ref<SceneObject> WorkshopLock;
    Ref<Text> WorkshopLevel;

private:
    void Awake() override;
    void PrepareToOpenWindow(const Payload& context) override;

    void OnTabClicked(ShopItemType tab);
    void ShowTab(ShopItemType tab);
    void SetUpWorkshopButton();

    ShopContext _context;
};

}  // namespace game

#pragma once

#include <vector>

#include "framework/view/toggles/toggle_button.h"
#include "game/hud/windows/window_controller_extended.h"

namespace engine {
class Button;
class Image;
class Localize;
class Text;
}  // namespace engine

namespace game {

class AppDataSO;
class CurrencyDisplay;
class GameMode;
enum class UpgradeType;

// The player's name, level and earnings in the current mode, and the switches of the settings.
class PlayerProfileWindowController : public WindowControllerExtended {
public:
    void Describe(Fields& f) override;

private:
    // One of the shop's upgrades. Its level and its percentage each go into a label's PARAM1.
    struct UpgradeRow {
        void Describe(Fields& f);
        void Show(GameMode& mode, UpgradeType type) const;

        Ref<Image> Icon;
        Ref<Localize> Level;
        Ref<Localize> Value;
    };

    void PrepareToOpenWindow(const Payload& context) override;
    void OnShow() override;
    void OnHide() override;

    void FillTexts() const;
    void LinkSwitch(const Ref<ToggleButton>& toggle, bool saved, void (AppDataSO::*store)(bool));
    void EditName();
    void OnNameChosen(const WindowReturnData& data);

    std::vector<Ref<Button>> _editName;
    Ref<Text> _playerName;
    Ref<Image> _levelBar;
    Ref<Text> _levelNumber;
    Ref<CurrencyDisplay> _earningsPerSecond;
    Ref<CurrencyDisplay> _totalEarnings;
    UpgradeRow _earnings;
    UpgradeRow _discount;
    Ref<ToggleButton> _soundToggle;
    Ref<ToggleButton> _musicToggle;
    Ref<ToggleButton> _lowFpsToggle;
    Ref<ToggleButton> _vibrationsToggle;

    Ref<GameMode> _mode;
};

}  // namespace game

/*
 * Shows the player's standing in one game mode and ties four switches to the saved settings.
 * PrepareToOpenWindow has to run first, since it picks the mode that the texts are read from. The
 * texts are filled in OnShow and not kept up to date afterwards, except for the name, which
 * OnNameChosen replaces. Listeners last from OnShow to OnHide.
 */
#include "game/windows/profile/player_profile_window_controller.h"

#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/statistics/statistics_manager.h"
#include "game/board/track/earning_area.h"
#include "game/hud/startup/player_settings.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/displays/currency_display.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(PlayerProfileWindowController);

void PlayerProfileWindowController::UpgradeRow::Describe(Fields& f) {
    f("Icon", Icon).Required("Level", Level).Required("Value", Value);
}

void PlayerProfileWindowController::UpgradeRow::Show(GameMode& mode, UpgradeType type) const {
    // The icon is optional, unlike the two labels.
    if (Icon) Icon->SetSprite(mode.GameModeSkin()->GetUpgradeSkinByType(type).Sprite);
    const int level = mode.Economy()->GetUpgradeLevelByType(type);
    Level->SetParameter("PARAM1", level);
    // The value is a fraction shown as a whole percentage: 0.25 becomes 25. At level 0 the label
    // gets 0 and the economy is not asked for a value.
    Value->SetParameter("PARAM1", level > 0 ? RoundToInt(mode.Economy()->GetUpgradeValue(type) * 100) : 0);
}

void PlayerProfileWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f("EditName", _editName).Required("PlayerName", _playerName);
    f.Required("LevelBar", _levelBar).Required("LevelNumber", _levelNumber);
    f.Required("EarningsPerSecondValue", _earningsPerSecond).Required("TotalEarningsValue", _totalEarnings);
    f.Required("Earnings", _earnings).Required("Discount", _discount);
    f("SoundToggle", _soundToggle)("MusicToggle", _musicToggle);
    f("LowFPSToggle", _lowFpsToggle)("VibrationsToggle", _vibrationsToggle);
}

void PlayerProfileWindowController::PrepareToOpenWindow(const Payload&) {
    // Held for as long as the window is open, so a new name goes to the mode whose name was shown,
    // even if the current mode has changed since.
    _mode = GameMode::Current();
}

void PlayerProfileWindowController::OnShow() {
    for (const Ref<Button>& button : _editName) button->OnClick.Add(this, &PlayerProfileWindowController::EditName);
    FillTexts();

    // Supplies only the starting states; changes go through the setters passed along.
    const AppDataSO& saved = *GlobalData::AppData();
    LinkSwitch(_soundToggle, saved.SoundsEnabled(), &AppDataSO::SetSoundsEnabled);
    LinkSwitch(_musicToggle, saved.MusicEnabled(), &AppDataSO::SetMusicEnabled);
    LinkSwitch(_lowFpsToggle, saved.LowFPSModeEnabled(), &AppDataSO::SetLowFPSModeEnabled);
    LinkSwitch(_vibrationsToggle, saved.VibrationsEnabled(), &AppDataSO::SetVibrationsEnabled);
}

void PlayerProfileWindowController::OnHide() {
    for (const Ref<Button>& button : _editName) button->OnClick.RemoveAll(this);
    for (const Ref<ToggleButton>& toggle : {_soundToggle, _musicToggle, _lowFpsToggle, _vibrationsToggle}) {
        // Switches that LinkSwitch skipped are skipped here too. The listeners are lambdas, so
        // they are removed by owner; left in place, they would be added a second time at the next
        // OnShow.
        if (toggle) toggle->OnStatusChanged.RemoveAll(this);
    }
}

void PlayerProfileWindowController::FillTexts() const {
    const Economy& economy = *_mode->Economy();
    _playerName->SetText(_mode->StatisticsManager()->GetPlayerName());
    _levelNumber->SetText(std::to_string(economy.GetPlayerLevel()));
    const int required = economy.GetPlayerNextLevelXPRequirement();
    // 30 XP out of 120 fills a quarter of the bar. A requirement of 0 or less shows it full, which
    // also avoids dividing by zero.
    _levelBar->SetFillAmount(required > 0 ? static_cast<float>(economy.PlayerLevelXP()) / static_cast<float>(required)
                                          : 1);

    _earningsPerSecond->SetCurrency(_mode->PrimaryCurrency(), _mode->EarningArea()->GetEarningsPerSec(true));
    _totalEarnings->SetCurrency(_mode->PrimaryCurrency(), _mode->StatisticsManager()->GetTotalEarnings());
    _earnings.Show(*_mode, UpgradeType::Track);
    _discount.Show(*_mode, UpgradeType::Discount);
}

// The switch is set before it is listened to, since it signals changes made by code too.
void PlayerProfileWindowController::LinkSwitch(const Ref<ToggleButton>& toggle, bool saved,
                                               void (AppDataSO::*store)(bool)) {
    if (!toggle) return;
    toggle->SetNewStatus(saved);
    toggle->OnStatusChanged.Add(this, [store](bool on) {
        // Stored before it is applied, because ApplyPlayerSettings is not told what changed. The
        // lambda keeps only the setter and looks the app data up at each change.
        std::invoke(store, GlobalData::AppData(), on);
        ApplyPlayerSettings();
    });
}

void PlayerProfileWindowController::EditName() {
    // No picture is passed, so the name window offers the avatars as well.
    TavrinGame::WindowMgr()->OpenWindow(WindowID::ChangeName, *this, {},
                                        {this, &PlayerProfileWindowController::OnNameChosen});
}

void PlayerProfileWindowController::OnNameChosen(const WindowReturnData& data) {
    // A cancelled window returns an empty string, and a result that holds no string is read as one
    // too. Either way the old name stays.
    const std::string name = data.Result.ValueOr(std::string());
    if (name.empty()) return;
    _mode->StatisticsManager()->UpdatePlayerName(name);
    // FillTexts runs only in OnShow, so the label is updated here by hand.
    _playerName->SetText(name);
}

}  // namespace game

/*
 * Connects buttons to screen changes, and decides whether the town button and its badges are
 * visible. ChangeScreenButton listens while enabled, GoToTownButton while shown.
 * TownButtonActivator recomputes its state from the global models on every Refresh, so its signals
 * carry no data that it has to keep. GoToTownButton also asks it for a Refresh when shown.
 */
#include "game/hud/navigation/screen_buttons.h"

#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"
#include "framework/view/screens/screen_manager.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"
#include "game/progression/prestige/prestige_system_manager.h"
#include "game/progression/towns/town_manager.h"

namespace game {

REGISTER_TYPE_AS(ChangeScreenButton, "game.ChangeScreenButton");
REGISTER_TYPE(TownButtonActivator);
REGISTER_TYPE(GoToTownButton);

void ChangeScreenButton::Describe(Fields& f) {
    f("ScreenName", ScreenName);
}

void ChangeScreenButton::OnCreated() {
    _button = GetComponent<Button>();
}

void ChangeScreenButton::OnEnable() {
    if (_button) _button->OnClick.Add(this, &ChangeScreenButton::OnClick);
}

void ChangeScreenButton::OnDisable() {
    if (_button) _button->OnClick.RemoveAll(this);
}

void ChangeScreenButton::OnClick() {
    TavrinGame::ScreenMgr()->ChangeScreen(ScreenName);
}

void TownButtonActivator::Describe(Fields& f) {
    f.Required("NewTag", _newTag).Required("ActionToTakeTag", _actionToTakeTag);
}

// Subscribing here and not on enable matters, because Refresh can deactivate this very object. The
// subscriptions have to outlast that, or nothing here would switch the button back on when a mode
// or unit level changes.
void TownButtonActivator::Awake() {
    GameMode::OnGameModeChanged.Add(this, &TownButtonActivator::Refresh);
    Currency::Instance()->SignalOnTownToolsChange.Add(this, &TownButtonActivator::RefreshActionTag);
    if (const auto events = TavrinGame::EventAggregator()) {
        events->Register<EventNewUnitLevelDiscovered>(this, &TownButtonActivator::Refresh);
    }
    Refresh();
}

void TownButtonActivator::Refresh() {
    RefreshActionTag();
    _newTag->SetActive(!GlobalData::AppData()->TownOpenedBefore());
    // The service is reached last, once towns are enabled and the current mode allows prestige.
    Object().SetActive(TownManager::IsTownEnabled() && PrestigeSystemManager::IsAllowedInCurrentGameMode() &&
                       AGame::Service<PrestigeSystemManager>()->IsTownUnlocked());
}

void TownButtonActivator::RefreshActionTag() {
    const Ref<TownManager> towns = AGame::Service<TownManager>();
    // Without a town manager the badge is simply off.
    _actionToTakeTag->SetActive(towns && towns->IsAnyActionNeededInTown());
}

void GoToTownButton::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f("ScreenToChangeTo", ScreenToChangeTo)("TownButtonActivator", _townButtonActivator)("Button", _button);
}

void GoToTownButton::OnShow() {
    if (_button) _button->OnClick.Add(this, &GoToTownButton::OnClick);
    if (_townButtonActivator) _townButtonActivator->Refresh();
}

void GoToTownButton::OnHide() {
    if (_button) _button->OnClick.RemoveAll(this);
}

void GoToTownButton::OnClick() {
    // Set before the screen changes, so that a Refresh from then on finds the town visited and
    // drops the new tag.
    GlobalData::AppData()->SetTownOpenedBefore(true);
    TavrinGame::ScreenMgr()->ChangeScreen(ScreenToChangeTo);
}

}  // namespace game

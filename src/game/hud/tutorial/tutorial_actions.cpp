/*
 * Supplies the waits and closing actions that a tutorial step can be given as data. A wait passes
 * its callback to a timer or holds it until the windows are gone, and an action does its work at
 * once in Execute.
 */
#include "game/hud/tutorial/tutorial_actions.h"

#include "engine/core/fields.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/items/box_controller.h"
#include "game/board/items/unit_box_manager.h"
#include "game/model/events/game_events.h"
#include "game/model/root/tavrin_game.h"

namespace game {

REGISTER_TYPE(WaitForFinishReached);
REGISTER_TYPE(WaitForAllWindowsToClose);
REGISTER_TYPE(TriggerEventNewUnitDiscovered);
REGISTER_TYPE(DropFreeBox);

void WaitForFinishReached::Describe(Fields& f) {
    f("WaitDurationSec", WaitDurationSec);
}

void WaitForFinishReached::RegisterCallback(const Action& callback) {
    TavrinGame::Instance()->CallAfter(WaitDurationSec, callback);
}

void WaitForAllWindowsToClose::RegisterCallback(const Action& callback) {
    _callbacks.push_back(callback);
    TavrinGame::WindowMgr()->OnWindowEventSignal.Add(this, &WaitForAllWindowsToClose::OnWindowEvent);
}

void WaitForAllWindowsToClose::OnWindowEvent() {
    if (!TavrinGame::WindowMgr()->OpenedWindows().empty()) return;
    // Closing one window may open another, so the decision is put off by a frame.
    TavrinGame::Instance()->DoOnNextFrame({this, &WaitForAllWindowsToClose::CallBackIfStillClosed});
}

void WaitForAllWindowsToClose::CallBackIfStillClosed() {
    // If a window has followed, the subscription is still in place and a later event tries again.
    if (!TavrinGame::WindowMgr()->OpenedWindows().empty()) return;
    TavrinGame::WindowMgr()->OnWindowEventSignal.RemoveAll(this);
    // The list is emptied before the calls, so a callback may register anew, and a second check
    // queued in the same frame finds nothing to call.
    for (const Action& callback : std::exchange(_callbacks, {})) callback();
}

void TriggerEventNewUnitDiscovered::Describe(Fields& f) {
    f("Level", Level);
}

void TriggerEventNewUnitDiscovered::Execute() const {
    TavrinGame::Trigger(EventNewUnitLevelDiscovered{.UnitLevel = Level});
}

void DropFreeBox::Describe(Fields& f) {
    f("UnitLevel", UnitLevel);
}

void DropFreeBox::Execute() const {
    GameMode::Current()->UnitBoxManager()->SpawnBox(UnitLevel, BoxQuality::Free);
}

}  // namespace game

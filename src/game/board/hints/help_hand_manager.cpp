/*
 * Each update either pushes the next hint back, while a pointer is held, or starts one endlessly
 * repeating gesture once the base says a check is due. A change of cell content or of player level
 * also interrupts the hand and starts the two-second wait again.
 */
#include "game/board/hints/help_hand_manager.h"

#include "engine/anim/tween.h"
#include "engine/core/type_registry.h"
#include "engine/scene/input.h"
#include "game/board/cells/slot_controller.h"
#include "game/model/economy/economy.h"

namespace game {

REGISTER_TYPE(HelpHandManager);

namespace {

constexpr float IdleSeconds = 2;

}  // namespace

void HelpHandManager::Initialize() {
    AHandManager::Initialize();
    SlotController::SignalOnContentChanged.Add(this, &HelpHandManager::InterruptAndDelay);
    GetGameMode()->Economy()->SignalOnPlayerLevelChanged.Add(this, &HelpHandManager::InterruptAndDelay);
}

void HelpHandManager::ResetState() {
    SlotController::SignalOnContentChanged.RemoveAll(this);
    if (GetGameMode()) GetGameMode()->Economy()->SignalOnPlayerLevelChanged.RemoveAll(this);
    AHandManager::ResetState();
}

void HelpHandManager::Update() {
    if (Input::IsPointerHeld()) {
        InterruptAndDelay();
    } else if (IsCheckDue()) {
        TrySuggestAction();
    }
}

bool HelpHandManager::TrySuggestAction() {
    // The first attempt that answers true ends the chain, so a prestige outranks a unit move and a
    // purchase is tried last.
    return TrySuggestPrestige(Tween::Endless, {}) || TrySuggestUnitMove(Tween::Endless, {}) ||
           TrySuggestInstantPurchaseUnit(Tween::Endless, {});
}

void HelpHandManager::UpdateNextCheckTime() {
    DelayNextCheck(IdleSeconds);
}

}  // namespace game

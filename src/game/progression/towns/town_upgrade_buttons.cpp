/*
 * Drives the animated buttons that spend town tools: one for a building's levels and one for the
 * purchases after them. The shared base turns states into animator triggers and flags. Each kind
 * works out the tools for a tap in SetMultiplicationBasedOnCurrentState and keeps the number for
 * the click to charge, so it has to be refreshed when the tools or the price change. The parcel's
 * button leaves the click to its parcel controller, whereas the other handles its own click and
 * listens to the wallet itself.
 */
#include "game/progression/towns/town_upgrade_buttons.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/sound.h"
#include "engine/core/fields.h"
#include "engine/core/methods.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/hud/screens/town_screen_controller.h"
#include "game/model/app/global_data.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/model/town/town_state_so.h"
#include "game/model/town/town_world_definition.h"
#include "game/model/wallet/currency.h"
#include "game/progression/towns/town_controller.h"
#include "game/world/skins/current_skin.h"

namespace game {

REGISTER_TYPE(TownParcelUpgBtnController);
REGISTER_TYPE(TownAfterLevelUpgBtnController);

namespace {

// A cheaper level is paid a tool at a time.
constexpr int LeastPriceForMultiplier = 6;
constexpr float FillSeconds = 0.5f;

}  // namespace

int HeldTownTools() {
    // An amount too large for an int is held at the int's limit.
    return SaturatingCast(Currency::Instance()->GetCurrency(CurrencyID::TownTools));
}

void TownUpgradeButtonController::Describe(Fields& f) {
    f.Required("UpgradeButton", _upgradeButton).Required("ButtonAnimator", _buttonAnimator);
    f.Required("FillImage", _fillImage).Required("MultiplierText", _txtMultiplier);
    f.Required("BubbleParent", _bubbleParent).Required("BubbleText", _bubbleHammerAmount);
}

void TownUpgradeButtonController::DescribeMethods(Methods& m) {
    m("SetButtonActive", this, &TownUpgradeButtonController::SetButtonActive);
    m("PlayPickaxeSound", this, &TownUpgradeButtonController::PlayPickaxeSound);
}

void TownUpgradeButtonController::SetOffered(bool offered) {
    using enum TownParcelUpgradeButtonState;
    const bool hasTools = HeldTownTools() > 0;
    // Set for a hidden button too, and before the trigger, so the animator has the right flag when
    // it changes state.
    SetAnimBoolHasTools(hasTools);
    if (!offered) return ChangeButtonAnimState(HIDDEN);
    ChangeButtonAnimState(hasTools ? READY : IDLE);
}

void TownUpgradeButtonController::ChangeButtonAnimState(TownParcelUpgradeButtonState state) {
    switch (state) {
        case TownParcelUpgradeButtonState::HIDDEN: return Play("GoToHidden");
        case TownParcelUpgradeButtonState::IDLE: return Play("GoToIdle");
        case TownParcelUpgradeButtonState::READY: return Play("GoToReady");
        // HAMMER only shows the object; the blow itself is started by PlayHammerAnim, which sets
        // its flags first.
        case TownParcelUpgradeButtonState::HAMMER: return SetButtonActive(true);
    }
}

void TownUpgradeButtonController::PlayHammerAnim(bool maxLevel, bool hasTools) {
    SetAnimBoolMaxLevel(maxLevel);
    SetAnimBoolHasTools(hasTools);
    Play("GoToHammer");
}

// Of several requests in one frame, the last counts.
void TownUpgradeButtonController::Play(std::string_view trigger) {
    // Shown first, since an earlier SetButtonActive(0) may have switched the object off.
    SetButtonActive(true);
    // A trigger stays set until a transition uses it, so an older request left behind could fire
    // after the new one.
    for (const char* other : {"GoToHidden", "GoToIdle", "GoToReady", "GoToHammer"})
        _buttonAnimator->ResetTrigger(other);
    _buttonAnimator->SetTrigger(trigger);
}

void TownUpgradeButtonController::SetAnimBoolMaxLevel(bool maxLevel) {
    _buttonAnimator->SetBool("MaxLevel", maxLevel);
}

void TownUpgradeButtonController::SetAnimBoolHasTools(bool hasTools) {
    _buttonAnimator->SetBool("HasTools", hasTools);
}

void TownUpgradeButtonController::SetButtonActive(int active) {
    _upgradeButton->Object().SetActive(active != 0);
}

void TownUpgradeButtonController::PlayPickaxeSound() {
    Sound::Play(CurrentSounds().PickaxeHit);
}

void TxtMultiThresholdValuePair::Describe(Fields& f) {
    f("Threshold", Threshold)("Value", Value);
}

void TownParcelUpgBtnController::Describe(Fields& f) {
    TownUpgradeButtonController::Describe(f);
    f("OptionsForTxtMultiplier", _optionsForTxtMultiplier);
}

void TownParcelUpgBtnController::SetMultiplicationBasedOnCurrentState(int totalRequiredAmount, int currentToolsAmount,
                                                                      int totalSpendOnCurrentLevel) {
    const bool isPaid = totalSpendOnCurrentLevel >= totalRequiredAmount;
    const bool multiplies = !isPaid && totalRequiredAmount >= LeastPriceForMultiplier && currentToolsAmount > 0;
    // A paid level takes 0 more. Otherwise 1 is the base even with no tools held, so such a tap
    // still asks for a tool and meets the purchase check.
    _currentMultiplication = isPaid ? 0 : 1;
    if (multiplies) {
        // A negative spent amount counts as 0, so the rest never exceeds the price.
        const int remaining = totalRequiredAmount - std::max(totalSpendOnCurrentLevel, 0);
        // The smallest limit wins: with a price of 20, 12 spent, 10 allowed per tap and 5 tools
        // held, the tap takes min(8, 10, 5) = 5.
        _currentMultiplication = std::min({remaining, MostToolsPerTap(totalRequiredAmount), currentToolsAmount});
    }
    _bubbleParent->SetActive(!isPaid);
    _txtMultiplier->Object().SetActive(multiplies);
    _txtMultiplier->SetText(std::to_string(_currentMultiplication));
}

int TownParcelUpgBtnController::MostToolsPerTap(int price) const {
    for (const auto& option : _optionsForTxtMultiplier) {
        // The first match in list order wins, so the thresholds have to rise. With 2 tools up to
        // 10 and 5 tools up to 50, a price of 30 gives 5, and a price of 60 falls through to 1.
        if (option.Threshold >= price) return option.Value;
    }
    return 1;
}

void TownParcelUpgBtnController::UpdateUI(int toolsSpent, int toolsRequired) {
    // The lower bound of 1 avoids a division by zero for a price of 0; 3 of 12 tools fill a
    // quarter.
    _fillImage->SetFillAmount(static_cast<float>(toolsSpent) / static_cast<float>(std::max(toolsRequired, 1)));
    _bubbleHammerAmount->SetText(fmt::format("{}/{}", toolsSpent, toolsRequired));
}

void TownAfterLevelUpgBtnController::Describe(Fields& f) {
    TownUpgradeButtonController::Describe(f);
    f("PositiveColor", _positiveColor)("NegativeColor", _negativeColor);
}

void TownAfterLevelUpgBtnController::Awake() {
    UpgradeButton().OnClick.Add(this, &TownAfterLevelUpgBtnController::OnClick);
    Currency::Instance()->SignalOnTownToolsChange.Add(this, &TownAfterLevelUpgBtnController::LoadIndividualState);
}

void TownAfterLevelUpgBtnController::LoadIndividualState() {
    const auto town = TownController::OpenedTown();
    // The 0 fills a parameter that this button ignores, because one tap pays the whole price.
    if (town) SetMultiplicationBasedOnCurrentState(town->AfterCompletationUpgradeCost, HeldTownTools(), 0);
}

void TownAfterLevelUpgBtnController::SetMultiplicationBasedOnCurrentState(int totalRequiredAmount,
                                                                          int currentToolsAmount, int) {
    _bubbleParent->SetActive(false);
    // The full price stands even when tools are short: the colour shows the shortage, and the
    // click leaves the refusal to the purchase check.
    _currentMultiplication = totalRequiredAmount;
    _txtMultiplier->SetText(fmt::format("x{}", totalRequiredAmount));
    _txtMultiplier->SetColor(currentToolsAmount < totalRequiredAmount ? _negativeColor : _positiveColor);
}

void TownAfterLevelUpgBtnController::OnClick() {
    const TownController& controller = *GetComponentInParent<TownController>();
    // The shake and the click sound answer the tap even if the purchase is refused below.
    controller.Screen().PerformWeakerCameraShake();
    Sound::Play(CurrentSounds().ButtonClick);

    const auto town = TownController::OpenedTown();
    const auto state = TownController::OpenedTownState();
    if (!town || !state || controller.IsChangingTown()) return;
    Economy& economy = *GameMode::Current()->Economy();
    if (economy.HasPrestigeUpgradeAlreadyReachedMaxAmount(*town)) return;
    const CurrencyAmount cost{CurrencyID::TownTools, static_cast<double>(_currentMultiplication)};
    if (!controller.CanAffordTownPurchase(cost, true)) return;

    int& spent = state->ToolsSpendAfterTownCompletationLevel;
    spent = SaturatingCast(spent + cost.Value);
    Currency::Instance()->SpendCurrency(cost, true);
    // Has to come before PlayHammerAnim, whose first flag asks whether this very purchase reached
    // the limit.
    economy.AddToPrestigeUpgradeValue(*town, true);
    PlayFillAnimation();
    // At the limit there is nothing more to buy, and the button leaves after this blow.
    PlayHammerAnim(economy.HasPrestigeUpgradeAlreadyReachedMaxAmount(*town), HeldTownTools() > 0);
    GlobalData::TownState()->SaveAll();
}

void TownAfterLevelUpgBtnController::PlayFillAnimation() {
    // Ends a fill still running from the last tap, so that two fills do not work on the image at
    // once. The new one runs to full in 0.5 s and then drops back to 0.
    CompleteTweens(*_fillImage);
    TweenFill(*_fillImage, 1, FillSeconds).OnComplete({this, [this] { _fillImage->SetFillAmount(0); }});
}

}  // namespace game

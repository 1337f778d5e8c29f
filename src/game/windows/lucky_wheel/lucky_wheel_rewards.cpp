/*
 * Defines the prizes of the lucky wheel and how each is shown on a segment. A definition holds the
 * data of one kind, pays it out in ApplyReward and writes its text in InitializeRewardDisplay.
 * LuckyGameReward ties a shared definition to a display of its own, so one definition can stand on
 * several segments. The display is made in the constructor under a temporary parent and moved to
 * its segment by Reparent.
 */
#include "game/windows/lucky_wheel/lucky_wheel_rewards.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/ui/text/text.h"
#include "framework/core/format/date_time_helper.h"
#include "game/board/items/unit_box_manager.h"
#include "game/board/track/boosts/speed_multiplier.h"
#include "game/board/track/earning_area.h"
#include "game/board/track/track_events.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"

namespace game {

REGISTER_TYPE(LuckyRewardDisplayController);
REGISTER_TYPE(LuckyRewardDefinitionDiamonds);
REGISTER_TYPE(LuckyRewardDefinitionEarningsMultiplier);
REGISTER_TYPE(LuckyRewardDefinitionGoldenBox);
REGISTER_TYPE(LuckyRewardDefinitionSpeedUp);
REGISTER_TYPE(LuckyRewardDefinitionTimePotion);
REGISTER_TYPE(LuckyRewardDefinitionTownTools);

void LuckyRewardDisplayController::Describe(Fields& f) {
    f.Required("Text", Text)("Glow", Glow)("HighlightAnimator", HighlightAnimator);
}

void LuckyRewardDisplayController::SetText(const std::string& text) {
    Text->SetText(text);
}

// Both parts are optional. The animator is triggered on switching on and gets no signal on
// switching off.
void LuckyRewardDisplayController::SetGlowActive(bool on) {
    if (Glow) Glow->SetActive(on);
    if (on && HighlightAnimator) HighlightAnimator->SetTrigger("Highlight");
}

void ALuckyGameRewardDefinition::Describe(Fields& f) {
    f("ProbabilityWeight", ProbabilityWeight)("IsJackpot", IsJackpot).Required("DisplayTemplate", DisplayTemplate);
}

void ALuckyGameRewardDefinition::Check() const {
    // The wheel adds the weights up and subtracts them one by one from a draw, which works for
    // weights of zero or more.
    Require(ProbabilityWeight >= 0, "ProbabilityWeight may not be negative");
}

// Clones the template and lets the concrete kind fill in its text, so a new kind has to supply
// just its payout and its label.
Ref<LuckyRewardDisplayController> ALuckyGameRewardDefinition::Instantiate(const Ref<SceneObject>& parent) const {
    const Ref<LuckyRewardDisplayController> display = engine::Instantiate(DisplayTemplate, parent);
    InitializeRewardDisplay(*display);
    return display;
}

// ---- The kinds

namespace {

std::string Times(int count) {
    return fmt::format("x{}", count);
}

}  // namespace

void LuckyRewardDefinitionDiamonds::Describe(Fields& f) {
    ALuckyGameRewardDefinition::Describe(f);
    f("Amount", Amount);
}

// Saved with the frame, as every other reward is: a quit straight after the spin must not lose it.
void LuckyRewardDefinitionDiamonds::ApplyReward() const {
    Currency::Instance()->AddCurrency(CurrencyID::Diamonds, Amount, true);
}

void LuckyRewardDefinitionDiamonds::InitializeRewardDisplay(LuckyRewardDisplayController& display) const {
    display.SetText(Times(Amount));
}

void LuckyRewardDefinitionEarningsMultiplier::Describe(Fields& f) {
    ALuckyGameRewardDefinition::Describe(f);
    f("Seconds", Seconds);
}

void LuckyRewardDefinitionEarningsMultiplier::ApplyReward() const {
    // Without a current earning area there is nothing to multiply, and the reward passes without
    // effect.
    if (const Ref<ABaseEarningArea> area = ABaseEarningArea::Current()) {
        area->ActivateEarningsMultiplier(static_cast<float>(Seconds));
    }
}

void LuckyRewardDefinitionEarningsMultiplier::InitializeRewardDisplay(LuckyRewardDisplayController& display) const {
    // The default of 60 reads "+60s".
    display.SetText(fmt::format("+{}s", Seconds));
}

void LuckyRewardDefinitionGoldenBox::Describe(Fields& f) {
    ALuckyGameRewardDefinition::Describe(f);
    f("Count", Count);
}

void LuckyRewardDefinitionGoldenBox::ApplyReward() const {
    GameMode::Current()->UnitBoxManager()->RequestGoldenBoxDelivery(Count, true);
}

void LuckyRewardDefinitionGoldenBox::InitializeRewardDisplay(LuckyRewardDisplayController& display) const {
    display.SetText(Times(Count));
}

void LuckyRewardDefinitionSpeedUp::Describe(Fields& f) {
    ALuckyGameRewardDefinition::Describe(f);
    f("Seconds", Seconds);
}

void LuckyRewardDefinitionSpeedUp::ApplyReward() const {
    const Ref<ABaseEarningArea> area = ABaseEarningArea::Current();
    // Returns before the event as well, so no speed-up is announced when none was given.
    if (!area || !area->DoubleSpeed) return;
    area->DoubleSpeed->AddTimeOrStart(static_cast<float>(Seconds));
    // Sent after the time is added, so that IsNitroActive is read from the boost as it now stands.
    TavrinGame::Trigger(EventSpeedUpNotify{.IsNitro = area->DoubleSpeed->IsNitroActive()});
}

void LuckyRewardDefinitionSpeedUp::InitializeRewardDisplay(LuckyRewardDisplayController& display) const {
    display.SetText(fmt::format("+{}s", Seconds));
}

void LuckyRewardDefinitionTimePotion::Describe(Fields& f) {
    ALuckyGameRewardDefinition::Describe(f);
    f("Minutes", Minutes);
}

void LuckyRewardDefinitionTimePotion::ApplyReward() const {
    if (const Ref<ABaseEarningArea> area = ABaseEarningArea::Current()) {
        // Works out what the area would earn in the skipped minutes and applies that result at
        // once; the default skips 240 minutes, or four hours.
        area->ComputeEarningsAfterTimeSkip(static_cast<float>(Minutes)).Apply();
    }
}

void LuckyRewardDefinitionTimePotion::InitializeRewardDisplay(LuckyRewardDisplayController& display) const {
    // The helper is given seconds: 240 minutes become 14400.
    display.SetText(DateTimeHelper::TimeToStringReduct(Minutes * 60.0));
}

void LuckyRewardDefinitionTownTools::Describe(Fields& f) {
    ALuckyGameRewardDefinition::Describe(f);
    f("Amount", Amount);
}

void LuckyRewardDefinitionTownTools::ApplyReward() const {
    // Passes the same last argument as the diamonds do, for the same reason.
    Currency::Instance()->AddCurrency(CurrencyID::TownTools, Amount, true);
}

void LuckyRewardDefinitionTownTools::InitializeRewardDisplay(LuckyRewardDisplayController& display) const {
    display.SetText(Times(Amount));
}

// ---- One segment's reward

LuckyGameReward::LuckyGameReward(std::shared_ptr<ALuckyGameRewardDefinition> definition, const Ref<SceneObject>& parent)
    : _definition(std::move(definition)), _display(_definition->Instantiate(parent)) {}

// Works on this segment's display alone; other segments with the same definition keep their glow
// as it is.
void LuckyGameReward::SetGlowActive(bool on) const {
    _display->SetGlowActive(on);
}

void LuckyGameReward::Reparent(const Ref<SceneObject>& parent) const {
    SceneObject& object = _display->Object();
    // Position and scale are set afterwards, so whatever the display had under its former parent
    // is dropped. The rotation is not reset here; LuckyWheelSegment::ShowReward sets it.
    object.SetParent(parent, Keep::LocalPlacement);
    object.GetTransform().SetLocalPosition(Vec3(0));
    object.GetTransform().SetLocalScale(1);
}

}  // namespace game

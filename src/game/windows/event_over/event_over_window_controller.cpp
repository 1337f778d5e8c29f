/*
 * Fills the results window of an ended event from the EventSummaryModel in its context, and
 * reports the claim. PrepareToOpenWindow keeps a copy of the summary, draws it and starts to
 * listen to the claim button. A click takes that copy, triggers EventLiveOpsFinished and closes
 * the window. Closing drops the listener and lets go of the pictures of the skin that ShowSummary
 * noted, unless that skin is the current one.
 */
#include "game/windows/event_over/event_over_window_controller.h"

#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/model/displays/currency_display.h"
#include "game/model/economy/economy_definition.h"
#include "game/model/events/game_events.h"
#include "game/model/root/tavrin_game.h"
#include "game/progression/live_events/event_definitions.h"
#include "game/world/skins/current_skin.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(EventOverWindowController);

namespace {

// Fills one upgrade's icon, level and value. Level 0 stands for an upgrade that was not bought:
// the economy is not asked for it, the icon still shows, and both labels get 0.
void ShowUpgrade(const EventDefinition& event, UpgradeType type, int level, Image& icon, Localize& levelLabel,
                 Localize& valueLabel) {
    // Taken from the event's own mode, not from the current one, which may be another by the time
    // the window shows.
    const EconomyDefinition& economy = *event.GameModeDefinition->EconomyDefinition;
    const UpgradesData* upgrade = level > 0 ? economy.GetUpgradeDefinition(level, type) : nullptr;
    icon.SetSprite(event.GameModeSkin->GetUpgradeSkinByType(type).Sprite);
    levelLabel.SetParameter("PARAM1", level);
    // The value is a fraction shown as a whole percentage: 0.25 gives 25.
    valueLabel.SetParameter("PARAM1", upgrade ? RoundToInt(upgrade->Value * 100.0) : 0);
}

}  // namespace

void EventOverWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f.Required("EventTitle", EventTitle).Required("ProfileLevelDisplay", ProfileLevelDisplay);
    f.Required("MaxLvlCarDisplay", MaxLvlCarDisplay).Required("MaxLvlCarCountDisplay", MaxLvlCarCountDisplay);
    f.Required("TotalEarningsDisplay", TotalEarningsDisplay).Required("RewardDisplay", RewardDisplay);
    f.Required("EarningsIcon", EarningsIcon).Required("DiscountIcon", DiscountIcon);
    f.Required("EarningsLevel", EarningsLevel).Required("DiscountLevel", DiscountLevel);
    f.Required("EarningsValue", EarningsValue).Required("DiscountValue", DiscountValue);
    f.Required("ClaimRewardsButton", ClaimRewardsButton);
}

void EventOverWindowController::PrepareToOpenWindow(const Payload& context) {
    const auto* summary = context.Find<EventSummaryModel>();
    if (!summary) return;
    // The claim comes after this call has returned, so it works on its own copy and not on a
    // pointer into the context.
    _summary = *summary;
    ShowSummary(*summary);
    ClaimRewardsButton->OnClick.Add(this, &EventOverWindowController::OnClaimClicked);
}

void EventOverWindowController::ShowSummary(const EventSummaryModel& summary) {
    const EventDefinition& event = *summary.EventDefinition;
    // Noted so that OnWindowClosed knows whose pictures to let go.
    _shownSkin = event.GameModeSkin;
    EventTitle->SetSprite(event.TitleSprite());
    // An event without a title picture hides the image, so no empty frame is left in its place.
    EventTitle->Object().SetActive(event.TitleSprite() != nullptr);
    // Only the picture shown is made again, not every one that the event's board had.
    MaxLvlCarDisplay->SetSprite(event.GameModeSkin->GetUnitPictureAlone(summary.MaxCarLevel));
    MaxLvlCarCountDisplay->SetText("x" + std::to_string(summary.MaxCarLevelCount));
    ProfileLevelDisplay->SetText(std::to_string(summary.ProfileLevel));
    TotalEarningsDisplay->SetCurrency(event.GameModeDefinition->PrimaryCurrency, summary.TotalEarnings);
    // The currency wears the event's look only if the event has been entered since the game started.
    const auto& look = event.GameModeSkin->PrimaryCurrencySkin;
    if (look && TotalEarningsDisplay->CurrencyImage) TotalEarningsDisplay->CurrencyImage->SetSprite(look->NormalSprite);
    RewardDisplay->SetCurrency(CurrencyID::Diamonds, event.RewardDiamonds);

    ShowUpgrade(event, UpgradeType::Track, summary.EarningsUpgradeLvl, *EarningsIcon, *EarningsLevel, *EarningsValue);
    ShowUpgrade(event, UpgradeType::Discount, summary.DiscountUpgradeLvl, *DiscountIcon, *DiscountLevel,
                *DiscountValue);
}

void EventOverWindowController::OnWindowReady() {
    Sound::Play(CurrentSounds().CashRegister);
}

void EventOverWindowController::OnClaimClicked() {
    // Emptied before anything else happens, so a second tap while the window is closing finds
    // nothing and the event is triggered once for each summary.
    const std::optional<EventSummaryModel> summary = std::exchange(_summary, std::nullopt);
    if (!summary) return;
    // The gems are read back from the display that ShowSummary set to the event's RewardDiamonds;
    // nothing is paid here.
    TavrinGame::Trigger(EventLiveOpsFinished{.GameModeName = summary->EventDefinition->EventID(),
                                             .UnitLevelReached = summary->MaxCarLevel,
                                             .GemsGained = RewardDisplay->Amount()});
    CloseWindow();
}

// Also runs for a window that never got a summary: _shownSkin is then null and no pictures are
// touched. The current skin is spared because the game may still be drawing with it.
void EventOverWindowController::OnWindowClosed(bool) {
    ClaimRewardsButton->OnClick.RemoveAll(this);
    // The picture of the event's best unit was drawn again for the window; it goes with it.
    if (const auto skin = std::exchange(_shownSkin, nullptr); skin && skin != CurrentSkin()) skin->LetPicturesGo();
}

}  // namespace game

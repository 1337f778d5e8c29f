#pragma once

#include <optional>

#include "game/hud/windows/window_controller_extended.h"
#include "game/progression/live_events/event_data_so.h"

namespace engine {
class Button;
class Image;
class Localize;
class Text;
}  // namespace engine

namespace game {

class CurrencyDisplay;

// Shows what the player reached in a live event that has ended; its context is an EventSummaryModel. The event manager
// pays the reward when the window has closed, however it was closed.
class EventOverWindowController : public WindowControllerExtended {
public:
    void Describe(Fields& f) override;

    Ref<Image> EventTitle;
    Ref<Image> MaxLvlCarDisplay;
    Ref<Text> MaxLvlCarCountDisplay;
    Ref<Text> ProfileLevelDisplay;
    Ref<CurrencyDisplay> TotalEarningsDisplay;
    Ref<CurrencyDisplay> RewardDisplay;
    Ref<Image> EarningsIcon;
    Ref<Image> DiscountIcon;
    // These four are given their number as PARAM1.
    Ref<Localize> EarningsLevel;
    Ref<Localize> DiscountLevel;
    Ref<Localize> EarningsValue;
    Ref<Localize> DiscountValue;
    Ref<Button> ClaimRewardsButton;

private:
    void PrepareToOpenWindow(const Payload& context) override;
    void OnWindowReady() override;
    void OnWindowClosed(bool onPreload) override;

    void ShowSummary(const EventSummaryModel& summary);
    void OnClaimClicked();

    // Empty once it has been claimed.
    std::optional<EventSummaryModel> _summary;
    std::shared_ptr<AGameModeSkin> _shownSkin;
};

}  // namespace game

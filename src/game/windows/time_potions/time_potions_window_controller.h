#pragma once

#include <vector>

#include "game/board/track/earning_area.h"
#include "game/hud/windows/window_controller_extended.h"

namespace engine {
class Image;
class Localize;
}  // namespace engine

namespace game {

class CurrencyDisplay;
class PurchaseWithDiamondsButton;

// One potion: for diamonds, what the board would earn in so many minutes. It pays the amount that it shows.
class TimePotionEntry : public ParentViewBehaviour {
public:
    void Describe(Fields& f) override;

    // From that row of the economy's table; the last row serves for any beyond it.
    void DisplayTimePotion(int index);

    Ref<PurchaseWithDiamondsButton> BuyButton;
    Ref<Localize> Title;
    // Optional; its parameter is the time skipped.
    Ref<Localize> Duration;
    Ref<Image> Icon;
    Ref<CurrencyDisplay> CoinDisplay;
    double MinutesToSkip = 0;

private:
    void OnShow() override;
    void OnHide() override;
    void OnBought();

    ABaseEarningArea::TimeSkipComputationResult _result;
};

// The window with the time potions. It closes when one has been bought.
class TimePotionsWindowController : public WindowControllerExtended {
public:
    static constexpr std::string_view CloseEvent = "CloseTimePotionWindow";

    void Describe(Fields& f) override;

    std::vector<Ref<TimePotionEntry>> Entries;

private:
    void PrepareToOpenWindow(const Payload& context) override;
    bool HandleGameEvent(std::string_view eventId, const Payload& param) override;
};

}  // namespace game

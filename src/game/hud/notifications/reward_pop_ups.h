#pragma once

#include "game/hud/notifications/notification_display.h"
#include "game/model/events/game_events.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CurrencyDisplay;

// An amount of a currency was given.
class CurrencyInfoPopUp : public ANotificationDisplay<EventRewardCurrencyReceived> {
public:
    void Describe(Fields& f) override;

    Ref<Image> RewardImage;
    Ref<Image> Pulse;
    Ref<game::CurrencyDisplay> CurrencyDisplay;

private:
    void Display(const EventRewardCurrencyReceived& event) override;
};

// Time was added to the earnings multiplier.
class EarningMultiplierPopUp : public ANotificationDisplay<EventEarningMultiplierGained> {
private:
    void Display(const EventEarningMultiplierGained&) override {}
};

// A unit was given.
class UnitReceivedPopUp : public ANotificationDisplay<EventFreeUnitReceived> {
public:
    void Describe(Fields& f) override;

    Ref<Text> UnitNameDisplay;
    Ref<Image> UnitImage;

private:
    void Display(const EventFreeUnitReceived& event) override;
};

// A shop upgrade has reached a new level.
class UpgradePopUp : public ANotificationDisplay<EventShopUpgradePurchased> {
public:
    void Describe(Fields& f) override;

private:
    void Display(const EventShopUpgradePurchased& event) override;

    Ref<Text> _levelNumber;
    Ref<Image> _icon;
};

}  // namespace game

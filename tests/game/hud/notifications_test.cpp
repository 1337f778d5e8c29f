/*
 * Queues several notices at once, then steps time forward with RunSeconds and taps to check which
 * one is on screen. Game events feed the pop-ups of NotificationQueueManager, while toasts are
 * queued straight on the controller that the window extension hands out. The waits within a test
 * add up, so changing one moves every later check in it.
 */
#include "engine/locale/localization.h"
#include "engine/ui/text/text.h"
#include "game/board/track/track_events.h"
#include "game/hud/notifications/notification_queue_manager.h"
#include "game/hud/windows/window_extensions.h"
#include "game/model/events/game_events.h"
#include "support/game_test.h"
#include "support/pixels.h"

namespace test {
namespace {

class NotificationsTest : public GameTest {
protected:
    static void Announce(double diamonds) {
        TavrinGame::Trigger(EventRewardCurrencyReceived{.CurrencyAmount = {CurrencyID::Diamonds, diamonds}});
    }
};

TEST_F(NotificationsTest, RewardsShowInTurnUntilTheirAnimationEndsOrATap) {
    Announce(7);
    TavrinGame::Trigger(EventShopUpgradePurchased{.UpgradeType = UpgradeType::Nitro, .Level = 3});
    TavrinGame::Trigger(EventFreeUnitReceived{.UnitLevel = 5});
    RunSeconds(1);
    Screenshot();
    EXPECT_TRUE(Shows("+7"));
    EXPECT_FALSE(Shows("Upgraded!"));

    // Ends "+7" early, so the upgrade gets its turn within the next half second.
    Tap({5, 500});
    RunSeconds(0.5);
    Screenshot();
    EXPECT_FALSE(Shows("+7"));
    EXPECT_TRUE(Shows("Upgraded!"));

    // Nobody taps this time: 2.5 s after the tap the upgrade has ended by itself and the free unit
    // is up.
    RunSeconds(2);
    Screenshot();
    EXPECT_FALSE(Shows("Upgraded!"));
    EXPECT_TRUE(NotificationQueueManager::DisplayingNotification());
    RunSeconds(2);
    EXPECT_FALSE(NotificationQueueManager::DisplayingNotification());
}

TEST_F(NotificationsTest, SuppressionsNestAndHoldBackOnlyWhatHasNotBegun) {
    // One too many must not cancel a later suppression.
    NotificationQueueManager::ResumeSuppression();
    Announce(7);
    Announce(8);
    // No time passes between the announcements and this call, yet "+7" still shows: a notice
    // begins as soon as the queue is free, so only "+8" is held back.
    NotificationQueueManager::Suppress();
    NotificationQueueManager::Suppress();
    RunSeconds(1);
    EXPECT_TRUE(Shows("+7"));

    // Lifts one of two suppressions; "+7" runs out and "+8" must still wait.
    NotificationQueueManager::ResumeSuppression();
    RunSeconds(1.5);
    EXPECT_FALSE(NotificationQueueManager::DisplayingNotification());

    NotificationQueueManager::ResumeSuppression();
    RunSeconds(0.5);
    EXPECT_TRUE(Shows("+8"));
}

TEST_F(NotificationsTest, ToastsTakeTurnsInRealTimeAndAStaleOneTakesNone) {
    // Stops game time, so toasts that counted scaled seconds would never move on.
    Time::SetScale(0);
    bool isRelevant = true;
    PopupNotificationController& toasts = TavrinGame::WindowExt()->PopUpNotifications();
    toasts.EnqueueNotification(std::make_shared<LocalizedPopUpNotification>("Hint/TryAgainLater"));
    toasts.EnqueueNotification(
        std::make_shared<LocalizedPopUpNotification>("UI/No", Callback<bool()>(this, [&] { return isRelevant; })));
    toasts.EnqueueNotification(std::make_shared<LocalizedPopUpNotification>("UI/Yes"));
    RunSeconds(1);
    Screenshot();
    EXPECT_TRUE(Shows("Try again later"));

    // Flipped while the first toast is up. "Yes" shows by 2 s, so relevance is asked when a
    // toast's turn comes, not when it is queued.
    isRelevant = false;
    RunSeconds(1);
    EXPECT_TRUE(Shows("Yes"));
    RunSeconds(1.2);
    EXPECT_FALSE(Shows("Yes"));
}

TEST_F(NotificationsTest, EveryPopUpFitsItsTextsInEveryLanguage) {
    const Ref<SceneObject> popUps = Scenes::FindComponent<NotificationQueueManager>()->Object();
    for (const Language& language : Localization::Languages()) {
        Localization::SetLanguage(language.Code);
        Announce(1250);
        TavrinGame::Trigger(EventEarningMultiplierGained{});
        TavrinGame::Trigger(EventShopUpgradePurchased{.UpgradeType = UpgradeType::Track, .Level = 20});
        TavrinGame::Trigger(EventFreeUnitReceived{.UnitLevel = 17});
        TavrinGame::Trigger(EventGoldenBoxGained{.NumberOfBoxes = 4});
        TavrinGame::Trigger(EventSpeedUpNotify{.IsNitro = true});
        TavrinGame::Trigger(EventTimePotionClaimed{.Minutes = 90, .Currency = {CurrencyID::Coins, 123456}});

        int shown = 0;
        // The tap brings on the next pop-up, so the loop also empties the queue before the next
        // language.
        for (; NotificationQueueManager::DisplayingNotification(); ++shown) {
            RunSeconds(0.6);
            for (const Ref<Text>& label : popUps->GetComponentsInChildren<Text>()) {
                EXPECT_TRUE(label->Fits()) << label->Path() << ": " << label->GetText();
            }
            Tap({5, 500});
        }
        // One for each event triggered above; a pop-up that never showed would go unmeasured.
        EXPECT_EQ(shown, 7);
    }
}

}  // namespace
}  // namespace test

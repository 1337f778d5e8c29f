/*
 * Declares the hub of the town screen, which holds the parcels, locks, reward icons and offer
 * buttons of the opened town. Which town is open is a static id, so the decorations and the idle
 * hints read it without a reference to the controller. Requests for the next or previous town both
 * end in GoToTown, and a flag marks the time while a change runs. Code that needs a town at rest
 * must test that flag, as the hints do, since the id alone does not tell.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "engine/locale/term.h"
#include "engine/scene/component.h"
#include "game/model/wallet/currency_amount.h"
#include "game/progression/towns/town_swipe.h"

namespace engine {
// Named only inside Ref in this header, so a declaration is enough. A member held by value would
// need the full type, as TownSwipe does.
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace framework {
class TimerControllerInWindow;
}

namespace game {

class CurrencyDisplay;
class TownAfterLevelUpgBtnController;
class TownDefinition;
class TownLockController;
class TownParcelController;
class TownScreenController;
class TownStateSaveData;
class TownStatusWidget;
class TownWorldDefinition;
class VideoButton;
struct EventOnPrestigeUpgradeValueChanged;
struct EventOnTownStatusPointsChanged;

// Hands on what the town's animator reports.
class TownAnimatorEventsHandler : public Component {
public:
    void DescribeMethods(Methods& m) override;

    Signal<> CityFullyHidden;

private:
    void OnCityFullyHidden() { CityFullyHidden.Dispatch(); }
};

// Shows the opened town and moves between towns. It opens locks, sells tools and keys, and pays the progress rewards.
class TownController : public Component {
public:
    void Describe(Fields& f) override;

    static int CurrentlyOpenedTownID();
    static void SetCurrentlyOpenedTownID(int id);
    static const TownWorldDefinition& World();
    // Each is null if there is none.
    static std::shared_ptr<TownDefinition> OpenedTown();
    static std::shared_ptr<TownStateSaveData> OpenedTownState();
    // Whether that town is behind its locks.
    static bool IsTownLocked(int townID);

    TownScreenController& Screen() const { return *_screen; }
    const std::vector<Ref<TownParcelController>>& TownParcelControllers() const { return _townParcelControllers; }
    // Entry i belongs to flag i in the saved Locks. The hint code pairs the two lists by index, so
    // a reordered list would send the hand to the wrong lock.
    const std::vector<Ref<TownLockController>>& LocksControllers() const { return _locksControllers; }
    // The id is already the new town's, while the old one may still be on the screen.
    bool IsChangingTown() const { return _townTransitUndergoing; }

    void PlayRevealTownAnim();
    // With town 3 opened this asks for 4, and its counterpart asks for 2. Neither tests the range,
    // so GoToTown can receive an id beyond either end.
    void HandleGoToNextTownRequest() { GoToTown(CurrentlyOpenedTownID() + 1); }
    void HandleGoToPreviousTownRequest() { GoToTown(CurrentlyOpenedTownID() - 1); }
    bool CanAffordTownPurchase(const CurrencyAmount& cost, bool spawnMessage) const;
    void UpdateOverlayButtonsVisibility();

private:
    void Awake() override;
    void Update() override;

    void OpenWorld();
    void LoadTownState();
    void GoToTown(int id);
    void OnCityFullyHidden();

    void ShowLocks();
    void SetLockOverlay(bool visible);
    void TryUnlockLock(int lockIndex);
    void TryUnlockFirstLock();
    void OnUnlockAnimFinished();

    void ShowRewardIcons();
    void PayProgressReward(const EventOnTownStatusPointsChanged& event);
    void OnBonusChanged(const EventOnPrestigeUpgradeValueChanged& event);

    void GrantToolsForVideo();
    void BuyToolsForDiamonds();
    void GrantKeyForVideo();

    Ref<TownScreenController> _screen;
    std::vector<Ref<TownParcelController>> _townParcelControllers;
    Ref<TownStatusWidget> _townStatusWidget;
    Ref<TownAfterLevelUpgBtnController> _afterComplationUpgradeBtn;
    std::vector<Ref<Image>> _rewardsIcons;

    Ref<SceneObject> _locksBg;
    Ref<SceneObject> _locksParent;
    std::vector<Ref<TownLockController>> _locksControllers;
    Ref<Button> _autoUnlockButton;
    Ref<CurrencyDisplay> _keysAmountDisplay;

    Ref<VideoButton> _freeToolsForVideo;
    Ref<Text> _freeToolsForVideoTxt;
    Ref<TimerControllerInWindow> _freeToolsForVideoTimerController;
    Ref<VideoButton> _freeKeyForVideo;
    Ref<TimerControllerInWindow> _freeKeyForVideoTimerController;
    Ref<Button> _toolsForDia;
    Ref<Text> _toolsForDiaTxtTools;
    Ref<Text> _toolsForDiaTxtDia;

    Ref<Animator> _townAnimator;
    Ref<TownAnimatorEventsHandler> _animatorEventsHandler;
    Term _notEnoughToolsHintMessageTerm;
    Term _notEnoughKeysHintMessageTerm;
    Term _notEnoughDiamondsHintMessageTerm;

    TownSwipe _swipe;
    // While this is true the hints restart their idle wait each frame, so a flag left set would
    // silence the hand for good.
    bool _townTransitUndergoing = false;
};

}  // namespace game

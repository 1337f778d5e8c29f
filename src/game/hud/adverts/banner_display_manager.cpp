/*
 * Decides when the advert banner at the bottom is on screen. It shows only if the player has
 * reached the unlock level, no mode transition is under way and the current view allows it.
 * Screens set that permission directly, while windows save the previous one on a stack and restore
 * it when they close. Each change ends in TryShowBanner or TryHideBanner, which keep
 * _isBannerVisible in step with the advert service.
 */
#include "game/hud/adverts/banner_display_manager.h"

#include "framework/view/screens/screen_manager.h"
#include "framework/view/windows/window_manager.h"
#include "game/hud/screens/tavrin_base_screen_controller.h"
#include "game/hud/windows/window_controller_extended.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/root/tavrin_game.h"
#include "services/adverts/ads.h"

namespace game {

REGISTER_TYPE(BannerDisplayManager);

void BannerDisplayManager::Awake() {
    RemoteConfigFetcher::Override("banner_min_lvl", this, _showFromCarLevel);
}

// Only subscribes: a screen that is already showing is not looked at, so the permission first
// changes with a later signal.
Routine BannerDisplayManager::ListenToViews() {
    // The managers come with a later scene.
    co_await Until([] { return TavrinGame::ScreenMgr() && TavrinGame::WindowMgr(); });

    TavrinGame::ScreenMgr()->OnScreenChangedSignal.Add(this, &BannerDisplayManager::FollowScreen);
    TavrinGame::WindowMgr()->OnWindowEventSignal.Add(this, &BannerDisplayManager::OnWindowEvent);
    TavrinGame::EventAggregator()->Register<EventGameModeTransition>(this, &BannerDisplayManager::OnGameModeTransition);
}

void BannerDisplayManager::AllowBannerInCurrentView() {
    _isBannerAllowedInCurrentView = true;
    TryShowBanner();
}

void BannerDisplayManager::DisallowBannerInCurrentView() {
    _isBannerAllowedInCurrentView = false;
    TryHideBanner();
}

// Leaves the view's permission alone. Screens and windows that change during a suspension still
// update it, and lifting the suspension applies the latest value.
void BannerDisplayManager::SetBannerSuspended(bool suspended) {
    _isBannerSuspended = suspended;
    if (suspended) {
        TryHideBanner();
    } else {
        TryShowBanner();
    }
}

bool BannerDisplayManager::HasReachedUnlockLevel() const {
    const Ref<GameMode> mode = GameMode::Current();
    return mode && mode->Economy() && mode->Economy()->LifetimeLastUnitLevelDiscovered() >= _showFromCarLevel;
}

void BannerDisplayManager::TryShowBanner() {
    // Once reached, the unlock holds for this object's lifetime, even if another mode has a lower
    // level. The level is checked only here, so a player who reaches it sees the banner at the
    // next attempt, not at once.
    _unlocked = _unlocked || HasReachedUnlockLevel();
    if (_isBannerVisible || !_unlocked || _isBannerSuspended || !_isBannerAllowedInCurrentView) return;
    // If the service reports false, the flag stays false and the next call tries again.
    _isBannerVisible = AGame::Service<IAds>()->ShowBanner(BannerPosition::Bottom, BannerSize::Normal);
}

void BannerDisplayManager::TryHideBanner() {
    if (!_isBannerVisible) return;
    AGame::Service<IAds>()->HideBanner(BannerPosition::All);
    _isBannerVisible = false;
}

void BannerDisplayManager::OnGameModeTransition(const EventGameModeTransition& transition) {
    SetBannerSuspended(!transition.Finished);
}

// A screen of another controller type leaves the permission as it was.
void BannerDisplayManager::FollowScreen() {
    const auto screen = TavrinGame::ScreenMgr()->ActiveSceneController().As<TavrinBaseScreenController>();
    if (!screen) return;
    if (screen->ShowBanner) {
        AllowBannerInCurrentView();
    } else {
        DisallowBannerInCurrentView();
    }
}

// The banner goes as soon as a view without it begins to appear, and comes only when a view with it is fully there.
void BannerDisplayManager::OnWindowEvent(WindowEventType type, const std::shared_ptr<WindowDetail>& window) {
    const auto controller = window ? window->WindowController().As<WindowControllerExtended>() : nullptr;
    switch (type) {
        case WindowEventType::Opening:
            if (!controller || controller->ShowBanner) break;
            // Over a screen with a banner, this saves true and hides it. Closing then finds true
            // and waits, and Closed pops it and shows the banner again.
            _bannerStatesStack.push_back(_isBannerAllowedInCurrentView);
            DisallowBannerInCurrentView();
            break;
        case WindowEventType::Open:
            if (!controller || !controller->ShowBanner) break;
            _bannerStatesStack.push_back(_isBannerAllowedInCurrentView);
            AllowBannerInCurrentView();
            break;
        case WindowEventType::Closing:
            // For a window with a banner over a view without one, the saved value is false, so the
            // banner goes when closing begins, not when it ends.
            if (!_bannerStatesStack.empty() && !_bannerStatesStack.back()) DisallowBannerInCurrentView();
            break;
        case WindowEventType::Closed: OnWindowClosed(); break;
        case WindowEventType::AllClosed: break;
    }
}

void BannerDisplayManager::OnWindowClosed() {
    if (!_bannerStatesStack.empty()) {
        const bool isAllowedBelow = _bannerStatesStack.back();
        _bannerStatesStack.pop_back();
        if (isAllowedBelow) AllowBannerInCurrentView();
    }
    // With no window left, the active screen's own setting overrides the restored one, which may
    // date from before a change of screen.
    if (TavrinGame::WindowMgr()->OpenedWindows().empty()) FollowScreen();
}

}  // namespace game

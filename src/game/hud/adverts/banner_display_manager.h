#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "framework/view/windows/window_events.h"
#include "game/prelude.h"

namespace game {

struct EventGameModeTransition;

// Decides when the banner shows: once the player has come far enough, on the screens and windows that allow it, and
// never during a change of game mode.
class BannerDisplayManager : public Component {
public:
    void AllowBannerInCurrentView();
    void DisallowBannerInCurrentView();
    void SuspendBanner() { SetBannerSuspended(true); }
    void ResumeBanner() { SetBannerSuspended(false); }
    void SetBannerSuspended(bool suspended);
    void TryShowBanner();
    void TryHideBanner();

private:
    void Awake() override;
    void Start() override { StartRoutine(ListenToViews()); }

    Routine ListenToViews();
    void OnGameModeTransition(const EventGameModeTransition& transition);
    void FollowScreen();
    void OnWindowEvent(WindowEventType type, const std::shared_ptr<WindowDetail>& window);
    void OnWindowClosed();
    bool HasReachedUnlockLevel() const;

    int _showFromCarLevel = 2;
    bool _unlocked = false;
    bool _isBannerVisible = false;
    bool _isBannerAllowedInCurrentView = false;
    bool _isBannerSuspended = false;
    // For each open window, whether the view below it allows the banner.
    std::vector<bool> _bannerStatesStack;
};

}  // namespace game

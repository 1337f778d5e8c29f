#pragma once

#include <string>

#include "framework/view/views/view_behaviour.h"
#include "game/hud/gates/unlock_level_provider.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

namespace game {

class GameMode;

// Whose progress counts: the main mode's, in that mode only; the main mode's, in every mode; or each mode's own.
BOOST_DEFINE_ENUM_CLASS(UnlockType, ExclusiveToMainGameMode, UnlockByMainGameMode, EachGameModeSeparately)

// Keeps a control off the screen until the player has discovered a certain unit level. Author its object as active.
class BaseHideUntilUnitDiscovered : public AViewBehaviour, public IUnlockLevelProvider {
public:
    void Describe(Fields& f) override;

    int GetUnlockLevel() const override { return RequiredLvl; }
    bool IsUnlocked() const { return _isUnlocked; }

    // These come whether or not the object is active, so a hidden control can come back.
    void OnShowView(BaseParentViewBehaviour* parent) override;
    void OnHideView(BaseParentViewBehaviour* parent) override;

    int RequiredLvl = 0;
    UnlockType UnlockMode = UnlockType::ExclusiveToMainGameMode;

protected:
    // Does nothing until the view has been shown.
    void UpdateLock();

private:
    bool IsReadyToUnlock() const;
    void OnUnitDiscovered();
    void WatchCurrentMode();

    // With a group the control is made invisible; without one its object is deactivated.
    Ref<CanvasGroup> _canvasGroup;
    // For an unlock that the player is there to see.
    bool _triggerAnimationOnUnlocked = false;
    Ref<Animator> _targetAnimator;
    std::string _animatorTriggerParameterName = "Show";

    Ref<GameMode> _watchedMode;
    bool _isUnlocked = false;
};

// The same with a level that a remote value may replace.
class HideUntilUnitDiscovered : public BaseHideUntilUnitDiscovered {
public:
    void Describe(Fields& f) override;
    void OnShowView(BaseParentViewBehaviour* parent) override;

    bool OverrideLvlFromRemoteConfig = false;
    std::string RemoteConfigID;

private:
    void Start() override { RequestRemoteLevel(); }
    void RequestRemoteLevel();
};

}  // namespace game

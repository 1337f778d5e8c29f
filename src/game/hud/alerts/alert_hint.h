#pragma once

#include <string>

#include "framework/view/views/view_behaviour.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class IUnlockLevelProvider;
struct FeatureAlertData;

enum class FeatureAlertState { Locked, Inactive, ActiveSeen, ActiveUnseen, New };

// Switches a badge, through the game's exclusion group if it belongs to that. An empty one is skipped.
void SetBadgeActive(const Ref<SceneObject>& badge, bool active);

// The badges on a button that leads to a feature: new until it has been visited, then the number of things waiting in
// it. What it remembers is app-wide. An AlertHintGroup decides what it shows.
class AAlertHint : public AViewBehaviour {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    const FeatureAlertData& Data() const;
    int UnlockLvl() const;
    bool IsUnlocked() const;
    virtual int GetNumAlerts() const = 0;

    // Takes note of the present number of alerts.
    void UpdateState();
    FeatureAlertState EvaluateState() const;
    void SetVisualState(bool isNew, bool isRecommended);

    void OnButtonClicked();
    // The player has seen the alerts.
    void OnRolloutOpened();

    // Names the feature in the save.
    std::string UniqueID;
    // All optional.
    Ref<engine::Button> Button;
    Ref<SceneObject> NewHint;
    Ref<SceneObject> NumberHint;
    Ref<SceneObject> RecommendedHighlight;
    Ref<Text> NumberText;

    // What it should show may have changed.
    Signal<> RefreshSignal;

protected:
    // An override must call this.
    void Start() override;

private:
    FeatureAlertData& ChangeData();

    Ref<IUnlockLevelProvider> _unlockLevelProvider;
};

// For a feature in which nothing ever waits.
class SimpleAlertHint : public AAlertHint {
public:
    int GetNumAlerts() const override { return 0; }
};

}  // namespace game

#pragma once

#include <vector>

#include "game/hud/alerts/alert_hint.h"

namespace game {

// Of several features, marks only one as new or recommends one, so that the player is led to them in turn. If they sit
// in a roll-out menu, the button that opens it carries a summary.
class AlertHintGroup : public AViewBehaviour {
public:
    void Describe(Fields& f) override;
    void OnHideView(BaseParentViewBehaviour* parent) override;

    void UpdateState();
    // Of the features that have not been visited for a while, the one visited last.
    Ref<AAlertHint> TryRecommendAlert() const;
    void OnRolloutOpened();

    Ref<SceneObject> NewHint;
    Ref<SceneObject> NumberHint;
    Ref<Text> NumberText;

private:
    void OnCreated() override;
    void Start() override;
    void OnShow() override { UpdateState(); }
    void DisplayHintNumber(bool isNew, int number);

    // Unless listed, all that lie below this object.
    std::vector<Ref<AAlertHint>> _hints;
    double _hoursUnvisitedToRecommend = 12;
    Ref<Button> _rolloutOpenButton;
    Ref<SceneObject> _rollout;
};

// Names a hint that belongs to no group.
class AlertHintStandalone : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

private:
    Ref<AAlertHint> _hint;
};

}  // namespace game

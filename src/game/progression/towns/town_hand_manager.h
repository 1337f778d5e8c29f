#pragma once

#include <limits>
#include <optional>

#include "framework/view/views/view_behaviour.h"
#include "game/prelude.h"

namespace framework {
class TimerControllerInWindow;
}

namespace game {

class AHandController;
class TownController;
class TownUpgradeButtonController;

// What the remote values may change about the town's hints.
struct TownHandConfig {
    bool CanSuggestVideoAds = true;
    bool CanSuggestPrestige = true;
    bool CanSuggestExitCity = true;
    float IdleTimeBeforeShowHint = 1;

    void Describe(Fields& f);
};

// Shows an idle player the next useful tap in the town, over and over until the screen is touched.
class TownHandManager : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

private:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void Update() override;
    void Interrupt();

    // The kinds of hint, in the order in which they are tried. Each answers whether the search ends with it.
    bool SuggestUpgrade();
    bool SuggestLock();
    bool SuggestTownToUpgrade();
    bool SuggestPrestige();
    bool SuggestLockedTown();
    bool SuggestVideo();
    bool SuggestAfterCompletionUpgrade();
    bool SuggestExit();

    // These answer whether the hand has started. It does not point at what is inactive.
    bool PointAt(const Component& target);
    bool PointTowards(std::optional<int> townID);

    TownHandConfig _config;
    Ref<AHandController> _helpHand;
    Ref<TownController> _townController;
    Ref<Transform> _nextTownArrow;
    Ref<Transform> _previousTownArrow;
    Ref<Transform> _keysForVideoButton;
    Ref<Transform> _toolsForVideoButton;
    Ref<TimerControllerInWindow> _keysForVideoTimer;
    Ref<TimerControllerInWindow> _toolsForVideoTimer;
    Ref<Transform> _prestigeButton;
    Ref<Transform> _exitCityButton;
    Ref<TownUpgradeButtonController> _afterCompletionButton;

    double _nextCheckTime = std::numeric_limits<double>::max();
};

}  // namespace game

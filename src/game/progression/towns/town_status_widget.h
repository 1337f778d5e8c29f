#pragma once

#include <vector>

#include "engine/locale/term.h"
#include "framework/view/views/view_behaviour.h"
#include "game/model/economy/upgrade_types.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Localize;
class Text;
}  // namespace engine

namespace game {

struct EventOnTownStatusPointsChanged;

// The opened town's status level, its points as a bar of ten, and a bubble with its bonus that rides along the bar.
class TownStatusWidget : public AViewBehaviour {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    void SetUpgradeType(PrestigeUpgradeType type);

private:
    // What the bonus of one type is called.
    struct BonusName {
        PrestigeUpgradeType UpgradeType{};
        Term Name;

        void Describe(Fields& f);
    };

    void OnShow() override;
    void OnHide() override;

    void OnPointsChanged(const EventOnTownStatusPointsChanged& event);
    void ShowSavedPoints();
    void ShowPoints(int points, bool animate);
    void MoveBubble(Vec2 target, bool animate);
    void ShowBonusValue();

    Ref<Text> _levelDisplay;
    Ref<Image> _levelProgressBarFiller;
    Ref<Image> _levelProgressBarFillerDelta;
    float _fillDuration = 0.5f;

    Ref<Transform> _bubble;
    // By the number of points.
    std::vector<Vec2> _bubblePositions;
    Ref<Image> _bubbleUpgradeIco;
    Ref<Text> _bubbleUpgradeValue;
    float _bubbleMoveDuration = 1.5f;
    float _bubbleSwingDuration = 1;
    Vec3 _bubbleSwingStrength{0, 0, 20};
    int _bubbleSwingVibrato = 10;
    float _bubbleSwingElasticity = 1;
    float _bubbleSwingDelay = 1.25f;

    Ref<Localize> _bonusName;
    std::vector<BonusName> _bonusNames;
    PrestigeUpgradeType _lastUpdatedPrestigeUpgrade{};
};

}  // namespace game

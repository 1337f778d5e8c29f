#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Economy;

// A marker of the bar below: a level that brings diamonds, ticked once it is reached.
class LevelUpProgressBarItem : public Component {
public:
    void Describe(Fields& f) override;

    // Goes to its place along a bar of that width.
    void Initialize(int playerLevel, const Economy& economy, float barWidth);

    Ref<SceneObject> DiamondChecked;
    Ref<Image> DiamondImage;

private:
    Ref<Text> _level;
    // Its index on the bar.
    int _position = 0;
    Color _notClaimedColor;
    Color _claimedColor = Color::Parse("#656565").value();
};

// Shows where a level lies among the next few that bring diamonds. It is off in a mode that has none.
class LevelUpProgressBar : public Component {
public:
    void Describe(Fields& f) override;

    void Initialize(const Economy& economy, int level);

    Ref<Image> LevelFill;

private:
    std::vector<Ref<LevelUpProgressBarItem>> _barDisplays;
    Ref<RectTransform> _progressRect;
};

}  // namespace game

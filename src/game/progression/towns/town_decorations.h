#pragma once

#include <memory>
#include <vector>

#include "engine/locale/term.h"
#include "framework/view/views/view_behaviour.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Localize;
class Sprite;
}  // namespace engine

namespace game {

// A piece of scenery for the town of that id and all after it. Author it as inactive, unless the id is 0.
class TownDecoration : public Component {
public:
    void Describe(Fields& f) override;

    int RequiredCityStatus = 0;
};

// Tints images with one colour for each town; the last also serves for all after it.
class ColorByTownValue {
public:
    void Describe(Fields& f);
    void Apply(int townID) const;

private:
    std::vector<Color> _colorByStatusLevel;
    std::vector<Ref<Image>> _targetImages;
};

// The name and the landscape of one town.
struct TownTheme {
    void Describe(Fields& f);

    Term Name;
    std::shared_ptr<Sprite> Backdrop;
    std::shared_ptr<Sprite> Ground;
    std::shared_ptr<Sprite> Crest;
};

// Dresses the screen for the opened town.
class TownDecorationsController : public AViewBehaviour {
public:
    void Describe(Fields& f) override;
    void Check() const override;

private:
    void OnShow() override;
    void OnHide() override;
    void UpdateDecorations();

    std::vector<Ref<TownDecoration>> _allDecorations;
    std::vector<ColorByTownValue> _coloredDecorationsByTownID;
    // By town id; a world with more towns begins them again.
    std::vector<TownTheme> _themes;
    Ref<Localize> _name;
    Ref<Image> _backdrop;
    Ref<Image> _ground;
    Ref<Image> _crest;
};

// Keeps its object off the screen until so many buildings stand, over all towns.
class HideUntilNumBuildingsBuilt : public AViewBehaviour {
public:
    void Describe(Fields& f) override;
    // This comes whether or not the object is active, so it can come back.
    void OnShowView(BaseParentViewBehaviour* parent) override;

    int RequiredBuildingCount = 1;
};

}  // namespace game

#pragma once

#include "framework/view/views/parent_view_behaviour.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

class BuildAnimController;
class CurrencyDisplay;

// One mode's layout inside the new-unit window.
class BuildAnimTemplate : public ParentViewBehaviour {
public:
    void Describe(Fields& f) override;

    // The two that were merged, and a glimpse of the level after the new one.
    Ref<Image> OldUnit1;
    Ref<Image> OldUnit2;
    Ref<Image> NextUnit;
    // Hidden when there is no such level: by default the picture alone.
    Ref<SceneObject> NextUnitTeaser;
    // The new unit's view goes under this.
    Ref<SceneObject> BuildWrapper;
    Ref<game::BuildAnimController> BuildAnimController;

    // The rest may be left out. The animator gets the triggers "Complete" and "Reset".
    Ref<Animator> MergeAnim;
    Ref<Text> UnitName;
    Ref<Text> UnitLevel;
    Ref<Text> NextUnitLevel;
    Ref<CurrencyDisplay> EarningsPerSecond;
};

// Lets a clip of the celebration play the mode's bang.
class PlayExplosionSound : public Component {
public:
    void DescribeMethods(Methods& m) override;
    void Play();
};

}  // namespace game

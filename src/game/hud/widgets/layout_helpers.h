#pragma once

#include "engine/ui/layout/layout_group.h"
#include "game/prelude.h"

namespace game {

// A column with its first child at the bottom. Unless told otherwise, it sizes its children to fill it.
class VerticalLayoutGroupInverted : public VerticalLayoutGroup {
public:
    VerticalLayoutGroupInverted() { Reverse = ControlWidth = ControlHeight = ExpandWidth = ExpandHeight = true; }
};

// Scales its object evenly, so that it just fits its parent's rectangle.
class ScaleToFit : public Component {
private:
    void Update() override;
};

}  // namespace game

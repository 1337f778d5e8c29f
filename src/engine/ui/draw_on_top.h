#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

// Names the objects below its own whose graphics are drawn in a pass of their own: those of one name, or of several.
class PartDrawnApart : public Component {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    bool Names(std::string_view name) const;

    std::string Part;
    std::vector<std::string> Parts;
};

// For a heap of things that each have parts from two textures, such as labels with an icon. The parts of one name are
// drawn after all else below this object, so that the heap takes two draw calls, and not two for each thing in it.
class DrawOnTop : public PartDrawnApart {};

// For a heap of things that each stand on a tile of their own and may reach over the next tile, such as units in
// their cells: the tiles, the graphics of the objects of one name, are all drawn first, under all else below this
// object. What reaches over lies on the next tile, and the things batch together as if each kept to its own.
class DrawUnderneath : public PartDrawnApart {};

}  // namespace engine

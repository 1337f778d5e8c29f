#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace engine {

// For a heap of things that each have parts from two textures, such as labels with an icon. The parts of one name are
// drawn after all else below this object, so that the heap takes two draw calls, and not two for each thing in it.
class DrawOnTop : public Component {
public:
    void Describe(Fields& f) override;

    // The name of the objects whose own graphics go on top.
    std::string Part;
};

// For a heap of things that each stand on a tile of their own and may reach over the next tile, such as units in
// their cells: the tiles, the graphics of the objects of one name, are all drawn first, under all else below this
// object. What reaches over lies on the next tile, and the things batch together as if each kept to its own.
class DrawUnderneath : public Component {
public:
    void Describe(Fields& f) override;

    // The name of the objects whose own graphics go underneath.
    std::string Part;
};

}  // namespace engine

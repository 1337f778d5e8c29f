#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/prelude.h"

namespace game {

// As many images, one over another, as a unit needs. They are copies of the first, and are kept for the next unit.
class LayerStack {
public:
    // Disables every layer, to begin again from the bottom.
    void Clear();
    // Enables the next layer. Empty if the view has no first layer.
    Ref<Image> Push();

    Ref<Image> First;

private:
    std::vector<Ref<Image>> _layers;
    std::size_t _used = 0;
};

}  // namespace game

/*
 * Reuses images across units, copying First only when the kept ones run out.
 */
#include "game/world/views/layer_stack.h"

namespace game {

void LayerStack::Clear() {
    // Clear must come before the first Push, or First would be copied instead of used.
    if (_layers.empty() && First) _layers.push_back(First);
    for (const Ref<Image>& layer : _layers) layer->SetEnabled(false);
    _used = 0;
}

Ref<Image> LayerStack::Push() {
    if (!First) return nullptr;
    if (_used == _layers.size()) _layers.push_back(Instantiate(First, First->Object().Parent()));
    const Ref<Image> layer = _layers[_used++];
    layer->SetEnabled(true);
    return layer;
}

}  // namespace game

/*
 * Sets the local positions of the direct children row by row, passing over those whose transforms
 * are listed as ignored. The children are fetched anew on each call, so a later call takes in what
 * has been added or removed.
 */
#include "fx/visuals/align_helper.h"

#include "engine/core/methods.h"
#include "fx/core/registration.h"

namespace fx {

REGISTER_FX_TYPE(AlignHelper);

void AlignHelper::Describe(Fields& f) {
    f("_IgnoreListTransforms", _ignored)("_ItemsWidth", _itemsWidth)("_SpaceWidth", _space.x)("_SpaceHeight", _space.y);
    f("_StartX", _start.x)("_StartY", _start.y)("_Enabled", _aligns)("_CenterX", _centerX);
}

void AlignHelper::DescribeMethods(Methods& m) {
    m("RefreshPosition", this, &AlignHelper::RefreshPosition);
}

void AlignHelper::RefreshPosition() {
    if (!_aligns) return;
    std::vector<Ref<SceneObject>> items = Object().Children();
    std::erase_if(items, [this](const Ref<SceneObject>& child) {
        return std::ranges::count(_ignored, Ref<Transform>(child->GetTransform())) > 0;
    });

    // With fewer items than fit in a row, the row counts as only that wide, so that centring still
    // holds.
    const int columns = Clamp(_itemsWidth, 1, static_cast<int>(items.size()));
    // Three columns at a spacing of 2 begin 2 to the left of the start, which puts the middle one
    // on it.
    const Vec2 first = _start - Vec2(_centerX ? _space.x * static_cast<float>(columns - 1) / 2 : 0, 0);
    for (int index = 0; const Ref<SceneObject>& item : items) {
        item->GetTransform().SetLocalPosition({first + _space * Vec2(index % columns, index / columns), 0});
        ++index;
    }
}

}  // namespace fx

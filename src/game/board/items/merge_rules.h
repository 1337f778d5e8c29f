#pragma once

#include "engine/core/ref.h"
#include "game/prelude.h"

namespace game {

class ISlotItemController;

// The remote switches that widen what may be dragged and merged. All are off until their values arrive.
class MergeRules : public Tracked {
public:
    MergeRules();

    static bool AllowMergeUnitsOnTrack();
    static bool AllowDragUnitsOnTrack();
    static bool AllowMergeIntoBox();

    // Whether the item is a unit of that level, or a closed box that may stand in for one.
    static bool CountsAsUnitOfLevel(const Ref<ISlotItemController>& item, int level);

private:
    bool _mergeUnitsOnTrack = false;
    bool _dragUnitsOnTrack = false;
    bool _mergeIntoBox = false;
};

}  // namespace game

#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/graphic.h"
#include "game/prelude.h"

namespace game {

// The look of a button that still takes taps, but only to explain why it does nothing.
inline void SetDimmed(const Ref<Button>& button, bool dimmed) {
    if (button && button->TargetGraphic()) button->TargetGraphic()->SetAlpha(dimmed ? 0.5f : 1);
}

}  // namespace game

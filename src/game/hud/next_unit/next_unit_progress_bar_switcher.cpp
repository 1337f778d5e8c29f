/*
 * Activates the bar objects whose preset matches the requested type, deactivates the others, and
 * lays out the current mode's board to suit.
 */
#include "game/hud/next_unit/next_unit_progress_bar_switcher.h"

#include "engine/core/fields.h"
#include "game/board/cells/slot_manager.h"
#include "game/model/modes/game_mode.h"

namespace game {

REGISTER_TYPE(NextUnitProgressBarSwitcher);

void NextUnitProgressBarPreset::Describe(Fields& f) {
    f("Type", Type)("ProgressBar", ProgressBar);
    f("SlotsLayoutPosition", SlotsLayoutPosition)("SlotsLayoutSize", SlotsLayoutSize);
}

void NextUnitProgressBarSwitcher::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f("Presets", Presets);
}

void NextUnitProgressBarSwitcher::ApplyPreset(NextUnitProgressBarType type) {
    // Without a mode or a board the bars are still switched, and just the layout is skipped.
    const Ref<SlotManager> board = GameMode::Current() ? GameMode::Current()->SlotManager() : nullptr;
    for (const NextUnitProgressBarPreset& preset : Presets) {
        if (preset.ProgressBar) preset.ProgressBar->SetActive(preset.Type == type);
        // Past this point the preset matches and a board exists. Should two presets share a type,
        // the later one's position and size win.
        if (preset.Type != type || !board) continue;
        if (preset.SlotsLayoutPosition) board->GetTransform().SetAnchoredPosition(*preset.SlotsLayoutPosition);
        if (preset.SlotsLayoutSize) board->GetTransform().SetSizeDelta(*preset.SlotsLayoutSize);
    }
}

}  // namespace game

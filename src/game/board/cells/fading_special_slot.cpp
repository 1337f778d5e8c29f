/*
 * Gives a special slot its look, its fading and its place on the board. Derived slots choose the
 * template, the length of the fade and the moment to join. Visibility works on the canvas group,
 * while joining and leaving only tell the board.
 */
#include "game/board/cells/fading_special_slot.h"

#include "engine/core/fields.h"
#include "engine/ui/canvas_group.h"
#include "framework/view/helpers/ui_helpers.h"
#include "game/board/cells/slot_manager.h"
#include "game/model/modes/game_mode.h"
#include "game/world/pools/template_switcher.h"

namespace game {

void AFadingSpecialSlot::Describe(Fields& f) {
    ParentViewBehaviour::Describe(f);
    f.Required("CanvasGroup", _canvasGroup).Required("VisualSwitcher", _visualSwitcher);
}

void AFadingSpecialSlot::SetVisible(bool visible) {
    framework::SetVisible(*_canvasGroup, visible);
}

Tween AFadingSpecialSlot::FadeVisible(bool visible) {
    // Ends a fade that is still running, or two tweens would pull at the same group.
    KillTweens(*_canvasGroup);
    return TweenVisible(*_canvasGroup, visible, FadeSeconds(), Ease::InOutCubic);
}

Ref<SceneObject> AFadingSpecialSlot::ShowLook(const Ref<SceneObject>& lookTemplate) {
    const Ref<SceneObject> look = _visualSwitcher->SetCurrentInstance(lookTemplate);
    if (!look) return nullptr;
    look->GetTransform().SetLocalPosition(Vec3(0));
    // The grid scales the first child.
    look->SetAsFirstSibling();
    return look;
}

void AFadingSpecialSlot::SetActive(bool registered) {
    // The board is looked up on each call, as it belongs to the current mode; without one nothing
    // happens.
    const Ref<SlotManager> board = GameMode::Current()->SlotManager();
    if (!board) return;
    if (registered) {
        board->RegisterSpecialSlot(*this);
    } else {
        board->UnregisterSpecialSlot(*this);
    }
}

}  // namespace game

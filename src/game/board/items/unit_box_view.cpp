/*
 * Shows the closed box of one quality in the skin of the linked mode; without an image nothing
 * happens, and the size is adjusted only after the new sprite is in.
 */
#include "game/board/items/unit_box_view.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(UnitBoxView);

void UnitBoxView::Describe(Fields& f) {
    AAutoGameModeBehaviour::Describe(f);
    f("BoxImage", _boxImage)("Quality", _quality)("SetNativeSize", _setNativeSize);
}

void UnitBoxView::OnGameModeLinked() {
    if (!_boxImage) return;
    _boxImage->SetSprite(GetGameMode()->GameModeSkin()->GetBoxSkinByQuality(_quality).ClosedSprite());
    if (_setNativeSize) _boxImage->SetNativeSize();
}

}  // namespace game

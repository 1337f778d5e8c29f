/*
 * Picks a box's sprites from the current skin by quality and keeps the closed one for dragging.
 * The header's template calls this on initialisation and sets the animator's speed as the board is
 * shown or hidden.
 */
#include "game/board/items/box_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/core/methods.h"
#include "engine/ui/image.h"
#include "framework/view/helpers/ui_helpers.h"
#include "game/world/skins/current_skin.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

void BoxLook::DescribeLook(Fields& f) {
    f("Animator", _animator)("BoxImage", _boxImage)("CoverImage", _coverImage);
}

void BoxLook::DescribeLookMethods(Methods& m) {
    m("PlayArrivalSound", this, &BoxLook::PlayArrivalSound);
}

void BoxLook::PlayArrivalSound() {
    Sound::Play(CurrentSounds().BoxArrival);
}

void BoxLook::ShowQuality(int quality) {
    const BoxSkinDefinition& skin = CurrentSkin()->GetBoxSkinByQuality(quality);
    // The layered look needs both a cover image in the template and a cover sprite in the skin. If
    // either is missing, the box image shows the closed sprite by itself.
    const bool hasCover = _coverImage && skin.CoverSprite;
    if (_boxImage) _boxImage->SetSprite(hasCover ? skin.OpenSprite() : skin.ClosedSprite());
    if (_coverImage) SetSpriteOrHide(*_coverImage, skin.CoverSprite);
    _dragSprite = skin.ClosedSprite();
}

std::shared_ptr<Sprite> BoxLook::ClosedSprite() const {
    // The sprite kept by ShowQuality comes first; failing that, the box image's current one is
    // used, and without an image the result is null.
    return _dragSprite || !_boxImage ? _dragSprite : _boxImage->GetSprite();
}

void BoxLook::SetAnimatorSpeed(float speed) {
    if (!_animator) return;
    _animator->Speed = speed;
    _animatorSpeed = speed;
}

}  // namespace game

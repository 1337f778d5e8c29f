/*
 * Registers the sprite list as a type and describes its one field.
 */
#include "game/hud/tutorial/sprite_list.h"

#include "engine/core/fields.h"
#include "engine/render/sprite.h"

namespace game {

REGISTER_TYPE(SpriteList);

void SpriteList::Describe(Fields& f) {
    f("Sprites", Sprites);
}

}  // namespace game

/*
 * Defines the avatar choices through Boost.Describe, so their names can be reflected.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace game {

BOOST_DEFINE_ENUM_CLASS(AvatarType, Male, Female)

}  // namespace game

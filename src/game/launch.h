#pragma once

#include <memory>
#include <string_view>

#include "game/prelude.h"

namespace engine {
class Pack;
}

// What every program that runs the game needs in order to start it.
namespace game {

// Holds the loader, which brings in all the rest.
inline constexpr std::string_view FirstScene = "Boot";

// The pack that was built with this program. Throws a sentence fit for the player if it is missing or damaged.
std::shared_ptr<const Pack> OpenGameContent();

// Reads "540x960"; throws a sentence fit for the player if the text is not a sensible size.
glm::ivec2 ParseScreenSize(std::string_view text);

}  // namespace game

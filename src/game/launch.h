#pragma once

#include <filesystem>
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

// Where a run with the developer tools keeps its saves: a folder inside the player's, which no normal start reads, so
// that nothing the tools make (endless coins, skipped levels) ever reaches the player's own game.
std::filesystem::path DeveloperSaveDirectory(const std::filesystem::path& saves);

}  // namespace game

/*
 * Both components read the game root's version when they start and write it into the Text on their
 * own object, differing in depth, prefix and padding.
 */
#include "framework/core/format/game_version_labels.h"

#include "engine/ui/text/text.h"
#include "framework/core/format/game_version.h"
#include "framework/core/root/game.h"

namespace framework {
namespace {

void WriteVersion(Component& label, int depth, std::string_view prefix, std::string_view zeros) {
    const std::shared_ptr<GameVersion> version = AGame::Instance()->GameVersion;
    if (!version) throw std::logic_error("Give the game root a GameVersion");
    label.GetComponent<Text>()->SetText(version->GetString(depth, prefix, zeros));
}

}  // namespace

REGISTER_TYPE(GameVersionTextController);
REGISTER_TYPE(GameVersionLabelController);

void GameVersionTextController::Start() {
    // Depth 4 includes Package, the one part that is padded, to two digits.
    WriteVersion(*this, 4, "v_", "0002");
}

void GameVersionLabelController::Start() {
    // Depth 3 leaves Package out; Minor and Revision are padded to two digits.
    WriteVersion(*this, 3, "v.", "022");
}

}  // namespace framework

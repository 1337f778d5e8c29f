/*
 * Finds and opens the content pack, checks a requested screen size and names the developers' save
 * folder; failures become exceptions with a readable sentence.
 */
#include "game/launch.h"

#include <charconv>

#include "engine/platform/process.h"
#include "engine/scene/pack.h"

namespace game {
namespace {

constexpr int SmallestSide = 100;
constexpr int LargestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    // The whole text must be consumed, so "960px" fails. Empty or overflowing text can pass this
    // test, but leaves side at 0, which the lower limit rejects.
    const bool isNumber = std::from_chars(text.begin(), text.end(), side).ptr == text.end();
    return isNumber && side >= SmallestSide && side <= LargestSide ? std::optional(side) : std::nullopt;
}

}  // namespace

std::shared_ptr<const Pack> OpenGameContent() {
    const std::filesystem::path file = InstalledPack("content");
    try {
        return Pack::Open(file);
    } catch (const std::exception&) {
        throw std::runtime_error(
            fmt::format("The game's content ({}) is missing or damaged; scripts/build makes it anew.", file.string()));
    }
}

glm::ivec2 ParseScreenSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // Without an 'x' this reads the entire text, and the height stays empty, so "540" is refused.
    // In "540x960x2" the height part "960x2" fails.
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = cross != text.npos ? ParseSide(text.substr(cross + 1)) : std::nullopt;
    if (width && height) return {*width, *height};
    throw std::runtime_error(
        fmt::format("'{}' is not a size such as 540x960, with sides from {} to {}.", text, SmallestSide, LargestSide));
}

std::filesystem::path DeveloperSaveDirectory(const std::filesystem::path& saves) {
    return saves / "cheats";
}

}  // namespace game

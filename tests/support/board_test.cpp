/*
 * Turns a line of words into items on the board, and the board back into such a line, so that a
 * test can set up and compare whole positions as text. Lay empties every slot, reads the words in
 * slot order through ReadItem and then runs a frame. Board walks the same slots in the same order
 * through WriteItem, and checks on the way that what is shown is also what is saved.
 */
#include "support/board_test.h"

#include <fmt/ranges.h>

#include <sstream>

#include "engine/platform/files.h"
#include "game/board/items/slot_content_manager.h"
#include "game/board/items/slot_item.h"

namespace test {
namespace {

// By quality.
const std::vector<std::string> BoxNames{"free", "shop", "gold"};

// The fixed words are tried before any number is parsed, as std::stoi throws on a word without
// leading digits. "gold3" matches the name at index 2, and the rest gives level 3. For "1*", stoi
// stops at the star and yields 1, and the star then sets the earning flag.
std::shared_ptr<ASlotItemSO> ReadItem(const std::string& word) {
    if (word == ".") return nullptr;
    if (word == "rate") return std::make_shared<RateBoxSO>();
    if (word == "promo") return std::make_shared<PromoCodeBoxSO>();
    for (int quality = 0; quality < std::ssize(BoxNames); ++quality) {
        const std::string& name = BoxNames[quality];
        if (word.starts_with(name)) return std::make_shared<UnitBoxSO>(std::stoi(word.substr(name.size())), quality);
    }
    const auto unit = std::make_shared<UnitSO>(std::stoi(word));
    unit->SetIsEarning(word.ends_with('*'));
    return unit;
}

std::string WriteItem(const ASlotItemSO* item) {
    if (!item) return ".";
    if (const auto* unit = dynamic_cast<const UnitSO*>(item)) {
        return std::to_string(unit->Level) + (unit->IsEarning() ? "*" : "");
    }
    if (const auto* box = dynamic_cast<const UnitBoxSO*>(item)) {
        return BoxNames.at(box->BoxQuality) + std::to_string(box->UnitLevel);
    }
    // Whatever is neither a unit, a unit box nor a rate box is written as "promo".
    return dynamic_cast<const RateBoxSO*>(item) ? "rate" : "promo";
}

}  // namespace

void BoardTest::Lay(const std::string& cells) {
    SlotManager& board = *Mode().SlotManager();
    // Every slot is cleared first, so a line shorter than the board leaves the remaining cells
    // empty.
    for (const Ref<SlotController>& slot : board.Slots()) Mode().SlotContentManager()->RemoveContentFromSlot(*slot);

    std::istringstream words(cells);
    int index = 0;
    for (std::string word; words >> word; ++index) {
        if (index == std::ssize(board.Slots())) board.AddSlotController(false);
        const std::shared_ptr<ASlotItemSO> item = ReadItem(word);
        if (const auto unit = std::dynamic_pointer_cast<UnitSO>(item)) {
            // A unit of level 3 sets level 4 as discovered; at the highest level the cap keeps the
            // value in range.
            const int level = std::min(unit->Level + 1, CurrentEconomy().GetMaxUnitLevel());
            CurrentEconomy().SetCurrentLastUnitLevelDiscovered(level);
        }
        if (item) Mode().SlotContentManager()->SpawnItemInSlot(item, *Cell(index));
    }
    RunFrames();
}

std::string BoardTest::Board() {
    std::vector<std::string> words;
    for (const Ref<SlotController>& slot : Mode().SlotManager()->Slots()) {
        const std::shared_ptr<ASlotItemSO> shown = slot->IsOccupied() ? slot->Content()->AData() : nullptr;
        // This compares pointers, so an equal item in a separate object fails too, and an
        // unoccupied slot must have null as its saved content. The size of `words` is still the
        // index of the cell at this point.
        EXPECT_EQ(shown, slot->Data()->Content()) << "cell " << words.size() << " saves something else than it shows";
        words.push_back(WriteItem(shown.get()));
    }
    return fmt::to_string(fmt::join(words, " "));
}

void BoardTest::RestartWithRemote(const std::string& json) {
    _options.Remote = SaveDirectory() / "remote.json";
    // The file must be there before Restart, which boots a new engine from `_options`.
    ReplaceFile(_options.Remote, json);
    Restart();
}

void BoardTest::Drop(int cell, ScreenSpot target) {
    Drag(Cell(cell), target);
    RunSeconds(0.5);
}

}  // namespace test

/*
 * Plays through the driver's commands: it looks at the screen, taps what a person would tap, and
 * waits as long as a person would. Actions start from the board and lead back to it, closing what
 * they opened, so that the next one finds its buttons. Prices and holdings come from the economy
 * and the wallet, not from what the screen says.
 */
#include "pace/touch_play.h"

#include "drive/commands.h"

namespace pace {
namespace {

constexpr double ReadingSeconds = 2;

std::string ShopButtonOf(int level) {
    return fmt::format("Unit{}/BuyButton", level);
}

bool CanAfford(int level) {
    return CurrentEconomy().GetUnitCoinPrice(level).Value <= CoinsHeld();
}

}  // namespace

// The seed of the session also seeds the pauses, so the same options give the same sequence of
// them.
TouchPlay::TouchPlay(drive::SessionOptions options) : _session(options), _random(options.Seed) {
    WaitForBoard();
}

// A command that isn't answered with ok ends the run with an exception, so a missed step can't
// pass unnoticed.
Value TouchPlay::Do(const std::string& command) {
    Value answer = drive::Execute(_session, command);
    if (answer["ok"] != true) throw std::runtime_error(fmt::format("'{}' failed: {}", command, answer.ToJson()));
    return answer;
}

void TouchPlay::Think() {
    Wait(_random.Range(0.1f, 0.5f));
}

void TouchPlay::Press(std::string_view control) {
    Tap(control);
    Wait(0.4);
    Think();
}

void TouchPlay::ClearTheWay() {
    if (Look()["windows"].AsList().empty()) return;
    Wait(ReadingSeconds);
    CloseWindows();
}

bool TouchPlay::FollowTutorial() {
    ClearTheWay();
    const Value look = Look();
    if (look["tutorial"] != true) return false;
    // Without a hand to follow there is no gesture yet: this waits a quarter of a second and still
    // returns true, so the caller asks again.
    Wait(look["hand"].IsNull() ? 0.25 : ReadingSeconds / 2);
    if (!look["hand"].IsNull()) Follow(look["hand"]);
    return true;
}

// The first look is out of date once windows have been closed, so the cells are read from a new
// one.
Cells TouchPlay::Board() {
    const Value look = Look();
    if (look["windows"].AsList().empty()) return Cells::Read(look);
    ClearTheWay();
    return Cells::Read(Look());
}

void TouchPlay::Make(const BoardMove& move) {
    Player::Make(move);
    Think();
}

void TouchPlay::BuyUnits(int level, int count) {
    // The button on the board sells a single level, which depends on the coins held. Any other
    // level has to be bought in the shop.
    const bool needsShop = level != CurrentEconomy().GetInstantBuyUnitLevel(CoinsHeld());
    const std::string button = needsShop ? ShopButtonOf(level) : std::string(BuyButton);
    if (needsShop) {
        Press("ShopButton");
        ScrollShopTo(level);
    }
    // An offer that comes up over the button ends the spree.
    for (; count > 0 && CanAfford(level) && CanTap(button); --count) {
        Tap(button);
        Think();
    }
    CloseWindows();
    Think();
}

void TouchPlay::ScrollShopTo(int level) {
    constexpr int MaxNotches = 100;
    Tap("UnitsTab");
    for (int notch = 0; notch < MaxNotches && !CanTap(ShopButtonOf(level)); ++notch) {
        const Value look = Look();
        // Finds the first row whose name is among the texts, to choose the direction. For level
        // 12, row 8 gives 9 < 12 and so -1, while row 11 gives 1. After 100 notches the search
        // ends without an error.
        int row = 1;
        while (row < level && Named(look["texts"], fmt::format("Unit{}/Name", row)).IsNull()) ++row;
        const Value tab = Named(look["controls"], "UpgradesTab");
        Do(fmt::format("wheel {} {} {}", tab["x"].AsNumber(), tab["y"].AsNumber() * 2, row + 1 < level ? -1 : 1));
        Wait(0.1);
    }
}

void TouchPlay::BuyUpgrade(UpgradeType type) {
    const std::string button = fmt::format("Upgrade{}/BuyButton", static_cast<int>(type));
    Press("ShopButton");
    Press("UpgradesTab");
    // The first press leads to the exchange for the missing coins. The upgrade itself is bought by
    // the press after this block, which is the only one when nothing is missing.
    if (CoinsForUpgrade(type) > 0) {
        Press(button);
        Press("Confirmation/Panel/Buttons/Right");
        Press("ExchangeButton");
        Press("BlackMarket/Panel/CloseButton");
    }
    Press(button);
    CloseWindows();
}

void TouchPlay::Prestige() {
    Press("PrestigeButton");
    Wait(ReadingSeconds);
    Press("ResetButton");
    Press("Confirmation/Panel/Buttons/Right");
    WaitFor([](const Value& look) { return look["screen"] == "Town"; }, "the town");
    // The town is already on the screen, so Build skips its button and returns to the board at the
    // end.
    Build();
}

void TouchPlay::Build() {
    if (Look()["screen"] != "Town") Press("TownButton");
    Wait(ReadingSeconds);
    ClearTheWay();
    while (Held(CurrencyID::TownTools) >= 1 && CanTap("BuildButton")) {
        Tap("BuildButton");
        Think();
    }
    Press("ExitButton");
    WaitForBoard();
}

}  // namespace pace

/*
 * Holds the parts of the saved record that need more than a plain store: the field list, the two
 * resets, the growing list of purchases and the choice of an upgrade's field. Describe ties each
 * member to its key. WriteDefaults and ForgetLifetimeRecords split the reset between them, so a
 * complete wipe takes both, in either order.
 */
#include "game/model/economy/economy_state_so.h"

#include <limits>
#include <stdexcept>

#include "engine/core/fields.h"

namespace game {

void EconomyStateSO::Describe(Fields& f) {
    f("UnitsBought", UnitsBought)("_numUnitsBoughtWithDiamonds", _numUnitsBoughtWithDiamonds);
    f("_lastUnitLevelDiscovered", _currentLastUnitLevelDiscovered);
    f("_lifetimeLastUnitLevelDiscovered", _lifetimeLastUnitLevelDiscovered);
    f("_highestLifetimeSlotsEarnings", _highestLifetimeSlotsEarnings);
    f("_unitPriceMod", _unitPriceMod)("_earningsMod", _earningsMod);
    f("_playerLevel", _playerLevel)("_lastLevelRewardedFor", _lastLevelRewardedFor)("_playerXP", _playerXP);
    // Keys need not match the member names, as here. A member can be renamed freely, but a changed
    // key no longer matches data stored under the old one.
    f("_trackUpgradeBought", _shopTrackUpgradeBought)("_discountUpgradeBought", _shopDiscountUpgradeBought);
    f("_nitroUpgradeBought", _shopNitroUpgradeBought)("_earningsUpgradeBought", _workshopEarningsUpgradeBought);
    f("_speedUpgradeBought", _workshopSpeedUpgradeBought)("_exchangeUpgradeBought", _workshopExchangeUpgradeBought);
    f("_luckyBulletCount", _luckyBulletCount)("_luckyGameIntroWon", _luckyGameIntroWon);
    f("_rateAppShown", _rateAppShown)("_fullGameVersionDownloadRedirected", _fullGameVersionDownloadRedirected);
    f("_rateAppPostponedUntilLvl", _rateAppPostponedUntilLvl)("_lastShopScrollerPos", _lastShopScrollerPos);
}

void EconomyStateSO::WriteDefaults() {
    EconomyStateSO defaults;
    // The records go into the fresh object before its fields are taken over; afterwards the old
    // values would be gone.
    defaults._lifetimeLastUnitLevelDiscovered = _lifetimeLastUnitLevelDiscovered;
    defaults._highestLifetimeSlotsEarnings = _highestLifetimeSlotsEarnings;
    TakeFieldsOf(defaults);
}

void EconomyStateSO::ForgetLifetimeRecords() {
    _lifetimeLastUnitLevelDiscovered = 1;
    _highestLifetimeSlotsEarnings = 0.0;
}

SInt& EconomyStateSO::UnitsBoughtAt(int level) {
    // Checked before the resize, which would turn a negative level into a huge size.
    if (level <= 0) throw std::invalid_argument("minimum level is 1");
    // Asking for level 5 with 3 entries grows the list to 5. Growth can move the entries, so a
    // returned reference must not be kept across another call.
    if (std::ssize(UnitsBought) < level) UnitsBought.resize(level);
    return UnitsBought[level - 1];
}

void EconomyStateSO::IncrementNumUnitsBought(int level) {
    ++UnitsBoughtAt(level);
    // The list entry is changed in place and not through Store, so the change has to be reported
    // by hand.
    MarkChanged();
}

void EconomyStateSO::RecordUnitBoughtWithDiamonds() {
    // At the largest int the count stays put, because adding 1 would overflow.
    if (NumUnitsBoughtWithDiamonds() == std::numeric_limits<int>::max()) return;
    Store(_numUnitsBoughtWithDiamonds, NumUnitsBoughtWithDiamonds() + 1);
}

SInt EconomyStateSO::* EconomyStateSO::LevelField(UpgradeType type) {
    switch (type) {
        case UpgradeType::Track: return &EconomyStateSO::_shopTrackUpgradeBought;
        case UpgradeType::Discount: return &EconomyStateSO::_shopDiscountUpgradeBought;
        case UpgradeType::Nitro: return &EconomyStateSO::_shopNitroUpgradeBought;
    }
    // Reached only by a value that is no enumerator, such as a number cast to the type. A new
    // upgrade type needs its own case above.
    throw std::invalid_argument("unknown type");
}

SInt EconomyStateSO::* EconomyStateSO::LevelField(WorkshopUpgradeType type) {
    switch (type) {
        case WorkshopUpgradeType::Earnings: return &EconomyStateSO::_workshopEarningsUpgradeBought;
        case WorkshopUpgradeType::Speed: return &EconomyStateSO::_workshopSpeedUpgradeBought;
        case WorkshopUpgradeType::Exchange: return &EconomyStateSO::_workshopExchangeUpgradeBought;
    }
    throw std::invalid_argument("unknown type");
}

}  // namespace game

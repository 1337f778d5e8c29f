/*
 * Plays the game's economy without its screens. Moves and purchases change a plain board and the
 * game's own wallet, economy and town saves, and each then costs a fixed time. That time passes
 * through Idle, which moves the clock of this class on, pays what the board earns and drops the
 * free boxes. The session underneath runs only while the mode loads and when the player comes
 * back, so its clock lags behind in between. PayPlayerLevels also sizes the board, and so has to
 * run once before the first move.
 */
#include "pace/paper_play.h"

#include "engine/scene/assets.h"
#include "game/board/track/earning_area.h"
#include "game/board/track/offline_earnings.h"
#include "game/model/app/global_data.h"
#include "game/model/modes/game_mode.h"
#include "game/model/modes/game_mode_host.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/wallet/currency.h"
#include "game/progression/live_events/event_manager.h"
#include "game/progression/prestige/prestige_system_manager.h"
#include "game/progression/towns/town_manager.h"
#include "game/world/scenery/soccer_scenery.h"
#include "game/world/skins/game_mode_skin.h"

namespace pace {
namespace {

using drive::CellContent;

// What things take when TouchPlay does them.
constexpr double TapSeconds = 0.95;
constexpr double DragSeconds = 1.2;
constexpr double PurchaseSeconds = 0.6;
constexpr double WindowSeconds = 3;
constexpr double UpgradeSeconds = 8;
constexpr double TownSeconds = 15;

constexpr double SecondsBetweenBoxes = 20;

// Stands in for the main screen, which live events wait for.
class PaperHost : public Component, public IGameModeHost {
public:
    // The save data is awaited before Initialize, which thus finds it loaded.
    Routine Open(std::shared_ptr<GameModeDefinition> definition) {
        const Ref<GameMode> mode = Object().AddComponent<GameMode>();
        mode->SetMode(definition);
        co_await mode->SaveData()->LoadAsync();
        co_await mode->Initialize();
    }

    bool Ready() const override { return GameMode::Current()->IsInitialized(); }
    // The mode is never left.
    Routine ChangeModeSequence(std::shared_ptr<GameModeDefinition>) override { co_return; }
};

drive::SessionOptions WithoutScreens(drive::SessionOptions options) {
    options.Scene = "GameRoot";
    return options;
}

void Gain(CurrencyID currency, double amount) {
    if (amount > 0) Currency::Instance()->AddCurrency(currency, amount, Currency::NoFlyIn);
}

void GainCoins(double amount) {
    Gain(CurrentEconomy().PrimaryCurrency, amount);
}

// Asks before it spends, so that a price is paid in full or not at all.
bool TrySpend(const CurrencyAmount& price) {
    if (!Currency::Instance()->HasEnoughCurrency(price)) return false;
    Currency::Instance()->SpendCurrency(price);
    return true;
}

// Pays one key for each lock that is still shut, from the first on. When the keys run out, the
// locks opened so far stay open: with 2 keys for 3 locks, the next call needs only 1 more.
bool TryToUnlock(const TownDefinition& town, TownStateSaveData& state) {
    for (int lock = 0; town.StartsAsLocked && lock < std::ssize(state.Locks); ++lock) {
        if (!state.Locks[lock] && !TrySpend({CurrencyID::TownKeys, 1})) return false;
        state.UnlockLock(lock);
    }
    return true;
}

// Only for a parcel that is not maxed out, as it asks for the definition of the current level.
// BuildIn filters out the others first.
int MissingTools(const TownDefinition& town, const TownParcelStateSaveData& parcel) {
    const auto level = town.TryGetBuildingDefinitionByID(parcel.ParcelID)->GetLevelDefinition(parcel.CurrentLevel);
    return level.RequiredToolsAmount - parcel.ToolsSpendOnCurrentLevel;
}

void FinishLevel(const TownDefinition& town, TownParcelStateSaveData& parcel) {
    TownWorldStateSaveData& world = *GlobalData::TownState()->GetTownWorld();
    parcel.ToolsSpendOnCurrentLevel = 0;
    // Compares the level after raising it, so the step that reaches the last level also marks the
    // parcel as done.
    parcel.IsMaxedOut = ++parcel.CurrentLevel == town.TryGetBuildingDefinitionByID(parcel.ParcelID)->GetMaxLevel();
    if (!parcel.IsMaxedOut) world.GetTownStateSaveData(town.ID)->AllowNextUpgBtnShowing();
    CurrentEconomy().AddToPrestigeUpgradeValue(town, false);

    world.AddStatusPoints(town.ID, 1);
    // The first status point gives reward 0. Past the last reward the index stays there, so that
    // one is paid again for each further level.
    const int rewardIndex = std::min(world.GetStatusPoints(town.ID), TownDefinition::ProgressRewardCount) - 1;
    if (const auto reward = town.TryGetProgressReward(rewardIndex)) Gain(reward->ID, reward->Value);
}

}  // namespace

PaperPlay::PaperPlay(drive::SessionOptions options, const std::string& mode)
    : _session(WithoutScreens(std::move(options))) {
    _session.Wait(2);
    const Ref<PaperHost> host = SceneObject::Create("Mode")->AddComponent<PaperHost>();
    // Open is a routine that goes on only while the session runs, hence the wait before the host
    // is asked whether it is ready.
    host->StartRoutine(host->Open(mode.empty() ? GameMode::Main() : Assets::Load<GameModeDefinition>(mode)));
    _session.Wait(2);
    if (!GameMode::IsHostReady()) throw std::runtime_error("The game does not finish loading");

    AGame::Service<TownManager>()->PrepareWorldSave();
    // A mode whose area takes no units has them earn in their cells.
    const Ref<SceneObject> area = GameMode::Current()->GameModeSkin()->EarningAreaTemplate;
    const Ref<ABaseEarningArea> areaTemplate = area ? area->GetComponent<ABaseEarningArea>() : nullptr;
    _board.EarnInCells = areaTemplate && !areaTemplate->DropTarget();
    // Offline time counts the rate alone.
    _watchedFactor = area && area->GetComponentInChildren<GoalShootingController>(Inactive::Include) ? 2 : 1;
    // Gives the board its cells and track places, which the first move needs.
    PayPlayerLevels();
}

// Takes a point in time, not a length. The pay for the absence is worked out before _seconds moves
// on, because the gap is measured from it.
void PaperPlay::ComeBackAt(double seconds) {
    const double weighted = CurrentEconomy().GetOfflineEarningsSimulatedSeconds(seconds - _seconds);
    const double factor = OfflineEarnings::Settings().BaseMultiplier *
                          OfflineEarnings::GetOfflineEarningsMultiplier(*GameMode::Current());
    GainCoins(EarningsPerSecond(_board) * weighted * factor);
    _seconds = seconds;

    // The game's clock has stood still during the visit as well; the live events and their pauses run by it.
    if (GameMode::IsMainModeCurrent()) {
        // The gap differs from the one paid above. If the session stands at 100, the visit ended
        // at 700 and the return is at 11500, the pay covers 10800 seconds, but the session has to
        // make up 11400.
        _session.Away(seconds - Time::Real());
        _session.Wait(1);
    }
    Idle(WindowSeconds);
}

void PaperPlay::Idle(double seconds) {
    _seconds += seconds;
    // A board that earns 100 a second, with a factor of 2 and a speed bonus of 0.5, brings 900 in
    // 3 seconds.
    GainCoins(EarningsPerSecond(_board) * _watchedFactor * (1 + CurrentEconomy().PrestigeSpeedUpgrade()) * seconds);
    // Carries the remainder over: 15 seconds left from before and 50 now make 3 boxes and leave 5.
    for (_secondsSinceBox += seconds; _secondsSinceBox >= SecondsBetweenBoxes;
         _secondsSinceBox -= SecondsBetweenBoxes) {
        Put({CellContent::Kind::Box, CurrentEconomy().GetFreeUnitBoxLevel()});
    }
}

// Fills the first empty cell. On a full board the content is lost, so whoever has paid for it must
// make sure of room first.
void PaperPlay::Put(CellContent content) {
    const auto cell = std::ranges::find(_board.All, CellContent::Kind::Empty, &CellContent::What);
    if (cell != _board.All.end()) *cell = content;
}

void PaperPlay::Make(const BoardMove& move) {
    using enum BoardMove::Kind;
    // Not to be used after the switch: a merge can raise the player level, which resizes the board
    // and may move its cells.
    CellContent& cell = _board.All[move.Cell];
    switch (move.What) {
        case OpenBox: cell.What = CellContent::Kind::Unit; break;
        case Recall: cell.OnTrack = false; break;
        case SendToTrack: cell.OnTrack = true; break;
        case Sell: cell = {}; break;
        case Merge: PaperPlay::Merge(move.Cell, move.Target); break;
    }
    // The time is charged after the change, so the board earns in its new state meanwhile.
    Idle(move.What == OpenBox || move.What == Recall ? TapSeconds : DragSeconds);
}

// Empties one cell and raises the other by a level; the experience is that of the level merged, so
// it is read first.
void PaperPlay::Merge(int from, int onto) {
    Economy& economy = CurrentEconomy();
    economy.AddPlayerXP(economy.GetUnitMergeXP(_board.All[from].Level));
    _board.All[from] = {};
    const int level = ++_board.All[onto].Level;
    // Has to come before the level is reported below. Only a unit above the lifetime best costs
    // the time of a window: after a prestige, reaching level 5 again with a best of 12 does not.
    if (level > economy.LifetimeLastUnitLevelDiscovered()) Idle(WindowSeconds);
    economy.SetCurrentLastUnitLevelDiscovered(level);
    PayPlayerLevels();
}

void PaperPlay::PayPlayerLevels() {
    Economy& economy = CurrentEconomy();
    // Pays for each level passed, not just the last: from 3 to 5 it gives the rewards of 4 and 5.
    for (; _playerLevel < economy.GetPlayerLevel(); ++_playerLevel) {
        GainCoins(economy.GetRewardByLevel(_playerLevel + 1, LevelUpRewardType::Coins));
        Gain(CurrencyID::TownTools, economy.GetRewardByLevel(_playerLevel + 1, LevelUpRewardType::TownTools));
    }
    _board.All.resize(economy.MergeSlots());
    _board.TrackPlaces = economy.RoadSlots();
}

void PaperPlay::BuyUnits(int level, int count) {
    Economy& economy = CurrentEconomy();
    // Settled once, by the coins held before the first purchase. What comes from the shop arrives
    // in a box that still has to be opened.
    const bool needsShop = level != economy.GetInstantBuyUnitLevel(CoinsHeld());
    // Room and price are looked at again for each unit, since Idle may drop a free box into the
    // last empty cell and the count of units bought has gone up.
    for (; count > 0 && _board.CountEmpty() > 0 && TrySpend(economy.GetUnitCoinPrice(level)); --count) {
        economy.IncrementNumUnitsBought(level);
        Put({needsShop ? CellContent::Kind::Box : CellContent::Kind::Unit, level});
        Idle(PurchaseSeconds);
    }
    // The shop is charged once for all: 3 units take 3 times 0.6 seconds and 3 more, 4.8 together.
    if (needsShop) Idle(WindowSeconds);
}

void PaperPlay::BuyUpgrade(UpgradeType type) {
    Economy& economy = CurrentEconomy();
    const CurrencyAmount price = economy.GetUpgradePrice(type, economy.GetUpgradeLevelByType(type) + 1);
    if (TrySpend({economy.PrimaryCurrency, CoinsForUpgrade(type)})) {
        // The coins have paid, so the upgrade's own currency is raised to the price before the
        // purchase. It is never lowered: 40 held against a price of 100 become 100, but 150 stay
        // 150.
        Currency::Instance()->SetCurrency(price.ID, std::max(price.Value, Held(price.ID)), Currency::NoFlyIn);
        economy.PurchaseUpgrade(type);
    }
    constexpr double AnotherUpgradeSeconds = 2 * TapSeconds;
    // An upgrade right after another finds the shop open and takes 1.9 seconds instead of 8. This
    // works because _lastUpgradeAt is set after the time has passed.
    const bool isShopOpen = _seconds - _lastUpgradeAt < 2 * TapSeconds;
    Idle(isShopOpen ? AnotherUpgradeSeconds : UpgradeSeconds);
    _lastUpgradeAt = _seconds;
}

void PaperPlay::Prestige() {
    // The reward is worked out from the saved board.
    SlotsSO& saved = *GameMode::Current()->SaveData()->Slots();
    for (int index = 0; index < std::ssize(_board.All); ++index) {
        // Empties the cell and saves its level in one go. A box is saved as the unit in it, and an
        // empty cell clears whatever the slot held. All of this has to be done before the reset.
        const int level = std::exchange(_board.All[index], {}).Level;
        saved.GetOrCreateSlot(index, false)->SetContent(level > 0 ? std::make_shared<UnitSO>(level) : nullptr);
    }
    AGame::Service<PrestigeSystemManager>()->HandlePrestigeProgressReset();
    Idle(WindowSeconds);
    Build();
}

// Goes through the towns in order and stops at the first that is not finished, so a later town
// gets nothing before that. The time is charged once, however much is built.
void PaperPlay::Build() {
    for (const auto& town : AGame::Service<TownManager>()->TownWorldDefinition()->Towns) {
        if (!BuildIn(*town)) break;
    }
    Idle(TownSeconds);
}

bool PaperPlay::BuildIn(const TownDefinition& town) {
    TownWorldStateSaveData& world = *GlobalData::TownState()->GetTownWorld();
    TownStateSaveData& state = *world.GetTownStateSaveData(town.ID);
    if (!TryToUnlock(town, state)) return false;
    world.CurrentlyOpenedTownID = town.ID;
    // Every building needs its entry before the loop below, which picks only from existing ones.
    for (const auto& building : town.BuildingsDefinitions) {
        AGame::Service<TownManager>()->GetOrCreateParcelSaveData(building->ID);
    }

    const auto missingTools = [&](const auto& parcel) { return MissingTools(town, *parcel); };
    // Always pays towards the level that lacks the least. With 7 tools and levels that lack 5 and
    // 9, the first is finished and the other 2 go to whichever is then cheapest, where they stay
    // as a part payment.
    while (Held(CurrencyID::TownTools) >= 1) {
        // Collected anew each time, because a finished level can max out its parcel or change
        // which buttons are hidden.
        TownParcelList offered = state.GetAllEntries();
        std::erase_if(offered, [](const auto& parcel) { return parcel->IsMaxedOut || parcel->HasUpgBtnHidden; });
        if (offered.empty()) break;

        const auto cheapest = std::ranges::min(offered, {}, missingTools);
        const int tools = std::min(missingTools(cheapest), static_cast<int>(Held(CurrencyID::TownTools)));
        Currency::Instance()->SpendCurrency(CurrencyID::TownTools, tools);
        cheapest->ToolsSpendOnCurrentLevel += tools;
        if (missingTools(cheapest) == 0) FinishLevel(town, *cheapest);
    }
    return state.AllBuildingsOnMaxLevel();
}

}  // namespace pace

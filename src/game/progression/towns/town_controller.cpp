/*
 * Drives the town screen: it shows the opened town with its parcels, locks and rewards, and
 * handles the purchases and video gifts made there. The id of the opened town lives in the global
 * save, and most methods look up the definition and state through it instead of keeping them.
 * Awake subscribes first and calls OpenWorld once the global data and a game mode are loaded.
 * Moving to another town saves the new id, plays the hide animation, and loads the new town when
 * the animator reports that the old one is hidden.
 */
#include "game/progression/towns/town_controller.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/tween_shortcuts.h"
#include "engine/audio/sound.h"
#include "engine/core/fields.h"
#include "engine/core/methods.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/view/helpers/ui_helpers.h"
#include "framework/view/timers/timers_in_window.h"
#include "game/hud/buttons/video_button.h"
#include "game/hud/hints/hint_messages_manager.h"
#include "game/hud/screens/town_screen_controller.h"
#include "game/hud/windows/open_shop.h"
#include "game/model/app/global_data.h"
#include "game/model/displays/currency_display.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"
#include "game/progression/towns/town_lock_controller.h"
#include "game/progression/towns/town_manager.h"
#include "game/progression/towns/town_parcel_controller.h"
#include "game/progression/towns/town_status_widget.h"
#include "game/progression/towns/town_upgrade_buttons.h"
#include "game/world/skins/current_skin.h"

namespace game {

REGISTER_TYPE(TownAnimatorEventsHandler);
REGISTER_TYPE(TownController);

namespace {

constexpr CurrencyAmount OneKey{CurrencyID::TownKeys, 1};
// The icon swells to six times its size in 2 seconds and returns to normal in 0.6, so the whole
// effect takes 2.6 seconds.
constexpr float RewardIconPeakScale = 6;
constexpr float RewardIconGrowSeconds = 2;
constexpr float RewardIconShrinkSeconds = 0.6f;

std::shared_ptr<TownWorldStateSaveData> SavedWorld() {
    // Null until the global data is loaded. The methods that can run earlier check for this; the
    // others dereference it.
    return GlobalData::IsLoaded() ? GlobalData::TownState()->GetTownWorld() : nullptr;
}

// A town that was added to the world after the save was made gets its entry on the first visit.
void EnsureSavedState(const TownDefinition& town) {
    if (SavedWorld()->GetTownStateSaveData(town.ID)) return;
    const auto state = std::make_shared<TownStateSaveData>();
    state->ID = town.ID;
    // The preunlocked list also fixes how many locks the town has: one entry each, true for a lock
    // that is already open.
    state->Locks = town.PreunlockedLocks;
    SavedWorld()->AddTownStateSaveData(state);
}

void PayFrom(const Component& source, const CurrencyAmount& amount) {
    // The position of the source lets the currency fly in from the button or icon that earned it.
    Currency::Instance()->AddCurrency(amount, GetCanvasPosition(source.GetTransform()), true);
}

CurrencyAmount Tools(int amount) {
    return {CurrencyID::TownTools, static_cast<double>(amount)};
}

}  // namespace

void TownAnimatorEventsHandler::DescribeMethods(Methods& m) {
    // The method is reached by this string, so the two names have to be changed together with
    // whatever calls it.
    m("OnCityFullyHidden", this, &TownAnimatorEventsHandler::OnCityFullyHidden);
}

void TownController::Describe(Fields& f) {
    f.Required("Screen", _screen)("Parcels", _townParcelControllers).Required("StatusWidget", _townStatusWidget);
    f.Required("AfterCompletionButton", _afterComplationUpgradeBtn)("RewardIcons", _rewardsIcons);
    f.Required("LocksBg", _locksBg).Required("LocksParent", _locksParent)("Locks", _locksControllers);
    f.Required("AutoUnlockButton", _autoUnlockButton).Required("KeysAmountDisplay", _keysAmountDisplay);
    f.Required("FreeToolsForVideo", _freeToolsForVideo).Required("FreeToolsText", _freeToolsForVideoTxt);
    f.Required("FreeToolsTimer", _freeToolsForVideoTimerController);
    f.Required("FreeKeyForVideo", _freeKeyForVideo).Required("FreeKeyTimer", _freeKeyForVideoTimerController);
    f.Required("ToolsForDia", _toolsForDia).Required("ToolsForDiaToolsText", _toolsForDiaTxtTools);
    f.Required("ToolsForDiaPriceText", _toolsForDiaTxtDia);
    f.Required("TownAnimator", _townAnimator).Required("AnimatorEventsHandler", _animatorEventsHandler);
    f.Required("NotEnoughToolsTerm", _notEnoughToolsHintMessageTerm);
    f.Required("NotEnoughKeysTerm", _notEnoughKeysHintMessageTerm);
    f.Required("NotEnoughDiamondsTerm", _notEnoughDiamondsHintMessageTerm);
}

int TownController::CurrentlyOpenedTownID() {
    const auto world = SavedWorld();
    // Falls back to the first town before the save is loaded.
    return world ? world->CurrentlyOpenedTownID : 0;
}

void TownController::SetCurrentlyOpenedTownID(int id) {
    SavedWorld()->CurrentlyOpenedTownID = id;
    // Saved at once, before any animation. It needs the loaded world, unlike the getter.
    SavedWorld()->Save();
}

const TownWorldDefinition& TownController::World() {
    return *AGame::Service<TownManager>()->TownWorldDefinition();
}

std::shared_ptr<TownDefinition> TownController::OpenedTown() {
    return World().GetTownDefinition(CurrentlyOpenedTownID());
}

std::shared_ptr<TownStateSaveData> TownController::OpenedTownState() {
    const auto world = SavedWorld();
    return world ? world->GetTownStateSaveData(world->CurrentlyOpenedTownID) : nullptr;
}

bool TownController::IsTownLocked(int townID) {
    const auto town = World().GetTownDefinition(townID);
    // An unknown town and one that never had locks both count as open.
    if (!town || !town->StartsAsLocked) return false;
    const auto state = SavedWorld()->GetTownStateSaveData(townID);
    // A town without a saved entry has not been visited yet, so it is still locked.
    return !state || state->IsLocked();
}

void TownController::Awake() {
    // Published here so that others can reach the controller through the manager.
    AGame::Service<TownManager>()->TownController = this;

    _animatorEventsHandler->CityFullyHidden.Add(this, &TownController::OnCityFullyHidden);
    for (const auto& lock : _locksControllers) {
        lock->SignalOnLockOnClick.Add(this, &TownController::TryUnlockLock);
        lock->SignalOnUnlockAnimFinished.Add(this, &TownController::OnUnlockAnimFinished);
    }
    _autoUnlockButton->OnClick.Add(this, &TownController::TryUnlockFirstLock);
    _freeToolsForVideo->SignalVideoWatched.Add(this, &TownController::GrantToolsForVideo);
    _freeKeyForVideo->SignalVideoWatched.Add(this, &TownController::GrantKeyForVideo);
    _toolsForDia->OnClick.Add(this, &TownController::BuyToolsForDiamonds);

    // These events can arrive before the save is loaded, so their handlers have to cope with a
    // missing town or state.
    EventAggregator& events = *TavrinGame::EventAggregator();
    events.Register<EventOnTownStatusPointsChanged>(this, &TownController::PayProgressReward);
    events.Register<BuildingReachedMaxLevel>(this, &TownController::UpdateOverlayButtonsVisibility);
    events.Register<EventOnPrestigeUpgradeValueChanged>(this, &TownController::OnBonusChanged);

    // The pictures and the bonuses come from the game mode.
    GlobalData::DoWhenLoaded({this, [this] { GameMode::DoWhenLoaded({this, &TownController::OpenWorld}); }});
}

void TownController::Update() {
    // A drag on the board, or in a window above the town, is not meant for it.
    if (!_screen->HasFocus()) return _swipe.Cancel();
    const auto swipe = _swipe.Read();
    if (swipe == TownSwipe::Direction::Up) HandleGoToPreviousTownRequest();
    if (swipe == TownSwipe::Direction::Down) HandleGoToNextTownRequest();
}

void TownController::OpenWorld() {
    // The world save has to be prepared before the opened town is looked up or changed.
    AGame::Service<TownManager>()->PrepareWorldSave();
    // The world may have shrunk since the last visit.
    if (!OpenedTown()) SetCurrentlyOpenedTownID(0);
    for (const auto& parcel : _townParcelControllers) parcel->SetTownController(*this);
    LoadTownState();
}

void TownController::LoadTownState() {
    if (const auto town = OpenedTown()) {
        // Must come before the parcels are linked and the locks shown, since both work on the
        // saved state of this town.
        EnsureSavedState(*town);
        _townStatusWidget->SetUpgradeType(town->UpgradeType);
    }
    const TownManager& manager = *AGame::Service<TownManager>();
    for (const auto& parcel : _townParcelControllers) manager.LinkParcelControllerToSaveData(*parcel);
    _afterComplationUpgradeBtn->LoadIndividualState();
    ShowLocks();
    UpdateOverlayButtonsVisibility();
    ShowRewardIcons();
    // Sent last, so listeners find the new town fully loaded.
    TavrinGame::Trigger(EventOnCurrentlyOpenedTownIdChanged{});
}

void TownController::PlayRevealTownAnim() {
    _townAnimator->SetTrigger("GoToReveal");
    // Tools and keys are also won elsewhere.
    UpdateOverlayButtonsVisibility();
}

void TownController::GoToTown(int id) {
    // With four towns the ids 0 to 3 pass; a swipe beyond either end does nothing. A request
    // during a transit is dropped, not queued.
    if (_townTransitUndergoing || id < 0 || id >= World().GetAmountOfDefinedTowns()) return;
    _townTransitUndergoing = true;
    // From here on the opened town is the new one, though the old picture is still visible. That
    // is why unlocking is blocked until the transit ends.
    SetCurrentlyOpenedTownID(id);
    _townAnimator->SetTrigger("GoToHideTown");
}

void TownController::OnCityFullyHidden() {
    LoadTownState();
    // Cleared only after the load, so no other move or unlock can slip in while the town is being
    // set up.
    _townTransitUndergoing = false;
}

void TownController::ShowLocks() {
    const bool locked = IsTownLocked(CurrentlyOpenedTownID());
    SetLockOverlay(locked);
    if (!locked) return;

    // The state is not checked for null: IsTownLocked also answers true without one, but
    // LoadTownState has made sure that it exists.
    const std::vector<bool>& open = OpenedTownState()->Locks;
    for (std::size_t i = 0; i < _locksControllers.size(); ++i) {
        // The scene may hold more lock controllers than the town has locks. With five controllers
        // and three locks, the last two are hidden.
        _locksControllers[i]->Object().SetActive(i < open.size());
        if (i < open.size()) _locksControllers[i]->ShowAs(open[i]);
    }
}

void TownController::SetLockOverlay(bool visible) {
    _locksBg->SetActive(visible);
    _locksParent->SetActive(visible);
}

void TownController::TryUnlockLock(int lockIndex) {
    const auto state = OpenedTownState();
    // During a transit the saved id already points at the next town, so a tap on the old picture
    // would open a lock there.
    if (_townTransitUndergoing || !state) return;
    // Rejects an index outside the list as well as a lock that is already open, so no key is spent
    // on either.
    const bool isClosed = lockIndex >= 0 && lockIndex < std::ssize(state->Locks) && !state->Locks[lockIndex];
    if (!isClosed || !CanAffordTownPurchase(OneKey, true)) return;

    Currency::Instance()->SpendCurrency(OneKey, true);
    state->UnlockLock(lockIndex);
    // With a controller the overlay is updated when its animation ends. A lock without one has no
    // animation to wait for, so the same step runs directly.
    if (lockIndex < std::ssize(_locksControllers)) {
        _locksControllers[lockIndex]->Explode();
    } else {
        OnUnlockAnimFinished();
    }
}

void TownController::TryUnlockFirstLock() {
    const auto state = OpenedTownState();
    if (!state) return;
    const auto firstClosed = std::find(state->Locks.begin(), state->Locks.end(), false);
    // If all locks are open, the index equals the list's size and TryUnlockLock turns it down.
    TryUnlockLock(static_cast<int>(firstClosed - state->Locks.begin()));
}

void TownController::OnUnlockAnimFinished() {
    // The coming LoadTownState sets the overlay for the new town, so a late animation of the old
    // one must not touch it.
    if (_townTransitUndergoing) return;
    const bool locked = IsTownLocked(CurrentlyOpenedTownID());
    SetLockOverlay(locked);
    // Played only when the town has just become open, not for each single lock.
    if (!locked) Sound::Play(CurrentSounds().SuccessCelebration);
    UpdateOverlayButtonsVisibility();
}

bool TownController::CanAffordTownPurchase(const CurrencyAmount& cost, bool spawnMessage) const {
    if (Currency::Instance()->HasEnoughCurrency(cost)) return true;
    if (!spawnMessage) return false;

    // At most one of these matches. A cost in any other currency is refused without a hint.
    if (cost.ID == CurrencyID::TownTools) HintMessagesManager::SpawnRefusal(_notEnoughToolsHintMessageTerm, *this);
    if (cost.ID == CurrencyID::TownKeys) HintMessagesManager::SpawnRefusal(_notEnoughKeysHintMessageTerm, *this);
    if (cost.ID == CurrencyID::Diamonds) HintMessagesManager::SpawnRefusal(_notEnoughDiamondsHintMessageTerm, *this);
    return false;
}

void TownController::ShowRewardIcons() {
    const auto town = OpenedTown();
    for (int i = 0; i < std::ssize(_rewardsIcons); ++i) {
        // An icon is hidden if there is no town, no reward at its place, or no definition for the
        // reward's currency.
        const auto reward = town ? town->TryGetProgressReward(i) : std::nullopt;
        const auto currency = reward ? Currency::Instance()->GetCurrencyDefinition(reward->ID) : nullptr;
        SetSpriteOrHide(*_rewardsIcons[i], currency ? currency->GetSprite(SpriteSize::Large) : nullptr);
    }
}

void TownController::PayProgressReward(const EventOnTownStatusPointsChanged& event) {
    const auto town = OpenedTown();
    // Points are counted from 1 and rewards from 0, so the third point pays reward 2. A level-up
    // pays the last reward, whatever the point count in the event says.
    const int index = event.LevelUp ? TownDefinition::ProgressRewardCount - 1 : event.NewStatusPointsAmount - 1;
    const auto reward = town ? town->TryGetProgressReward(index) : std::nullopt;
    if (!reward) return;

    // Throws if the scene has fewer icons than the reward's index needs.
    Image& icon = *_rewardsIcons.at(index);
    // Keys have no counter in the currency bar to fly to.
    if (reward->ID == CurrencyID::TownKeys) {
        Currency::Instance()->AddCurrency(*reward, Currency::NoFlyIn, true);
    } else {
        PayFrom(icon, *reward);
    }
    // An earlier sequence on this icon may still be running, and two of them would fight over its
    // scale.
    KillTweens(icon);
    TweenSequence(icon)
        .Append(TweenScale(icon.GetTransform(), RewardIconPeakScale, RewardIconGrowSeconds))
        .Append(TweenScale(icon.GetTransform(), 1, RewardIconShrinkSeconds));
}

void TownController::OnBonusChanged(const EventOnPrestigeUpgradeValueChanged& event) {
    // Only reaching the maximum can withdraw the offer to raise the bonus, so smaller steps need
    // no update.
    if (event.UpgradeReachedMaxAmount) UpdateOverlayButtonsVisibility();
}

void TownController::UpdateOverlayButtonsVisibility() {
    const auto town = OpenedTown();
    // Before the save is loaded a town may be found while its state is not, so both are tested.
    if (!town || !OpenedTownState()) return;
    const bool locked = IsTownLocked(town->ID);

    // The bonus is offered only when the opened town is unlocked, each building in all towns is at
    // its maximum, and this town's bonus can still grow.
    const bool canRaiseBonus = !locked && SavedWorld()->AllTownsHaveAllBuildingsMaxedOut() &&
                               !GameMode::Current()->Economy()->HasPrestigeUpgradeAlreadyReachedMaxAmount(*town);
    _afterComplationUpgradeBtn->SetOffered(canRaiseBonus);

    _freeToolsForVideo->Object().SetActive(!locked);
    _freeToolsForVideoTxt->SetText(fmt::format("+{}", World().ToolsForVideo));
    _toolsForDia->Object().SetActive(!locked);
    _toolsForDiaTxtTools->SetText(fmt::format("+{}", World().ToolsForDia));
    // The price label may carry a currency display; without one the bare number is written.
    if (const Ref<CurrencyDisplay> price = _toolsForDiaTxtDia->GetComponent<CurrencyDisplay>()) {
        price->SetCurrency(CurrencyID::Diamonds, World().ToolsPrice);
    } else {
        _toolsForDiaTxtDia->SetText(std::to_string(World().ToolsPrice));
    }

    const double keys = Currency::Instance()->GetCurrency(CurrencyID::TownKeys);
    _freeKeyForVideo->Object().SetActive(locked);
    // Keys matter only for a locked town, and the counter stays hidden while there is less than
    // one whole key. The key video is offered in either case.
    _keysAmountDisplay->Object().SetActive(locked && keys >= 1);
    _keysAmountDisplay->SetCurrency(CurrencyID::TownKeys, keys);
}

void TownController::GrantToolsForVideo() {
    PayFrom(*_freeToolsForVideo, Tools(World().ToolsForVideo));
    // The cooldown starts with the grant, so it is counted from the watched video.
    _freeToolsForVideoTimerController->StartTimer(World().FreeToolsForVideoCooldown);
    TavrinGame::Trigger(EventTownToolsObtained{.AdWatched = true, .ToolsReceivedAmount = World().ToolsForVideo});
}

void TownController::BuyToolsForDiamonds() {
    const CurrencyAmount price{CurrencyID::Diamonds, static_cast<double>(World().ToolsPrice)};
    // The hint about missing diamonds is shown by the check itself; the shop then opens on the
    // diamonds tab.
    if (!CanAffordTownPurchase(price, true)) return OpenIAPShop(IAPShopTabType::Diamonds);

    PayFrom(*_toolsForDia, Tools(World().ToolsForDia));
    Currency::Instance()->SpendCurrency(price, true);
    TavrinGame::Trigger(EventTownToolsObtained{.GemsSpent = price.Value, .ToolsReceivedAmount = World().ToolsForDia});
}

void TownController::GrantKeyForVideo() {
    Currency::Instance()->AddCurrency(OneKey, Currency::NoFlyIn, true);
    // Runs after the key is added, so that the counter shows the new amount and appears with the
    // first key.
    UpdateOverlayButtonsVisibility();
    _freeKeyForVideoTimerController->StartTimer(World().FreeKeyForVideoCooldown);
    TavrinGame::Trigger(EventTownKeysObtained{.AdWatched = true, .NumKeysReceived = 1});
}

}  // namespace game

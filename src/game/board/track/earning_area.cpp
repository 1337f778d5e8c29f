/*
 * Turns laps of the units on the track into money, and keeps speed, music and announced earnings
 * in line with boosts and upgrades. Update hands scaled time to SimulateStep. A unit at the finish
 * raises a signal shared by all units, and OnUnitReachedFinish answers it by paying and saving
 * before it tells the listeners. Initialize connects the area to units, boosts and economy, and
 * ResetState has to undo each of those connections. AEarningArea adds a spline as the track and
 * zones to drop units on.
 */
#include "game/board/track/earning_area.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/sound.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/cells/slot_manager.h"
#include "game/board/items/slot_unit_controller.h"
#include "game/board/track/track_events.h"
#include "game/board/track/unit_on_track.h"
#include "game/model/definitions/attributed_song.h"
#include "game/model/economy/economy.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"
#include "game/windows/speed_up/speed_up_window_context.h"
#include "game/world/scenery/coin_emitter.h"
#include "game/world/skins/current_skin.h"

namespace game {

void ABaseEarningArea::TimeSkipComputationResult::Apply() const {
    // The game:: is needed because Currency alone names this result's amount here, not the wallet
    // class.
    game::Currency::Instance()->AddCurrency(Currency, Vec3(), true);
    TavrinGame::Trigger(EventTimePotionClaimed{.Minutes = Minutes, .Currency = Currency});
}

Ref<ABaseEarningArea> ABaseEarningArea::Current() {
    const Ref<GameMode> mode = GameMode::Current();
    return mode ? mode->EarningArea() : nullptr;
}

void ABaseEarningArea::UpdateMusic(bool isSpeedUpActive) {
    const auto skin = CurrentSkin();
    // A reference, so the shuffle reorders the skin's own list and not a copy.
    auto& songs = isSpeedUpActive ? skin->TurboMusic : skin->Music;
    Random::Shared().Shuffle(songs);

    std::vector<SoundClipPtr> playlist;
    for (const auto& song : songs) playlist.push_back(song->SongAudioClip);
    Music::SetPlaylist(std::move(playlist));
}

void ABaseEarningArea::Describe(Fields& f) {
    AGameModeBehaviour::Describe(f);
    f.Required("DoubleSpeed", DoubleSpeed).Required("EarningsMultiplier", EarningsMultiplier);
    f.Required("UnitOnTrackTemplate", UnitOnTrackTemplate)("FinishLine", FinishLine);
}

void ABaseEarningArea::InstallPooledTemplates() const {
    Pools::SetUnitOnTrackTemplate(UnitOnTrackTemplate);
}

void ABaseEarningArea::Initialize() {
    SlotUnitController::OnIsEarningStateChanged.Add(this, &ABaseEarningArea::OnUnitEarningStateChanged);
    EarningUnit::OnFinishReachedByAnyUnit.Add(this, &ABaseEarningArea::OnUnitReachedFinish);
    DoubleSpeed->SignalOnTimerStateChange.Add(this, &ABaseEarningArea::OnSpeedUpStateChanged);
    EarningsMultiplier->SignalOnTimerStateChange.Add(this, &ABaseEarningArea::AnnounceEarnings);

    const auto economy = GetGameMode()->Economy();
    economy->SignalOnUpdateEarnings.Add(this, &ABaseEarningArea::AnnounceEarnings);
    economy->SignalOnUpdateSpeed.Add(this, &ABaseEarningArea::UpdateSpeedValue);

    // The signals report only later changes. What already holds at the start, such as a boost
    // still running from a saved game, has to be applied here.
    UpdateSpeedValue();
    UpdateMusic(DoubleSpeed->IsActive());
}

void ABaseEarningArea::ResetState() {
    // Taken off before the track is cleared, so no change of earning state during the clearing can
    // call back into this area.
    SlotUnitController::OnIsEarningStateChanged.RemoveAll(this);
    ClearUnitsOnTrack();
    EarningUnit::OnFinishReachedByAnyUnit.RemoveAll(this);
    DoubleSpeed->SignalOnTimerStateChange.RemoveAll(this);
    EarningsMultiplier->SignalOnTimerStateChange.RemoveAll(this);
    // The mode may already be gone, and its economy can be reached only through it.
    if (GetGameMode()) {
        GetGameMode()->Economy()->SignalOnUpdateEarnings.RemoveAll(this);
        GetGameMode()->Economy()->SignalOnUpdateSpeed.RemoveAll(this);
    }
    _speedPermanentMultiplier = 1;
}

void ABaseEarningArea::Update() {
    // Speed works by stretching time: at a factor of 2, a frame of 0.02 seconds moves the units by
    // 0.04.
    if (IsInitialized()) SimulateStep(Time::Delta() * GetCurrentSpeedFactor());
}

bool ABaseEarningArea::IsFull() const {
    return GetNumberOfUnitsOnRoad() >= GetGameMode()->Economy()->RoadSlots();
}

// The base has no answer and throws, so an area that is asked for its units has to override this.
Ref<EarningUnit> ABaseEarningArea::GetEarningUnit(const SlotUnitController&) const {
    throw std::logic_error("GetEarningUnit()");
}

double ABaseEarningArea::GetEarningsPerSec(bool includeMultipliers) const {
    const double raw = GetRawEarningsPerSec();
    if (!includeMultipliers) return raw;
    const double boosted = raw * DoubleSpeed->CurrentFactor() * EarningsMultiplier->CurrentFactor();
    return boosted * std::max(_speedPermanentMultiplier, 1.0f);
}

// Counts each unit standing in a cell, on the track or not; boxes add nothing. Needs a current
// mode.
double ABaseEarningArea::GetCurrentEarningsSumFromAllSlots() const {
    const Ref<GameMode> mode = GameMode::Current();
    double sum = 0;
    for (const Ref<SlotController>& slot : mode->SlotManager()->Slots()) {
        if (const auto unit = slot->ContentAs<SlotUnitController>()) {
            sum += mode->Economy()->GetUnitEarnings(unit->Level());
        }
    }
    return sum;
}

ABaseEarningArea::TimeSkipComputationResult ABaseEarningArea::ComputeEarningsAfterTimeSkip(float minutesToSkip) const {
    const auto economy = GetGameMode()->Economy();
    // The better of the two rates, so a board that is weaker now than at its best does not shrink
    // the reward. At 50 per second, 10 minutes are worth 50 * 600 = 30000. Nothing is paid until
    // Apply.
    const double rate = std::max(economy->HighestLifetimeSlotsEarnings(), GetCurrentEarningsSumFromAllSlots());
    return {.Currency = {economy->PrimaryCurrency, rate * (minutesToSkip * 60)}, .Minutes = minutesToSkip};
}

void ABaseEarningArea::ActivateEarningsMultiplier(float seconds) {
    EarningsMultiplier->AddTimeOrStart(seconds);
    TavrinGame::Trigger(EventEarningMultiplierGained{});
}

void ABaseEarningArea::OpenSpeedUpWindow() {
    const Ref<WindowManager> windows = TavrinGame::WindowMgr();
    if (const auto open = windows->GetOpenedWindow(WindowID::SpeedUp)) {
        // On top already, it is left alone. Open beneath another window, it is closed and opened
        // again, which brings it to the front.
        if (open == windows->GetTopWindow()) return;
        windows->CloseWindowImmediately(open);
    }
    windows->OpenWindowOnRoot(WindowID::SpeedUp, SpeedUpWindowContext{DoubleSpeed},
                              {this, &ABaseEarningArea::OnSpeedUpWindowClosed});
}

void ABaseEarningArea::OnSpeedUpWindowClosed(const WindowReturnData& data) {
    const auto result = data.Result.ValueOr(SpeedUpWindowResult{});
    if (result.SpeedUpActivated) TavrinGame::Trigger(EventSpeedUpNotify{.IsNitro = result.IsNitro});
}

// The speed-up is no factor here: it only makes the laps shorter.
void ABaseEarningArea::OnUnitReachedFinish(EarningUnit& unit) {
    const auto economy = GetGameMode()->Economy();
    // Paying by lap time keeps income per second independent of the lap's length: 5 per second
    // over a lap of 8 seconds pays 40, or 80 with an earnings boost of 2.
    const double lapValue = economy->GetUnitEarnings(unit.Level()) * unit.SecPerLoop();
    const CurrencyAmount pay{economy->PrimaryCurrency, lapValue * EarningsMultiplier->CurrentFactor()};

    const Ref<Currency> wallet = Currency::Instance();
    wallet->AddCurrency(pay, Currency::NoFlyIn);
    // Not later: a kill or a power cut may end the session at any moment.
    wallet->Save(DirtyFlag::WithinOneSecond);

    // The money is in the wallet by now, so whoever reacts to the finish sees the new balance.
    if (FinishLine) FinishLine->FinishReached(&unit, pay);
    OnFinishReached.Dispatch(pay.Value);
    unit.OnFinishReachedByThisUnit.Dispatch(pay);
}

Ref<EarningUnit> ABaseEarningArea::SpawnUnit(const SlotUnitController& unit, float startingPosition, bool isOnLoad) {
    // Read once, so the trail and the turbo state of the new unit agree.
    const bool turbo = DoubleSpeed->IsActive();
    const Ref<EarningUnit> spawned = PlaceNewUnit();
    spawned->Initialize(
        *GetGameMode(),
        {.Level = unit.Level(), .Position = startingPosition, .IsTurboTrailActive = turbo, .IsOnLoad = isOnLoad});
    spawned->SetTurboActive(turbo);
    return spawned;
}

void ABaseEarningArea::DespawnUnit(EarningUnit& unitOnTrack) {
    Pools::UnitsOnTrack().Despawn(unitOnTrack.Object());
}

// Derived areas override this to put the unit on their own track. The instance comes from the pool
// that DespawnUnit returns it to.
Ref<EarningUnit> ABaseEarningArea::PlaceNewUnit() {
    return Pools::UnitsOnTrack().Spawn(UnitOnTrackTemplate, Object())->GetComponent<EarningUnit>();
}

void ABaseEarningArea::UpdateSpeedValue() {
    const auto economy = GetGameMode()->Economy();
    // Upgrade and prestige are added, not multiplied: 0.5 and 0.25 give 1.75. A negative prestige
    // value counts as 0.
    _speedPermanentMultiplier = 1 + static_cast<float>(economy->GetUpgradeValue(WorkshopUpgradeType::Speed));
    _speedPermanentMultiplier += std::max(economy->PrestigeSpeedUpgrade(), 0.0f);
    OnSpeedMultiplierUpdated.Dispatch(_speedPermanentMultiplier);
    // The factor is part of the earnings per second.
    AnnounceEarnings();
}

// SpeedMultiplier also sends an unchanged Running state when its value jumps, so this runs on a
// switch to nitro too, and the turbo songs are shuffled afresh.
void ABaseEarningArea::OnSpeedUpStateChanged(TimerState state) {
    AnnounceEarnings();
    SetTurboTrailsActive(state == TimerState::Running);
    UpdateMusic(state == TimerState::Running);
}

// Only the first zone is used; without zones the area itself is the target, so the answer is never
// empty.
Ref<SceneObject> AEarningArea::DropTarget() const {
    return InteractableZones.empty() ? &Object() : &InteractableZones.front()->Object();
}

void AEarningArea::Describe(Fields& f) {
    ABaseEarningArea::Describe(f);
    f("InteractableZones", InteractableZones).Required("TrackSpline", TrackSpline);
}

Ref<EarningUnit> AEarningArea::PlaceNewUnit() {
    const Ref<SceneObject> instance = Pools::UnitsOnTrack().Spawn(UnitOnTrackTemplate, TrackSpline->Object());
    const Ref<UnitOnTrack> unit = instance->GetComponent<UnitOnTrack>();
    // The track has to be set here, because SpawnUnit goes straight on to Initialize with a
    // starting position. The template must carry a UnitOnTrack, as the component is used
    // unchecked.
    unit->SetTrack(TrackSpline);
    return unit;
}

}  // namespace game

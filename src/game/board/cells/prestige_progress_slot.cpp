/*
 * Follows the highest unit level discovered and turns its distance from the level a prestige needs
 * into image fills, number labels and a caption. The slot decides whether the display is shown: it
 * reacts to mode changes and game events, and asks the display's static IsReadyToShow before it
 * shows the skin's template. The display then works on its own between the link and unlink of its
 * game mode. Setup redraws everything at once, while a newly discovered level only animates the
 * fills. Neither level is stored here, so an update reads both afresh.
 */
#include "game/board/cells/prestige_progress_slot.h"

#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"
#include "game/progression/prestige/prestige_system_manager.h"
#include "game/progression/towns/town_manager.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(PrestigeProgressDisplay);
REGISTER_TYPE(PrestigeProgressSlot);

namespace {

constexpr float FillSeconds = 1;

// Fills the image as the player climbs the last so many levels.
void FillOverLastLevels(const Ref<Image>& image, int levels, int levelsToGo, bool animate) {
    if (!image) return;
    // With 3 levels, 3 to go gives 0, 1 to go gives about 0.67 and 0 to go gives 1. The clamp
    // holds the fill at 0 further away and at 1 past the goal.
    const float fill = Clamp01(1 - static_cast<float>(levelsToGo) / static_cast<float>(levels));
    // A fill still running from an earlier update would go on overwriting the value set below.
    KillTweens(*image);
    if (animate) {
        TweenFill(*image, fill, FillSeconds).SetEase(Ease::InOutCubic);
    } else {
        image->SetFillAmount(fill);
    }
}

}  // namespace

void PrestigeProgressDisplay::Describe(Fields& f) {
    AAutoGameModeBehaviour::Describe(f);
    f("Animator", _animator)("Button", _button)("MainFill", _mainFill)("LevelNumbers", _levelNumbers);
    f("TargetCaption", _targetCaption);
    f("FinalUnitFill", _finalUnitFill)("FinalUnitSilhouette", _finalUnitSilhouette);
}

// If a prestige needs level 10, this turns true at level 7, where the main fill is still 0. It is
// static so that the slot can ask before a display exists.
bool PrestigeProgressDisplay::IsReadyToShow(int currentLevel) {
    return TownManager::IsTownEnabled() && currentLevel + LevelsCount >= GetRequiredPrestigeLevel();
}

int PrestigeProgressDisplay::GetRequiredPrestigeLevel() {
    return AGame::Service<PrestigeSystemManager>()->GetRequiredPrestigeLevel();
}

// Setup and CurrentLevel dereference the mode without a check, so the events that lead to them are
// registered here and dropped again in OnGameModeWillUnlink.
void PrestigeProgressDisplay::OnGameModeLinked() {
    Setup();
    EventAggregator& events = *TavrinGame::EventAggregator();
    events.Register<EventOnPrestigeRankChanged>(this, &PrestigeProgressDisplay::Setup);
    events.Register<EventNewUnitLevelDiscovered>(this, &PrestigeProgressDisplay::UpdateState);
    if (_button) _button->OnClick.Add(this, &PrestigeProgressDisplay::OpenPrestigeWindow);
}

void PrestigeProgressDisplay::OnGameModeWillUnlink() {
    if (const auto events = TavrinGame::EventAggregator()) {
        events->Unregister<EventOnPrestigeRankChanged>(this, &PrestigeProgressDisplay::Setup);
        events->Unregister<EventNewUnitLevelDiscovered>(this, &PrestigeProgressDisplay::UpdateState);
    }
    if (_button) _button->OnClick.RemoveAll(this);
}

void PrestigeProgressDisplay::Setup() {
    const int required = GetRequiredPrestigeLevel();
    for (int i = 0; i < LevelsCount && i < std::ssize(_levelNumbers); ++i) {
        // The last label carries the required level itself: for 10 the labels read 8, 9, 10. For 2
        // the first would be 0, so it stays blank.
        const int level = required - (LevelsCount - 1 - i);
        _levelNumbers[i]->SetText(level >= 1 ? std::to_string(level) : "");
    }
    const auto unit = GetGameMode()->GameModeSkin()->GetUnitSkinByLevel(required);
    if (_targetCaption) {
        _targetCaption->SetParameter("PARAM1", unit->DisplayName.Translate());
        _targetCaption->SetParameter("PARAM2", required);
    }
    for (const Ref<Image>& image : {_finalUnitSilhouette, _finalUnitFill}) {
        if (image) image->SetSprite(unit->SpriteFront());
    }
    ShowProgress(false);
}

void PrestigeProgressDisplay::ShowProgress(bool animate) {
    const int levelsToGo = GetRequiredPrestigeLevel() - CurrentLevel();
    FillOverLastLevels(_mainFill, LevelsCount, levelsToGo, animate);
    FillOverLastLevels(_finalUnitFill, 1, levelsToGo, animate);
    UpdateReadyState();
}

void PrestigeProgressDisplay::UpdateReadyState() {
    // OnShow also leads here, and without a mode CurrentLevel would dereference null.
    if (!GetGameMode()) return;
    const bool ready = CurrentLevel() >= GetRequiredPrestigeLevel();
    if (_animator) _animator->SetBool("Ready", ready);
    for (const Ref<Image>& image : {_finalUnitSilhouette, _finalUnitFill}) {
        if (image) image->Object().SetActive(!ready);
    }
}

int PrestigeProgressDisplay::CurrentLevel() const {
    return GetGameMode()->Economy()->CurrentLastUnitLevelDiscovered();
}

void PrestigeProgressDisplay::OpenPrestigeWindow() {
    TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::Prestige);
}

// It listens for life, as a prestige may also be taken from the town, while the board is hidden.
void PrestigeProgressSlot::OnCreated() {
    // The look is withdrawn before the switch, and the new mode is judged only after it.
    GameMode::OnGameModeStartChanging.Add(this, &PrestigeProgressSlot::Withdraw);
    GameMode::OnGameModeChanged.Add(this, &PrestigeProgressSlot::UpdateState);
    EventAggregator& events = *TavrinGame::EventAggregator();
    events.Register<EventNewUnitLevelDiscovered>(this, &PrestigeProgressSlot::UpdateState);
    events.Register<EventOnPrestigeProgressResetOccurred>(this, &PrestigeProgressSlot::Withdraw);
}

void PrestigeProgressSlot::UpdateState() {
    // The order matters: outside the main mode the second half is not evaluated, so no look is
    // created there.
    SetActive(GameMode::IsMainModeCurrent() && TryShowInstanceIfReady());
}

bool PrestigeProgressSlot::TryShowInstanceIfReady() {
    const Ref<GameMode> mode = GameMode::Current();
    if (!PrestigeProgressDisplay::IsReadyToShow(mode->Economy()->CurrentLastUnitLevelDiscovered())) return false;
    // If the template yields no look, this is false and UpdateState deactivates the slot.
    return static_cast<bool>(ShowLook(mode->GameModeSkin()->PrestigeProgressSlotTemplate));
}

}  // namespace game

#include "game/hud/screens/main_screen_controller.h"
#include "game/board/items/unit_box_manager.h"
#include "game/board/statistics/statistics_manager.h"
#include "game/board/track/offline_earnings.h"

#include <ranges>

#include "engine/anim/animator.h"
#include "engine/anim/tween_shortcuts.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/stored_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "framework/view/windows/window_manager.h"
#include "game/hud/experience/player_progress_display.h"
#include "game/hud/experience/xp_chunks_manager.h"
#include "game/hud/hints/hint_messages_manager.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/root/tavrin_game.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {
namespace {

constexpr float SplashFadeInSeconds = 0.25f;
constexpr float SplashHoldSeconds = 0.75f;
constexpr float SplashFadeOutSeconds = 0.5f;
constexpr float SplashZoom = 1.1f;
constexpr float SplashZoomSeconds = 10;

}  // namespace

REGISTER_TYPE(MainScreenController);

void MainScreenController::Describe(Fields& f) {
    TavrinBaseScreenController::Describe(f);
    f.Required("GameMode", GameMode).Required("FirstOpenAnimator", _firstOpenAnimator);
    f("GameModeSplashScreen", GameModeSplashScreen);
    f("ProgressDisplay", ProgressDisplay)("XPChunksManager", XPChunksManager);
    f("BackKeyHintAt", _backKeyHintAt)("BackKeyHintTerm", _backKeyHintTerm);
}

void MainScreenController::HandleBackKeyPress() {
    constexpr double SecondsToPressAgain = 2.5;
    const double now = Time::Unscaled();
    if (_lastBackPress && now - *_lastBackPress <= SecondsToPressAgain) {
        Application::RequestQuit();
        return;
    }
    _lastBackPress = now;
    const Ref<Canvas> canvas = _backKeyHintAt ? _backKeyHintAt->GetComponentInParent<Canvas>() : nullptr;
    if (canvas)
        HintMessagesManager::SpawnMessage(_backKeyHintTerm, Color::White(), _backKeyHintAt->Position(), *canvas);
}

Routine MainScreenController::InitializeScreen() {
    _ready = false;
    GameMode->GameModeSkin()->PreloadPoolTemplates();
    co_await InitializeGameMode();
}

Routine MainScreenController::InitializeGameMode() {
    const Ref<GameModeSaveData> saves = GameMode->SaveData();
    if (!saves->IsLoaded()) co_await saves->LoadAsync();
    co_await Until([saves] { return !saves->IsLoading(); });
    co_await GameMode->Initialize();
}

void MainScreenController::OnScreenOpened() {
    TavrinBaseScreenController::OnScreenOpened();
    if (!_initialized) InitializeRemainingComponents();
    _firstOpenAnimator->SetTrigger("Start");
    _ready = true;
    _initialized = true;
}

void MainScreenController::OnScreenFocusChange(bool hasFocus) {
    TavrinBaseScreenController::OnScreenFocusChange(hasFocus);
    if (!hasFocus) return;
    const auto announce = [this] {
        if (HasFocus()) OnFocusReceived.Dispatch();
    };
    TavrinGame::Instance()->DoOnNextFrame({this, announce});
}

// A window that covers the whole screen hides the board, which is then not drawn at all: the next frame is drawn whole
// without it, and the board's pages go after it, leaving their room to the window's. The board comes back, and its
// pages with it, as the window starts to close.
void MainScreenController::OnScreenOccludedChange(bool occluded) {
    TavrinBaseScreenController::OnScreenOccludedChange(occluded);
    const Ref<Camera> camera = Camera::Main();
    if (!camera || std::exchange(camera->IsCovered, occluded) == occluded) return;
    if (occluded) StoredTexture::KeepOnlyThoseDrawnNext();
}

std::vector<Ref<AGameModeBehaviour>> MainScreenController::RemainingComponents() const {
    std::vector<Ref<AGameModeBehaviour>> components{
        ProgressDisplay,
        XPChunksManager,
        GameMode->OfflineEarningsManager(),
        GameMode->StatisticsManager(),
    };
    std::erase(components, Ref<AGameModeBehaviour>());
    return components;
}

void MainScreenController::InitializeRemainingComponents() {
    for (const Ref<AGameModeBehaviour>& component : RemainingComponents()) component->Initialize(*GameMode);
    GameMode->StartTutorialIfReady();
}

void MainScreenController::ResetState() {
    const std::vector<Ref<AGameModeBehaviour>> components = RemainingComponents();
    for (const Ref<AGameModeBehaviour>& component : std::views::reverse(components)) component->RequestResetState();
}

void MainScreenController::LateUpdate() {
    // The board's still picture is as large as the screen. It is kept only while the board is what the player looks
    // at: under the splash of a change of mode or under a window, its memory goes to their pages.
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    if (!_boardKeepsStill) _boardKeepsStill = camera->KeepsStill;
    const Ref<WindowManager> windows = TavrinGame::WindowMgr();
    camera->KeepsStill = *_boardKeepsStill && _ready && windows && windows->OpenedWindows().empty();
}

void MainScreenController::ChangeMode(std::shared_ptr<GameModeDefinition> gameModeDef) {
    StartRoutine(ChangeModeSequence(std::move(gameModeDef)));
}

Routine MainScreenController::ChangeModeSequence(std::shared_ptr<GameModeDefinition> gameModeDef) {
    co_await Until([this] { return _ready; });
    _ready = false;
    GameMode::OnGameModeStartChanging.Dispatch(gameModeDef);
    TavrinGame::Trigger(EventGameModeTransition{.Finished = false});
    if (GameModeSplashScreen) co_await ShowSplash(gameModeDef);

    const double holdUntil = Time::Real() + SplashHoldSeconds;
    ResetState();
    co_await GameMode->ResetState();
    // Under the splash, the mode that was left goes before the new one comes, so that the two never take memory side by
    // side: its pictures at once, and its pages after the next frame, which is drawn whole and draws little but the
    // splash.
    const AGameModeSkin& newSkin = *gameModeDef->GameModeSkin;
    AGameModeSkin::LetPicturesGoExcept(&newSkin);
    StoredTexture::KeepOnlyThoseDrawnNext();
    co_await NextFrame();
    // The new mode's pictures that were made before are made again now, while the pages of their parts have only the
    // splash's beside them; the new board's pages come after.
    if (newSkin.MakePicturesAgain()) co_await NextFrame();
    GameMode->SetMode(gameModeDef);
    co_await InitializeGameMode();
    if (newSkin.HasPicturesWaiting()) {
        // Pictures of units that the new board first asked for: every page goes for the frame that makes them, as the
        // splash hides the screen, and the next frame is drawn whole to bring the splash's and the board's back.
        StoredTexture::ReleaseAll();
        co_await NextFrame();
        StoredTexture::KeepOnlyThoseDrawnNext();
    }
    co_await Until([holdUntil] { return Time::Real() >= holdUntil; });
    InitializeRemainingComponents();

    if (GameModeSplashScreen) co_await HideSplash();
    // The splash's own pages were drawn until it went, and would otherwise stay beside the board's for a while: they
    // go after the next frame, which is drawn whole.
    StoredTexture::KeepOnlyThoseDrawnNext();
    FinishModeChange();
}

Routine MainScreenController::ShowSplash(std::shared_ptr<GameModeDefinition> gameModeDef) {
    Image& splash = *GameModeSplashScreen;
    splash.SetSprite(gameModeDef->SplashScreen());
    splash.SetColor(Color::White().WithA(0));
    splash.GetTransform().SetLocalScale(1);
    splash.Object().SetActive(true);
    TweenScale(splash.GetTransform(), SplashZoom, SplashZoomSeconds).SetEase(Ease::OutExpo);
    TweenFade(splash, 1, SplashFadeInSeconds);
    co_await RealSeconds(SplashFadeInSeconds);
}

Routine MainScreenController::HideSplash() {
    const Tween fade = TweenFade(*GameModeSplashScreen, 0, SplashFadeOutSeconds);
    co_await Until([fade] { return !fade; });
    KillTweens(GameModeSplashScreen->GetTransform());
    GameModeSplashScreen->Object().SetActive(false);
}

void MainScreenController::FinishModeChange() {
    _ready = true;
    // The board that comes back gets the free boxes of the time spent in the other mode.
    if (const auto boxes = GameMode->UnitBoxManager()) boxes->MakeUpTimeAway();
    TavrinGame::Trigger(EventGameModeTransition{.Finished = true});
}

}  // namespace game

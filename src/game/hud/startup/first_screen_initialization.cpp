/*
 * Runs the last loading step as a routine that reports its progress as it goes. It waits for the
 * global data and the current mode's save, applies the settings, counts the app opening, may wait
 * for a video and then changes to the main screen.
 */
#include "game/hud/startup/first_screen_initialization.h"

#include "engine/audio/sound.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/platform/application.h"
#include "framework/core/loader/loader_display.h"
#include "framework/view/screens/screen_manager.h"
#include "game/board/track/offline_earnings.h"
#include "game/hud/startup/player_settings.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/modes/game_mode.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/root/screen_ids.h"
#include "game/model/root/tavrin_game.h"
#include "services/adverts/ads.h"

namespace game {
namespace {

constexpr float MusicCrossFadeSeconds = 0.5f;
constexpr float VideoTimeoutSeconds = 5;

// Polled until true. The mode may not exist yet, so it is tested before its save data is reached.
bool AreSavesLoaded() {
    const Ref<GameMode> mode = GameMode::Current();
    return GlobalData::IsLoaded() && mode && mode->SaveData()->IsLoaded();
}

void ApplySettings() {
    ApplyPlayerSettings();
    Music::SetCrossFadeSeconds(MusicCrossFadeSeconds);
    Music::SetVolume(1);
}

}  // namespace

REGISTER_TYPE(FirstScreenInitialization);
REGISTER_TYPE(LoadingScreen);

Routine FirstScreenInitialization::LoadingRoutine() {
    _progress = 0.2f;
    co_await Until(AreSavesLoaded);

    // Read only after the wait above, since the settings and the open count come from the loaded
    // data.
    AppDataSO& appData = *GlobalData::AppData();
    ApplySettings();
    appData.SetAppOpenCount(appData.AppOpenCount() + 1);
    _progress = 0.5f;
    co_await WaitForVideo();

    TavrinGame::ScreenMgr()->ChangeScreen(ScreenIDs::MAIN_SCREEN);
    co_await NextFrame();
    _progress = 1;
}

// Offline earnings can be multiplied by a video, so one gets a little time to load before they are offered.
Routine FirstScreenInitialization::WaitForVideo() {
    const Ref<IAds> ads = AGame::Service<IAds>();
    // Without adverts, or with no offline earnings to offer, loading goes on without a wait.
    if (!ads || ads->IsRewardedVideoTurnedOff() || !OfflineEarnings::IsEligible()) co_return;

    float elapsed = 0;
    // Ends when a video is ready, when more than five seconds have passed, or when the time scale
    // drops to zero.
    while (elapsed <= VideoTimeoutSeconds && !ads->IsRewardedVideoReady() && Time::Scale() > 0) {
        // Moves the bar from 0.5 to 0.9: after 2.5 of the 5 seconds it stands at 0.7.
        _progress = Lerp(0.5f, 0.9f, elapsed / VideoTimeoutSeconds);
        co_await NextFrame();
        // Unscaled, so the limit does not stretch or shrink with the game's time scale.
        elapsed += Time::UnscaledDelta();
    }
}

void LoadingScreen::Describe(Fields& f) {
    f("LoaderDisplay", LoaderDisplay);
}

}  // namespace game

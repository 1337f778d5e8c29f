/*
 * Copies the saved switches to the audio and the frame rate; the global data must be loaded first.
 */
#include "game/hud/startup/player_settings.h"

#include "engine/audio/sound.h"
#include "engine/platform/application.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"

namespace game {

void ApplyPlayerSettings() {
    const AppDataSO& settings = *GlobalData::AppData();
    // The switches say enabled and the setters take muted, hence the negation.
    Sound::SetMuted(!settings.SoundsEnabled());
    Music::SetMuted(!settings.MusicEnabled());
    Application::Settings().FrameRate = settings.LowFPSModeEnabled() ? 30 : 60;
}

}  // namespace game

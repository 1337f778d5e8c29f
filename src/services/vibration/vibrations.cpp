#include "services/vibration/vibrations.h"

#include "engine/platform/vibrator.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"

namespace game {

bool Vibrations::VibrationsEnabled() {
    return GlobalData::IsLoaded() && GlobalData::AppData()->VibrationsEnabled();
}

void Vibrations::SetVibrationsEnabled(bool enabled) {
    if (GlobalData::IsLoaded()) GlobalData::AppData()->SetVibrationsEnabled(enabled);
}

void Vibrations::Vibrate(std::int64_t milliseconds) {
    if (VibrationsEnabled()) Vibrator::Vibrate(milliseconds);
}

void Vibrations::Vibrate(std::span<const std::int64_t> pattern, int repeat) {
    Vibrator::Vibrate(pattern, repeat);
}

}  // namespace game

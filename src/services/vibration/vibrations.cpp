#include "services/vibration/vibrations.h"

#include "engine/platform/vibrator.h"
#include "services/host.h"

namespace services {

bool Vibrations::VibrationsEnabled() {
    return IHost::Current().VibrationsEnabled();
}

void Vibrations::SetVibrationsEnabled(bool enabled) {
    IHost::Current().SetVibrationsEnabled(enabled);
}

void Vibrations::Vibrate(std::int64_t milliseconds) {
    if (VibrationsEnabled()) Vibrator::Vibrate(milliseconds);
}

void Vibrations::Vibrate(std::span<const std::int64_t> pattern, int repeat) {
    Vibrator::Vibrate(pattern, repeat);
}

}  // namespace services

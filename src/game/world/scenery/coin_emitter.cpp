/*
 * Turns an earning into particles, sounds and a floating amount. Particles and sounds run as
 * separate routines over the same duration, while the amount opens a new display or is added to
 * the newest one. The finish line sets off its animator first and then takes the same path.
 */
#include "game/world/scenery/coin_emitter.h"

#include "engine/anim/animator.h"
#include "engine/audio/sound.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "framework/view/helpers/ui_helpers.h"
#include "framework/view/screens/screen_manager.h"
#include "game/hud/displays/currency_add_display.h"
#include "game/model/root/screen_ids.h"
#include "game/model/root/tavrin_game.h"
#include "game/world/skins/current_skin.h"

namespace game {

REGISTER_TYPE(CoinEmitter);
REGISTER_TYPE(FinishLine);

namespace {

void PlayCoinSound() {
    const Ref<ScreenManager> screens = TavrinGame::ScreenMgr();
    // Only the sound depends on the screen; the particles and the amount do not.
    if (!screens || screens->CurrentScreenID() != ScreenIDs::MAIN_SCREEN) return;
    Sound::Play(CurrentSounds().CoinSplash, {.Pitch = Random::Shared().Range(0.9f, 1.5f)});
}

}  // namespace

void CoinEmitter::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f("ParticleSystem", _particleSystem)("ParticleEmitCount", _particleEmitCount);
    f("SoundEmitCount", _soundEmitCount)("ParticleEmitDuration", _particleEmitDuration);
    f("SumWithinSeconds", _sumWithinSeconds);
}

void CoinEmitter::Check() const {
    // PlayCoinSounds divides by this duration to get its progress.
    Require(_particleEmitDuration > 0, "ParticleEmitDuration must be above 0");
}

void CoinEmitter::DisplayEarnings(const CurrencyAmount& earnings) {
    if (!Object().IsActiveInHierarchy()) return;
    if (_particleSystem)
        StartRoutine(EmitParticlesOverTime(_particleSystem, _particleEmitCount, _particleEmitDuration));
    StartRoutine(PlayCoinSounds());
    if (IsVisible()) FloatAmount(earnings);
}

void CoinEmitter::FloatAmount(const CurrencyAmount& earnings) {
    // The window counts from the display's first amount and additions do not extend it. With 0.5
    // seconds, amounts at 0 and 0.3 share a display and one at 0.6 opens another. With 0 nothing
    // is summed, and another currency opens its own display.
    if (_newestDisplay && Time::Scaled() < _sumUntil && earnings.ID == _newestAmount.ID) {
        _newestAmount.Value += earnings.Value;
        _newestDisplay->SetCurrency(_newestAmount);
        return;
    }
    _newestDisplay = CurrencyAddDisplay::Spawn(earnings, Object(), Vec3());
    _newestAmount = earnings;
    _sumUntil = Time::Scaled() + _sumWithinSeconds;
}

Routine CoinEmitter::PlayCoinSounds() {
    int played = 0;
    for (float progress = 0; progress < 1; progress += Time::Delta() / _particleEmitDuration) {
        // Catches up after a long frame: with 3 sounds, progress going from 0.4 to 0.9 raises the
        // number due from 1 to 3, and two play at once.
        for (const int due = RoundToInt(progress * static_cast<float>(_soundEmitCount)); played < due; ++played) {
            PlayCoinSound();
        }
        co_await NextFrame();
    }
}

void FinishLine::Describe(Fields& f) {
    CoinEmitter::Describe(f);
    f("Animator", _animator);
}

void FinishLine::FinishReached(const Ref<EarningUnit>&, const CurrencyAmount& earnings) {
    if (_animator) _animator->SetTrigger("OnFinishReached");
    DisplayEarnings(earnings);
}

}  // namespace game

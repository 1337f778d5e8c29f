/*
 * Brings each gain of experience to the progress bar, as flying chunks when the gain has a
 * position and directly when it has none. A gain enters through the economy's signal and is cut
 * into portions by a timed routine. Each portion rides on a pooled chunk, whose tween sequence
 * credits the bar on arrival, so the bar lags behind the economy until the last chunk lands.
 * ResetState undoes the subscription, the routines, the tweens and the chunks.
 */
#include "game/hud/experience/xp_chunks_manager.h"

#include "engine/anim/tween_shortcuts.h"
#include "engine/core/fields.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "framework/view/helpers/tween_helpers.h"
#include "game/hud/experience/player_progress_display.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/world/pools/pools.h"
#include "game/world/skins/current_skin.h"

namespace game {
namespace {

constexpr float FadeInSeconds = 0.5f;
// Time for the chunk's particles to die out.
constexpr float LingerSeconds = 2.5f;

}  // namespace

REGISTER_TYPE(XPChunkController);
REGISTER_TYPE(XPChunksManager);

void XPChunkController::Describe(Fields& f) {
    f.Required("ChunkImage", ChunkImage)("ParticleEmitter", ParticleEmitter);
}

void XPChunksManager::Describe(Fields& f) {
    AGameModeBehaviour::Describe(f);
    f.Required("PlayerProgressDisplay", PlayerProgressDisplay).Required("TweenTargetPos", TweenTargetPos);
    f.Required("XPChunkTemplate", XPChunkTemplate)("DesiredChunkCount", DesiredChunkCount);
    f("TimeIntervalBetweenChunks", TimeIntervalBetweenChunks)("TweenDuration", TweenDuration);
    f("MaxParabolaAmplitude", MaxParabolaAmplitude);
    f("PunchRotationDuration", PunchRotationDuration)("PunchRotationAngle", PunchRotationAngle);
    f("PunchRotationVibrato", PunchRotationVibrato)("PunchRotationElasticity", PunchRotationElasticity);
    f("PunchPositionDuration", PunchPositionDuration)("PunchPositionStrength", PunchPositionStrength);
    f("PunchPositionVibrato", PunchPositionVibrato)("PunchPositionElasticity", PunchPositionElasticity);
    f("PunchPositionAngle", PunchPositionAngle);
}

void XPChunksManager::Check() const {
    Require(DesiredChunkCount > 0, "DesiredChunkCount must be above 0");
}

void XPChunksManager::Initialize() {
    GetGameMode()->Economy()->SignalOnPlayerXPChanged.Add(this, &XPChunksManager::OnPlayerXPChanged);
}

void XPChunksManager::ResetState() {
    if (GetGameMode()) GetGameMode()->Economy()->SignalOnPlayerXPChanged.RemoveAll(this);
    // Stopped before the chunks are cleared, or a stream under way would go on spawning new ones.
    StopAllRoutines();
    // What is still in the air belongs to the old mode, whose bar catches up when it is next initialised.
    KillTweens(*this);
    // The killed sequences can no longer return their chunks, so the pool takes them back here.
    Pools::XPChunkPool().DespawnAll();
}

void XPChunksManager::OnPlayerXPChanged(int, int gain, std::optional<Vec3> position) {
    if (position) {
        StartRoutine(SendChunks(gain, *position));
    } else {
        PlayerProgressDisplay->AddXP(gain);
    }
}

Routine XPChunksManager::SendChunks(int xp, Vec3 position) {
    // Rounding up keeps the count within the limit, and the cast keeps the division from
    // truncating: a gain of 5 for 10 chunks gives size 1, where integer division would give 0 and
    // the loop would never end.
    const int chunkSize = CeilToInt(static_cast<double>(xp) / DesiredChunkCount);
    while (xp > 0) {
        co_await Seconds(TimeIntervalBetweenChunks);
        // The last chunk also takes the remainder, so none carries less than a full portion: 25
        // for 10 chunks has size 3 and goes as seven chunks of 3 and one of 4.
        const int carried = xp < 2 * chunkSize ? xp : chunkSize;
        SpawnChunk(carried, position);
        Sound::Play(CurrentSounds().XPStarFly);
        xp -= carried;
    }
}

void XPChunksManager::SpawnChunk(int xp, Vec3 position) {
    const float bow = Random::Shared().Range(-MaxParabolaAmplitude, MaxParabolaAmplitude);
    const Ref<XPChunkController> chunk =
        Pools::XPChunkPool().Spawn(XPChunkTemplate, GetGameMode()->OverlayCanvas()->Object());
    chunk->GetTransform().SetPosition(position);
    chunk->ChunkImage->SetAlpha(0);
    if (chunk->ParticleEmitter) chunk->ParticleEmitter->Play();

    const Tween flight =
        TweenMoveParabola(chunk->GetTransform(), *TweenTargetPos, Vec3(0), {0, 0, 1}, bow, TweenDuration);
    // The cap keeps the fade from outlasting the flight. With the default flight of 0.5 s, the bar
    // is credited at 0.5 s and the chunk returns to the pool at 3 s.
    TweenSequence(*this)
        .Append(flight.SetEase(Ease::InCubic))
        .Join(TweenFade(*chunk->ChunkImage, 1, std::min(FadeInSeconds, TweenDuration)))
        .AppendCallback({this, [this, chunk, xp] { OnChunkArrived(*chunk, xp); }})
        .AppendInterval(LingerSeconds)
        .OnComplete({chunk, [chunk] { Pools::XPChunkPool().Despawn(chunk->Object()); }});
}

void XPChunksManager::OnChunkArrived(XPChunkController& chunk, int xp) {
    chunk.ChunkImage->SetAlpha(0);
    if (chunk.ParticleEmitter) chunk.ParticleEmitter->Stop();
    PlayerProgressDisplay->AddXP(xp);
    PunchBar();
}

void XPChunksManager::PunchBar() {
    Transform& bar = PlayerProgressDisplay->GetTransform();
    // Turning the up vector by a negative angle swings it clockwise: strength 2 at 290 degrees
    // gives about (-1.9, 0.7), a jolt to the upper left.
    const Vec3 jolt = FromEuler({0, 0, -PunchPositionAngle.RandomValue()}) * Vec3(0, PunchPositionStrength, 0);
    TweenPunchRotation(bar, PunchRotationAngle, PunchRotationDuration, PunchRotationVibrato, PunchRotationElasticity);
    TweenPunchPosition(bar, jolt, PunchPositionDuration, PunchPositionVibrato, PunchPositionElasticity);
}

}  // namespace game

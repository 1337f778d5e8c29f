#pragma once

#include <optional>

#include "framework/core/math/min_max_pair.h"
#include "game/model/modes/game_mode_behaviour.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace game {

class PlayerProgressDisplay;

// One piece of experience on its way to the bar.
class XPChunkController : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Image> ChunkImage;
    Ref<ParticleSystem> ParticleEmitter;
};

// Brings earned experience to the bar: from a merge as a stream of chunks, from anywhere else at once.
class XPChunksManager : public AGameModeBehaviour {
public:
    using AGameModeBehaviour::Initialize;

    void Describe(Fields& f) override;
    void Check() const override;

    Ref<game::PlayerProgressDisplay> PlayerProgressDisplay;
    Ref<Transform> TweenTargetPos;
    Ref<XPChunkController> XPChunkTemplate;
    // At most.
    int DesiredChunkCount = 10;
    float TimeIntervalBetweenChunks = 0.06f;
    float TweenDuration = 0.5f;
    // Lengths are in world units.
    float MaxParabolaAmplitude = 50;

    // How the bar wobbles and jolts when a chunk arrives.
    float PunchRotationDuration = 0.2f;
    Vec3 PunchRotationAngle{0, 0, 3};
    int PunchRotationVibrato = 10;
    float PunchRotationElasticity = 1;
    float PunchPositionDuration = 0.2f;
    float PunchPositionStrength = 2;
    int PunchPositionVibrato = 1;
    float PunchPositionElasticity = 1;
    // Clockwise from straight up.
    MinMaxPair PunchPositionAngle{290, 350};

private:
    void Initialize() override;
    void ResetState() override;

    void OnPlayerXPChanged(int newValue, int gain, std::optional<Vec3> position);
    Routine SendChunks(int xp, Vec3 position);
    void SpawnChunk(int xp, Vec3 position);
    void OnChunkArrived(XPChunkController& chunk, int xp);
    void PunchBar();
};

}  // namespace game

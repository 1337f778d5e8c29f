#pragma once

#include "engine/scene/pool.h"
#include "game/model/wallet/currency_amount.h"
#include "game/world/orbit/orbit_system.h"

namespace engine {
class Image;
}

namespace game {

// A swarm of currency icons that circle, and then dive into the counter one by one, each with its share of a gain.
class ParticleCurrencyFlyInController : public OrbitSystem, public IPoolable {
public:
    // Also at once, for a currency that no counter shows.
    static inline PerRunSignal<ParticleCurrencyFlyInController&> SignalFinished;

    void Describe(Fields& f) override;
    void Check() const override;

    using OrbitSystem::Initialize;
    void Initialize(const CurrencyAmount& gain);
    // Adds what has not landed yet to the displayed amount.
    void ApplyRemaining() { Deliver(_remainingAmount.Value); }
    game::CurrencyID CurrencyID() const { return _remainingAmount.ID; }

    void OnSpawned() override {}
    void OnDespawned() override;

    std::vector<Ref<Image>> CurrencyParticles;
    // Degrees of tilt, and radians a second.
    MinMaxPair SwayAmplitude{15, 50};
    MinMaxPair SwaySpeed{Pi / 18, Pi / 6};

private:
    struct Flight {
        int Sway = 0;
        float Progress = 0;
    };

    void UpdateBranches() override;
    void UpdateParticlePosition(std::size_t particle, Vec3 orbitPosition) override;

    void PrepareFlights();
    void Animate();
    void Land(std::size_t particle);
    void Deliver(double amount);

    float _firstDelay = 0.05f;
    float _delayBetweenParticles = 0.08f;
    float _particleFlightDuration = 0.3f;
    float _finalScale = 0.05f;

    std::vector<SinSim> _swayControllers;
    std::vector<Flight> _flights;
    CurrencyAmount _remainingAmount;
    double _amountPerParticle = 0;
    Ref<const Transform> _target;
    Vec3 _targetPos{0};
};

}  // namespace game

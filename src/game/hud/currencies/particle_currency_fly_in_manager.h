#pragma once

#include <deque>

#include "framework/core/root/singleton.h"
#include "game/model/wallet/currency_amount.h"
#include "game/prelude.h"

namespace engine {
class Pool;
}

namespace game {

class ParticleCurrencyFlyInController;

// Queues the gains of the currencies that fly in as particles, and launches them as swarms: one currency a second, and
// none while the window in focus holds them back.
class ParticleCurrencyFlyInManager : public Singleton<ParticleCurrencyFlyInManager> {
public:
    static constexpr float DelayBetweenFlyIns = 1;

    void Describe(Fields& f) override;

    // The origin is in the space of the top interface layer: canvas pixels from the middle of the screen.
    void EnqueueFlyIn(const CurrencyAmount& gain, Vec3 origin);

    Ref<ParticleCurrencyFlyInController> Template;
    Ref<Pool> TemplatePool;

private:
    struct CurrencyAmountWithOrigin {
        Vec3 Origin;
        CurrencyAmount Gain;
    };

    void Start() override;
    void OnCurrencyChanged(CurrencyID currency, double newValue, double difference, Vec3 origin);
    void OnFlyInFinished(ParticleCurrencyFlyInController& flyIn);

    Routine LaunchQueued();
    void LaunchBatch();
    void SpawnSwarm(const CurrencyAmountWithOrigin& entry);

    std::deque<CurrencyAmountWithOrigin> _queue;
    std::vector<Ref<ParticleCurrencyFlyInController>> _activeFlyIns;
    RoutineHandle _launcher;
};

}  // namespace game

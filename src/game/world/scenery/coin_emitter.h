#pragma once

#include "framework/view/views/view_behaviour.h"
#include "game/model/wallet/currency_amount.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game {

class CurrencyAddDisplay;
class EarningUnit;

// Shows money being earned where it stands: a spray of coins, their clinking, and the amount floating up.
class CoinEmitter : public AViewBehaviour {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    virtual void DisplayEarnings(const CurrencyAmount& earnings);

private:
    Routine PlayCoinSounds();
    void FloatAmount(const CurrencyAmount& earnings);

    Ref<ParticleSystem> _particleSystem;
    int _particleEmitCount = 20;
    int _soundEmitCount = 3;
    float _particleEmitDuration = 0.5f;
    // Earnings that follow an amount this closely are added to it, since another would cover it.
    float _sumWithinSeconds = 0;

    Ref<CurrencyAddDisplay> _newestDisplay;
    CurrencyAmount _newestAmount;
    double _sumUntil = 0;
};

// The coin emitter at the end of a lap.
class FinishLine : public CoinEmitter {
public:
    void Describe(Fields& f) override;

    // There is no unit when the earnings are a bonus.
    void FinishReached(const Ref<EarningUnit>& unit, const CurrencyAmount& earnings);

private:
    Ref<Animator> _animator;
};

}  // namespace game

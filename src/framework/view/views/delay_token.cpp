#include "framework/view/views/delay_token.h"

#include "engine/scene/engine.h"

namespace framework {
namespace {

// Tells how much real time the present frame has taken so far.
class FrameStopwatch : public System {
public:
    double Elapsed() const { return Time::Real() - _frameBegan; }

private:
    void Run(FramePhase phase) override {
        if (phase == FramePhase::Input) _frameBegan = Time::Real();
    }

    double _frameBegan = Time::Real();
};

}  // namespace

bool DelayToken::ShouldExecute() const {
    const double spent = Engine::Use<FrameStopwatch>().Elapsed();
    return RemainingForcedExecutions > 0 || spent < MaxFrameTime;
}

}  // namespace framework

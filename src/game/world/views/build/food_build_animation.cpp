/*
 * Queues the dish's layers and takes one from the front for each attachment, whether a swipe or
 * the clock asked for it. Each layer sets the time at which the next is due. When the queue is
 * empty a short routine plays the final sound, marks the dish finished and signals completion.
 */
#include "game/world/views/build/food_build_animation.h"

#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "game/model/root/tavrin_game.h"

namespace game {
namespace {

constexpr float StartDelay = 1.35f;
constexpr float AutoAttachDelay = 1.0f / 3;
constexpr float FinishDelay = 0.5f;

}  // namespace

REGISTER_TYPE(FoodBuildAnimation);

void FoodBuildAnimation::Describe(Fields& f) {
    AUnitBuildAnimation::Describe(f);
    f("FinalSound", _finalSound);
}

void FoodBuildAnimation::InitializeForUnit(const AUnitSkinDefinition&, AUnitView& view,
                                           const Ref<Animator>& buildAnimator) {
    _finishing.Stop();
    _nextFromRight = false;
    _finished = false;
    _buildAnimator = buildAnimator;
    _remaining.clear();
    for (const Ref<FoodLayer>& layer : dynamic_cast<AFoodView&>(view).ContentLayers()) {
        if (layer) _remaining.push_back(layer);
    }
    // With an InitialDelay of 0.21 the first layer is due 1.56 s after this call.
    NextAutoAttach = Time::Unscaled() + InitialDelay() + StartDelay;
}

void FoodBuildAnimation::DoBeforeFirstAttach() {
    _buildAnimator->SetTrigger("Start");
    // A dish without layers must finish too, or its window could never be closed.
    if (_remaining.empty()) BeginFinishing();
}

bool FoodBuildAnimation::Attach(bool fromRight) {
    if (_remaining.empty()) return false;
    const Ref<FoodLayer> layer = _remaining.front();
    _remaining.pop_front();

    const char* impact = layer->IsHeavyImpact ? "ImpactHeavy" : "Impact";
    layer->PlayAttachAnim(fromRight, {this, [this, impact] { _buildAnimator->SetTrigger(impact); }});
    // The next automatic layer comes from the side opposite to this one, even if a swipe chose
    // this side.
    _nextFromRight = !fromRight;
    NextAutoAttach = Time::Unscaled() + AutoAttachDelay + layer->AdditionalAttachDelay;
    if (_remaining.empty()) BeginFinishing();
    return true;
}

void FoodBuildAnimation::BeginFinishing() {
    // Keeps a second routine from starting while one is waiting or after it has finished, so
    // completion is signalled once for each dish.
    if (!_finished && !_finishing.IsRunning()) _finishing = TavrinGame::Instance()->StartRoutine(Finish());
}

Routine FoodBuildAnimation::Finish() {
    co_await Seconds(FinishDelay);
    Sound::Play(_finalSound);
    if (_buildAnimator) _buildAnimator->SetTrigger("Finish");
    // Set before the dispatch, so that a listener asking IsFinished is told true.
    _finished = true;
    SignalOnComplete.Dispatch();
}

}  // namespace game

#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/fields.h"
#include "game/model/root/angle_range.h"
#include "game/world/skins/unit_skin_definition.h"
#include "game/world/views/build/unit_build_animation.h"

namespace game {

// One step in the building of a vehicle.
struct AUnitBuildComponent {
    void Describe(Fields& f);
    bool TestInputAngle(float angle) const { return AngleRange.Contains(angle); }

    // The parameter of the view's animator that plays it.
    std::string AnimatorBool;
    // These two concern a swipe that brings the part on.
    bool Vibrate = true;
    game::AngleRange AngleRange;
    // Seconds after the step before.
    float AutoAttachDelay = 0.5f;
};

// Attaches a vehicle's parts one after another, by themselves or by swipes, while the body is spray-painted.
class AVehicleBuildAnimation : public AUnitBuildAnimation {
public:
    void InitializeForUnit(const AUnitSkinDefinition& skin, AUnitView& view,
                           const Ref<Animator>& buildAnimator) override;
    bool TryAttachComponentAtAngle(float angle) override;
    bool AttachNextComponent() override;
    void DoBeforeFirstAttach() override;
    void DoAfterPaintDelay() override;
    bool IsFinished() const override { return _remaining.empty(); }
    void ActivateSpeedup() override { _delayMultiplier = 0.33f; }

protected:
    using Steps = std::vector<AUnitBuildComponent>;

    // The steps for which the unit has a part. Throws for a unit of another kind.
    virtual Steps ComponentsFor(const AUnitSkinDefinition& skin) const = 0;

private:
    void AttachComponent(Steps::iterator component);
    void DispatchSignalOnComplete();

    Steps _remaining;
    Ref<Animator> _buildAnimator;
    float _delayMultiplier = 1;
    bool _completionDispatched = false;
};

// The steps of one kind of vehicle, in their order.
template <class TPartType>
class VehicleBuildAnimation : public AVehicleBuildAnimation {
public:
    void Describe(Fields& f) override {
        AVehicleBuildAnimation::Describe(f);
        f("Components", _components);
    }

    // A step asks for one part of the vehicle, or for Any or Undefined; a sum of parts is no part.
    void Check() const override {
        for (const BuildComponent& component : _components) {
            const auto wanted = static_cast<std::int64_t>(component.RequiredComponent);
            const bool named =
                std::ranges::any_of(Enumerators<TPartType>, [&](const Enumerator& e) { return e.Number == wanted; });
            Require(named, "a build component's RequiredComponent names one part, or Any or Undefined");
        }
    }

protected:
    Steps ComponentsFor(const AUnitSkinDefinition& skin) const override {
        const auto& vehicle = dynamic_cast<const AVehicleSkinDefinition<TPartType>&>(skin);
        Steps steps;
        for (const BuildComponent& component : _components) {
            if (vehicle.HasPart(component.RequiredComponent)) steps.push_back(component);
        }
        return steps;
    }

private:
    struct BuildComponent : AUnitBuildComponent {
        void Describe(Fields& f) {
            AUnitBuildComponent::Describe(f);
            f("RequiredComponent", RequiredComponent);
        }

        TPartType RequiredComponent = TPartType::Undefined;
    };

    std::vector<BuildComponent> _components;
};

}  // namespace game

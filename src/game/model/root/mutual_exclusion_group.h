#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class IMutuallyExclusiveInstance {
public:
    virtual ~IMutuallyExclusiveInstance() = default;

    virtual bool IsActiveMutex() const = 0;
    virtual void SetActiveMutex(bool active) = 0;
    virtual int GetPriorityForMutex() const = 0;
};

// Of all that are registered, shows only the one with the lowest priority number.
class MutualExclusionGroup : public Tracked {
public:
    void RegisterView(IMutuallyExclusiveInstance& instance);
    // Hides it, and shows the next.
    void UnregisterView(IMutuallyExclusiveInstance& instance);

private:
    void Reevaluate();

    std::vector<Ref<IMutuallyExclusiveInstance>> _registeredInstances;
};

// A hint badge that shows only while no more important one wants to.
class MutuallyExclusiveSceneObject : public Component, public IMutuallyExclusiveInstance {
public:
    // Lower numbers win.
    int PriorityForMutex = 0;

    void Describe(Fields& f) override;

    // Asks the root's hint group to show this object, or withdraws it.
    void TrySetActive(bool active);

    bool IsActiveMutex() const override;
    void SetActiveMutex(bool active) override;
    int GetPriorityForMutex() const override { return PriorityForMutex; }

private:
    void OnDestroy() override { TrySetActive(false); }

    bool _isMutexRegistered = false;
};

}  // namespace game

#pragma once

#include "engine/core/fields.h"
#include "framework/core/root/game.h"

namespace framework {

// Base of a component that is the game's service of type T from its waking to its destruction.
template <class T>
class AService : public Component {
protected:
    void Awake() override { AGame::RegisterService(typeid(T), this); }
    void OnDestroy() override { AGame::UnregisterService(typeid(T), this); }
};

// The same for a component whose content decides whether it registers.
template <class T>
class AServiceManager : public AService<T> {
public:
    void Describe(Fields& f) override {
        f("RegInGlobalManager", RegInGlobalManager)("MoveUnderGlobalManager", MoveUnderGlobalManager);
    }

    bool RegInGlobalManager = false;
    bool MoveUnderGlobalManager = true;

protected:
    void Awake() override {
        if (!RegInGlobalManager) return;
        const Ref<AGame> root = AGame::Instance();
        if (MoveUnderGlobalManager && root && !root->Object().IsWithin(this->Object())) {
            this->Object().SetParent(root->Object());
        }
        AService<T>::Awake();
    }
};

}  // namespace framework

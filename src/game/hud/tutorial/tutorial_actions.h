#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/described.h"
#include "game/prelude.h"

// What a tutorial step may wait for, and what it may do as it ends.
namespace game {

class ATutorialSignalListener : public Described {
public:
    virtual void RegisterCallback(const Action& callback) = 0;
};

// Allows the time that a unit takes to reach the finish.
class WaitForFinishReached : public ATutorialSignalListener {
public:
    float WaitDurationSec = 2;

    void Describe(Fields& f) override;
    void RegisterCallback(const Action& callback) override;
};

// Waits until the last window has closed, and none has followed it within a frame. Some window must close first.
class WaitForAllWindowsToClose : public ATutorialSignalListener {
public:
    void RegisterCallback(const Action& callback) override;

private:
    void OnWindowEvent();
    void CallBackIfStillClosed();

    std::vector<Action> _callbacks;
};

class AScriptableAction : public Described {
public:
    virtual void Execute() const = 0;
};

class TriggerEventNewUnitDiscovered : public AScriptableAction {
public:
    int Level = 1;

    void Describe(Fields& f) override;
    void Execute() const override;
};

// Drops a free box into the first empty cell.
class DropFreeBox : public AScriptableAction {
public:
    int UnitLevel = 1;

    void Describe(Fields& f) override;
    void Execute() const override;
};

}  // namespace game

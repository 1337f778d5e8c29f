#pragma once

#include "fx/prelude.h"

namespace fx {

// Runs the whole toolkit from one per-frame call, in three phases. Within a phase, handlers run in the order added; a
// change to the phase that is running counts from the next frame.
class FastUpdate {
public:
    static void AddOnBeforeUpdate(const Action& handler) { Add(_before, handler); }
    static void AddOnUpdate(const Action& handler) { Add(_update, handler); }
    static void AddOnAfterUpdate(const Action& handler) { Add(_after, handler); }
    static void RemoveOnBeforeUpdate(const Action& handler) { _before.Remove(handler); }
    static void RemoveOnUpdate(const Action& handler) { _update.Remove(handler); }
    static void RemoveOnAfterUpdate(const Action& handler) { _after.Remove(handler); }

    // Makes the hidden object that receives the engine's call.
    static void Inicilize();
    static void UpdateFromComponent();

private:
    static void Add(Signal<>& phase, const Action& handler);

    static inline PerRunRef<SceneObject> _hiddenObject;
    static inline PerRunSignal<> _before;
    static inline PerRunSignal<> _update;
    static inline PerRunSignal<> _after;
};

enum class UpdateExecutionOrder { OnBeforeUpdate, OnUpdate, OnAfterUpdate };

// Base of the components that FastUpdate drives while they are enabled.
class UpdateInEditorCore : public Component {
protected:
    virtual bool RegisterOnBeforeUpdate() const { return false; }
    virtual bool RegisterOnUpdate() const { return true; }
    virtual bool RegisterOnAfterUpdate() const { return false; }
    // The phase in which OnUpdate runs.
    virtual UpdateExecutionOrder OnUpdateExecutionOrder() const { return UpdateExecutionOrder::OnUpdate; }

    virtual void OnBeforeUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnAfterUpdate() {}

    // An override must call these.
    void OnEnable() override;
    void OnDestroy() override { Unregister(); }
    void OnDisable() override { Unregister(); }

    virtual float GetTime() const { return static_cast<float>(Time::Scaled()); }
    virtual float GetDeltaTime() const { return Time::Delta(); }

private:
    void Unregister();
};

}  // namespace fx

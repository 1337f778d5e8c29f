#pragma once

#include "engine/core/signal.h"
#include "framework/prelude.h"

// A service implements any of these to have the game root call it.
namespace framework {

class IUpdateHandler {
public:
    virtual ~IUpdateHandler() = default;

    virtual void OnUpdate() = 0;
};

class IApplicationPauseHandler {
public:
    virtual ~IApplicationPauseHandler() = default;

    virtual void OnPause(bool paused) = 0;
};

// Called at the end of every frame for as long as it is enabled.
class IOnEndOfFrameHandler {
public:
    virtual ~IOnEndOfFrameHandler() = default;

    virtual bool EndOfFrameCallbackEnabled() const = 0;
    virtual void OnEndOfFrame() = 0;

    // The handler dispatches this, with itself and the new value, whenever EndOfFrameCallbackEnabled changes.
    Signal<IOnEndOfFrameHandler&, bool> OnEndOfFrameCallbackChange;
};

}  // namespace framework

#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/scene/operation.h"

namespace engine {

// How much of the queued scene work the engine does in a frame: a higher priority loads a scene in fewer frames, a
// lower one leaves more of each frame to the game.
BOOST_DEFINE_ENUM_CLASS(LoadPriority, Low, BelowNormal, Normal, High)

// The queue behind Scenes::Load and Scenes::Unload. Work runs in the order asked for, at the start of each frame, a
// root object at a time, until the frame's budget of objects is spent; a scene joins the world only once all of it
// is built and its fields read. Main thread only.
class SceneLoads {
public:
    static LoadPriority Priority();
    // Takes effect from the next frame, for all that is queued.
    static void SetPriority(LoadPriority priority);
    // Objects built or unloaded in one frame; a frame always takes at least one step, however large. High has no limit.
    static int BudgetOf(LoadPriority priority);
    static bool IsIdle();

private:
    friend class Engine;
    friend class Scenes;

    static Operation Load(std::string name);
    static Operation Unload(std::string name);
    static void RunFrame();
};

}  // namespace engine

#pragma once

#include "engine/core/callback.h"
#include "framework/prelude.h"

namespace framework {

class ADataStorage;

// The load queue: loads storages in the background one after the other, and writes the defaults of those whose file
// is missing. Owners poll NumProcessesRunning once a frame and read their records when it is zero.
class LoadingUtility {
public:
    // A storage that is busy when its turn comes, or gone, is passed over without its callback.
    static void Load(ADataStorage& storage, Action callbackOnFinished = {});

    // The loads that are running or waiting for their turn. Safe to read from any thread.
    static int NumProcessesRunning();

private:
    friend class ADataStorage;
    class Queue;

    static void OnStorageDestroyed();
};

}  // namespace framework

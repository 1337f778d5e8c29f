#pragma once

#include "drive/session.h"

namespace drive {

struct LateSaveOptions {
    int BestUnit = 24;
    int PlayerLevel = 30;
};

// Fills the session's empty save directory with the progress of some weeks: a full board and track, a few pairs to
// merge, every upgrade, plenty of each currency, prestige within reach and a live event under way. A session started
// on it afterwards goes on from the same moment. It runs the game to do so: no other session may exist meanwhile.
void MakeLateSave(SessionOptions session, const LateSaveOptions& options = {});

}  // namespace drive

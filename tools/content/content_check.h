#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/pack.h"

namespace content {

// Loads every document of `pack` as the game would, waking nothing, and runs the checks of all that it holds.
// Answers a "file:line: reason" for each problem. It runs an engine of its own, so none may be running.
std::vector<std::string> CheckContent(std::shared_ptr<const engine::Pack> pack,
                                      std::vector<std::shared_ptr<const engine::Pack>> under);

}  // namespace content

#pragma once

#include "framework/prelude.h"
#include "services/prelude.h"

namespace game {
using namespace framework;
using namespace services;
}  // namespace game

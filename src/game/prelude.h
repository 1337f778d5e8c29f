#pragma once

#include "framework/prelude.h"

namespace game {
using namespace framework;
}  // namespace game

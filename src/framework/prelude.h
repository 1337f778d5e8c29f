#pragma once

#include "engine/prelude.h"

namespace framework {
using namespace engine;
}  // namespace framework

#pragma once

#include "engine/prelude.h"

namespace fx {
using namespace engine;
}  // namespace fx

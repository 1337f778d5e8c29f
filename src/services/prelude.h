#pragma once

#include "framework/prelude.h"

namespace services {
using namespace framework;
}  // namespace services

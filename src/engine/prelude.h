#pragma once

// What nearly every component needs.

#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/per_run.h"
#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"

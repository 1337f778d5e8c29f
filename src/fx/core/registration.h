#pragma once

#include "engine/core/fields.h"

// Content names the toolkit's types "fx.Name", as the framework has some of the same names.
#define REGISTER_FX_TYPE(Type) REGISTER_TYPE_AS(Type, "fx." #Type)

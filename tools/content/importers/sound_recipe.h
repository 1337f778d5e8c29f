#pragma once

#include "content/content_build.h"
#include "content/importers/waveform.h"

namespace content {

// Mixes the layers of a .sox recipe: each line is a chain of sox effects that begins with `synth`.
Waveform RenderRecipe(const SourceFile& file);

}  // namespace content

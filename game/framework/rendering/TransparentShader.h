// The description every see-through shader of the game starts from: drawn in
// the transparent queue (3000) without depth writes, tinted by "_Color"
// (white) over "_MainTex" (white), tagged transparent. Callers add their own
// properties and fragment.
#pragma once

#include <string_view>

#include "engine/render/Shader.h"

namespace Tamsel::Racing {

Engine::Shader::Description TransparentShaderDescription(std::string_view name);

}  // namespace Tamsel::Racing

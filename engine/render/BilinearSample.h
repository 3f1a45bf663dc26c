// One bilinear sample over a texture's pixel array, for code that reads a
// texture's pixels once and samples them many times (Texture2D's own
// GetPixelBilinear samples through it).
#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture.h"

namespace Engine {

/// The sample at normalised coordinates (texel centres at (i + 0.5) / size)
/// of a pixel array of the size (rows from the bottom), with the wrap modes given.
Color SampleBilinear(std::span<const Color32> pixels, int width, int height, float u, float v, TextureWrapMode wrapU,
                     TextureWrapMode wrapV);

}  // namespace Engine

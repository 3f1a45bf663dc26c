// Resamples an image to a set size with a Catmull-Rom cubic kernel, taken
// as four bilinear lookups of the source, and blends the result half and
// half with the nearest source pixel, which keeps small icons crisp. The
// result is a new 32-bit texture without mipmaps; the source's aspect ratio
// is not kept.
#pragma once

#include <array>
#include <memory>

#include "engine/math/Vector2.h"
#include "framework/crosspromo/hub/ITexture2DProcessor.h"

namespace Tamsel::CrossPromo {

class BicubicTexture2DProcessor : public ITexture2DProcessor {
public:
    /// Target width and height in pixels (fractions are dropped). Sizes
    /// below one pixel are taken as one, with a logged error.
    Engine::Vector2 Size;

    std::shared_ptr<Engine::Texture2D> Process(const std::shared_ptr<const Engine::Texture2D>& texture) override;

    /// `texture` resampled to `size`; a null texture throws ArgumentNullException.
    static std::shared_ptr<Engine::Texture2D> SampleBicubic(const std::shared_ptr<const Engine::Texture2D>& texture,
                                                            Engine::Vector2 size);

    /// The Catmull-Rom weights of the four taps around a sample that lies
    /// `fraction` of the way from the second tap to the third.
    static std::array<float, 4> CatmullRomWeights(float fraction);
};

}  // namespace Tamsel::CrossPromo

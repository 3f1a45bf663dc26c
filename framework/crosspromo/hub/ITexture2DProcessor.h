// The contract of a step that turns a downloaded image into the texture the
// game shows (resampled, cropped, tinted...).
#pragma once

#include <memory>

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Tamsel::CrossPromo {

class ITexture2DProcessor {
public:
    virtual ~ITexture2DProcessor() = default;

    /// A new texture made from `texture`, owned by the caller; the source is
    /// left as it was. A null texture throws ArgumentNullException.
    virtual std::shared_ptr<Engine::Texture2D> Process(const std::shared_ptr<const Engine::Texture2D>& texture) = 0;
};

}  // namespace Tamsel::CrossPromo

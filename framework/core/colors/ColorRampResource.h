// A colour ramp as a data asset: a gradient rasterised into a texture of a
// set size (256 x 1 by default), for shaders that look colours up by a
// coordinate. The texture is made on first use, kept, and drawn again from
// the gradient on every read.
#pragma once

#include <memory>
#include <optional>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Gradient.h"

namespace Engine {
class Texture2D;
}

namespace Tamsel::Colors {

class ColorRampResource : public Engine::DataAsset {
public:
    ColorRampResource();
    ~ColorRampResource() override;

    /// The gradient drawn; none means no texture.
    const std::optional<Engine::Gradient>& Gradient() const { return _gradient; }
    void SetGradient(std::optional<Engine::Gradient> gradient) { _gradient = std::move(gradient); }
    int Width() const { return _textureWidth; }
    void SetWidth(int width) { _textureWidth = width; }
    int Height() const { return _textureHeight; }
    void SetHeight(int height) { _textureHeight = height; }

    /// The ramp texture, drawn again now; none without a gradient (or with
    /// a size below one pixel, which is logged).
    std::shared_ptr<Engine::Texture2D> Texture() { return GetTexture(); }
    std::shared_ptr<Engine::Texture2D> GetTexture();

    static void DescribeFields(Engine::FieldTable<ColorRampResource>& f);

private:
    void Draw(Engine::Texture2D& texture) const;

    std::optional<Engine::Gradient> _gradient;
    int _textureWidth = 256;
    int _textureHeight = 1;
    std::shared_ptr<Engine::Texture2D> _texture;  // the cached texture, not saved
};

}  // namespace Tamsel::Colors

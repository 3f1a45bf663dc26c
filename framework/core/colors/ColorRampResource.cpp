/*
 * Samples a gradient into one row of pixels and repeats that row over the height of a texture.
 * GetTexture checks the settings, reuses or replaces the cached texture, and has Draw fill it on
 * each successful call, so a changed gradient shows up at the next read.
 */
#include "framework/core/colors/ColorRampResource.h"

#include <cmath>
#include <vector>
#include "engine/content/FieldTable.h"

#include "engine/Debug.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"

namespace Tamsel::Colors {

ColorRampResource::ColorRampResource() = default;
ColorRampResource::~ColorRampResource() = default;

void ColorRampResource::DescribeFields(Engine::FieldTable<ColorRampResource>& f) {
    // These three fields are all that GetTexture needs to build the texture again, so the cached
    // one is left out.
    f.Field("_gradient", &ColorRampResource::_gradient);
    f.Field("_textureWidth", &ColorRampResource::_textureWidth);
    f.Field("_textureHeight", &ColorRampResource::_textureHeight);
}

std::shared_ptr<Engine::Texture2D> ColorRampResource::GetTexture() {
    if (!_gradient) return nullptr;
    if (_textureWidth < 1 || _textureHeight < 1) {
        Engine::Debug::LogError(Tamsel::Format("ColorRampResource '{0}': a ramp of {1} x {2} pixels cannot be drawn.",
                                               name(), _textureWidth, _textureHeight));
        return nullptr;
    }
    // While the size stays the same, earlier callers hold the same object and see the new pixels;
    // after a size change they keep the old texture.
    if (!_texture || _texture->width() != _textureWidth || _texture->height() != _textureHeight)
        _texture = std::make_shared<Engine::Texture2D>(_textureWidth, _textureHeight);
    Draw(*_texture);
    return _texture;
}

void ColorRampResource::Draw(Engine::Texture2D& texture) const {
    const int width = _textureWidth;
    std::vector<Engine::Color> row(static_cast<std::size_t>(width), Engine::Color::clear);
    const float step = 1.0f / static_cast<float>(width);
    for (float t = 0.0f; t < 1.0f; t += step) {
        // Summing `step` gathers float error, so the index is rounded, not truncated, and clamped
        // in case an extra step lands just below 1. With width 4, t runs 0, 0.25, 0.5, 0.75 and
        // fills pixels 0 to 3; the last pixel holds the colour at 0.75, not at 1.
        int index = static_cast<int>(Engine::Mathf::Round(t * static_cast<float>(width)));
        index = Engine::Mathf::Clamp(index, 0, width - 1);
        row[static_cast<std::size_t>(index)] = _gradient->Evaluate(t);
    }
    std::vector<Engine::Color> pixels;
    pixels.reserve(row.size() * static_cast<std::size_t>(_textureHeight));
    for (int y = 0; y < _textureHeight; ++y) pixels.insert(pixels.end(), row.begin(), row.end());
    texture.SetPixels(pixels);
    texture.Apply();
}

}  // namespace Tamsel::Colors

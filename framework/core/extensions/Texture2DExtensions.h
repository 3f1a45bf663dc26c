// Operations on 2D textures: the distinct colours of a mip level, a sprite
// over the whole texture, and writing the texture to a file through an
// encoder (PNG, for example). A null texture throws
// ArgumentNullException("self").
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace Engine {
class Sprite;
class Texture2D;
}  // namespace Engine

namespace Tamsel::Extensions {

class Texture2DExtensions {
public:
    Texture2DExtensions() = delete;

    /// Turns a texture into the bytes of a file; none writes nothing.
    using Encoder = std::function<std::optional<std::vector<std::uint8_t>>(const Engine::Texture2D&)>;

    /// The distinct colours of the level's pixels, in first-seen order. A
    /// level outside [0, mip count) throws ArgumentOutOfRangeException("mipLevel").
    static std::vector<Engine::Color> GetPalette(const Engine::Texture2D* self, int mipLevel);
    /// The same in 8-bit colours; a texture that is not readable throws
    /// ArgumentException("self") first.
    static std::vector<Engine::Color32> GetPalette32(const Engine::Texture2D* self, int mipLevel);
    /// A sprite over the whole texture, pivot at the centre, named like it.
    static std::shared_ptr<Engine::Sprite> ToSprite(const std::shared_ptr<Engine::Texture2D>& self);
    /// Writes the encoder's bytes to `path`, whole or not at all; nothing
    /// when the encoder gives none. An empty path throws
    /// ArgumentNullException("path"), a missing encoder ("encoder"). True
    /// when the file was written; false when the encoder gave nothing or the
    /// file cannot be written (logged).
    static bool WriteFile(const Engine::Texture2D* self, const std::filesystem::path& path, const Encoder& encoder);
};

}  // namespace Tamsel::Extensions

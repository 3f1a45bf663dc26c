/*
 * Collects the distinct colours of a texture, wraps a texture in a sprite and saves one through a
 * caller-supplied encoder. Each method checks its arguments before it touches the texture, with
 * the null check first because the later ones dereference it. Both palette methods recognise
 * repeated colours by a packed 32-bit key.
 */
#include "framework/core/extensions/Texture2DExtensions.h"

#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "framework/core/extensions/ObjectArguments.h"

namespace Tamsel::Extensions {

namespace {

// Gives each channel its own byte, so two colours share a key only when all four channels match:
// (255, 128, 0, 255) becomes 0xFF8000FF. Widening before the shift keeps a red of 128 or more out
// of the sign bit of an int.
std::uint32_t Key(Engine::Color32 c) {
    return (static_cast<std::uint32_t>(c.r) << 24) | (static_cast<std::uint32_t>(c.g) << 16) |
           (static_cast<std::uint32_t>(c.b) << 8) | static_cast<std::uint32_t>(c.a);
}

void CheckLevel(const Engine::Texture2D* self, int mipLevel) {
    if (mipLevel < 0 || mipLevel >= self->mipmapCount()) throw ArgumentOutOfRangeException("mipLevel");
}

}  // namespace

std::vector<Engine::Color> Texture2DExtensions::GetPalette(const Engine::Texture2D* self, int mipLevel) {
    RequireObject(self, "self");
    CheckLevel(self, mipLevel);
    std::vector<Engine::Color> out;
    // The set has no useful order of its own; it only tells whether a colour is new, and the
    // vector keeps the first-seen order.
    std::unordered_set<std::uint32_t> seen;
    // The pixels are kept in 8 bits, so equal 8-bit colours are equal colours.
    for (Engine::Color32 c : self->GetPixels32(mipLevel))
        if (seen.insert(Key(c)).second) out.push_back(static_cast<Engine::Color>(c));
    return out;
}

std::vector<Engine::Color32> Texture2DExtensions::GetPalette32(const Engine::Texture2D* self, int mipLevel) {
    RequireObject(self, "self");
    // Tested before the level, so an unreadable texture with a bad level is reported as "self".
    if (!self->isReadable()) throw ArgumentException("self");
    CheckLevel(self, mipLevel);
    std::vector<Engine::Color32> out;
    std::unordered_set<std::uint32_t> seen;
    for (Engine::Color32 c : self->GetPixels32(mipLevel))
        if (seen.insert(Key(c)).second) out.push_back(c);
    return out;
}

std::shared_ptr<Engine::Sprite> Texture2DExtensions::ToSprite(const std::shared_ptr<Engine::Texture2D>& self) {
    RequireObject(self.get(), "self");
    auto sprite = Engine::Sprite::Create(
        self, Engine::Rect(0.0f, 0.0f, static_cast<float>(self->width()), static_cast<float>(self->height())),
        Engine::Vector2(0.5f, 0.5f));
    // Create may return null, which is passed on to the caller without a name being set.
    if (sprite) sprite->setName(self->name());
    return sprite;
}

bool Texture2DExtensions::WriteFile(const Engine::Texture2D* self, const std::filesystem::path& path,
                                    const Encoder& encoder) {
    RequireObject(self, "self");
    if (path.empty()) throw ArgumentNullException("path");
    if (!encoder) throw ArgumentNullException("encoder");
    // The encoder runs before the file is touched, so an encoder that gives nothing leaves an
    // existing file as it was. An empty but present byte vector still goes on to the write.
    const std::optional<std::vector<std::uint8_t>> bytes = encoder(*self);
    if (!bytes) return false;
    std::string error;
    // A view over the encoder's bytes, not a copy; bytes has to stay alive until the write
    // returns.
    const std::string_view data(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (!Engine::FileUtil::WriteAllAtomic(path, data, &error)) {
        Engine::Debug::LogError("Texture2DExtensions.WriteFile: cannot write '" + path.string() + "': " + error);
        return false;
    }
    return true;
}

}  // namespace Tamsel::Extensions

/*
 * Keeps a registry of live textures and maps coordinates to texels. Both constructors append to
 * the list and the destructor takes the entry out, so it stays in creation order.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<Texture*>& Live() {
    // Never destroyed: objects that other statics hold (caches, scenes) unregister
    // from it as the process exits.
    static std::vector<Texture*>& s_Live = *new std::vector<Texture*>();
    return s_Live;
}
}  // namespace

int Texture::WrapIndex(int i, int size, TextureWrapMode mode) {
    switch (mode) {
        case TextureWrapMode::Clamp:
            return std::clamp(i, 0, size - 1);
        case TextureWrapMode::Mirror: {
            // A tile and its mirror image make one period: with size 4, i = 5 gives 2, while i =
            // -1 becomes 7 and then 0.
            const int period = size * 2;
            int m = i % period;
            if (m < 0) m += period;
            return m < size ? m : period - 1 - m;
        }
        case TextureWrapMode::MirrorOnce:
            // With size 4, -1 reads texel 0, and -5 becomes 4, held at 3.
            return std::clamp(i < 0 ? -i - 1 : i, 0, size - 1);
        case TextureWrapMode::Repeat:
        default: {
            // C++ remainders keep the sign of i: -1 stays -1 and becomes 3 with size 4.
            const int m = i % size;
            return m < 0 ? m + size : m;
        }
    }
}

Texture::Texture() { Live().push_back(this); }
Texture::Texture(std::string name) : Object(std::move(name)) { Live().push_back(this); }

Texture::~Texture() {
    auto& live = Live();
    auto it = std::find(live.begin(), live.end(), this);
    if (it != live.end()) live.erase(it);
}

Vector2 Texture::texelSize() const {
    const int w = width();
    const int h = height();
    return {w > 0 ? 1.0f / static_cast<float>(w) : 0.0f, h > 0 ? 1.0f / static_cast<float>(h) : 0.0f};
}

std::vector<Texture*> Texture::FindAll() { return Live(); }

}  // namespace Engine

/*
 * Builds a sprite over the full pixel size of a texture and hands it to the image; a null texture
 * leaves the current sprite showing.
 */
#include "framework/meta/ui/graphics/TUIImage.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Tamsel::UI {

void TUIImage::SetTexture(const std::shared_ptr<Engine::Texture2D>& texture) {
    if (!texture) return;
    const Engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    setSprite(Engine::Sprite::Create(texture, whole, Engine::Vector2(0.5f, 0.5f), 1.0f));
}

}  // namespace Tamsel::UI

/*
 * Validates a texture rectangle and turns it into a sprite measured in world units. Create does
 * all the checking and converts the pivot from a fraction to pixels; the constructor takes pixels
 * and checks nothing, so direct callers must pass a positive pixels-per-unit, by which bounds
 * divides.
 */
#include "engine/render/Sprite.h"

#include "engine/Debug.h"
#include "engine/render/Texture2D.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture || texture->IsDestroyed()) {
        Debug::LogError("Sprite.Create: the texture is null.");
        return nullptr;
    }
    // Touching the far edge is allowed: on a texture 64 wide, x 32 with width 32 passes and width
    // 33 fails.
    const bool inside = rect.x >= 0.0f && rect.y >= 0.0f && rect.width > 0.0f && rect.height > 0.0f &&
                        rect.xMax() <= static_cast<float>(texture->width()) &&
                        rect.yMax() <= static_cast<float>(texture->height());
    if (!inside) {
        Debug::LogErrorFormat("Could not create sprite ({0}, {1}, {2}, {3}) from a {4}x{5} texture.", rect.x, rect.y,
                              rect.width, rect.height, texture->width(), texture->height());
        return nullptr;
    }
    // Written as a negated comparison so that NaN is refused too.
    if (!(pixelsPerUnit > 0.0f)) {
        Debug::LogError("Sprite.Create: pixels per unit must be greater than zero.");
        return nullptr;
    }
    return std::make_shared<Sprite>(std::move(texture), rect, Vector2(pivot.x * rect.width, pivot.y * rect.height),
                                    pixelsPerUnit);
}

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivotPixels, float pixelsPerUnit)
    : m_Texture(std::move(texture)), m_Rect(rect), m_Pivot(pivotPixels), m_PixelsPerUnit(pixelsPerUnit) {}

Bounds Sprite::bounds() const {
    const Vector2 size(m_Rect.width / m_PixelsPerUnit, m_Rect.height / m_PixelsPerUnit);
    const Vector2 offset(m_Pivot.x / m_PixelsPerUnit, m_Pivot.y / m_PixelsPerUnit);
    // A 200 x 100 sprite at 100 pixels per unit with pivot (100, 0) is 2 x 1 units, centred at (0,
    // 0.5).
    return Bounds(Vector3(size.x / 2.0f - offset.x, size.y / 2.0f - offset.y, 0.0f), Vector3(size.x, size.y, 0.0f));
}

}  // namespace Engine

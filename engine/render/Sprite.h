// A sprite: a rectangle of a 2D texture with a pivot, the unit the 2D and UI
// drawing code works in (images, icons, headers). It refers to its texture
// and copies no pixels. Its pivot is in pixels from the rectangle's bottom-
// left corner; `pixelsPerUnit` sets how large it is in world units.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace Engine {

class Texture2D;

class Sprite final : public Object {
public:
    /// A sprite over `rect` (pixels of the texture) with `pivot` normalised
    /// to the rectangle (0.5, 0.5 is its centre). Null (logged) without a
    /// texture, for a rectangle outside it or of no area, or for a
    /// non-positive pixels-per-unit.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f);

    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivotPixels, float pixelsPerUnit);

    const std::shared_ptr<Texture2D>& texture() const { return m_Texture; }
    /// The rectangle of the texture, in pixels.
    Rect rect() const { return m_Rect; }
    Rect textureRect() const { return m_Rect; }
    /// The pivot, in pixels from the rectangle's bottom-left corner.
    Vector2 pivot() const { return m_Pivot; }
    float pixelsPerUnit() const { return m_PixelsPerUnit; }
    /// The box it covers in its own space (world units, pivot at the origin).
    Bounds bounds() const;
    /// The edges that nine-slice drawing keeps unstretched, in pixels: left,
    /// bottom, right, top (zero unless set).
    Vector4 border() const { return m_Border; }
    void setBorder(Vector4 border) { m_Border = border; }

private:
    std::shared_ptr<Texture2D> m_Texture;
    Rect m_Rect;
    Vector2 m_Pivot;
    float m_PixelsPerUnit;
    Vector4 m_Border{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Engine

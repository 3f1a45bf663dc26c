// Draws a sprite as a quad in the object's plane: the sprite's rectangle of
// its texture, tinted by `color`, optionally mirrored, at the sprite's size
// in world units with its pivot at the object's origin. The texture reaches
// the material's "_MainTex" through this renderer's property block; a new
// renderer draws with the shared "Sprites/Default" material.
#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Sprite;

class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer();
    ~SpriteRenderer() override;

    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    /// Sets the sprite and hands its texture to the material ("_MainTex").
    void setSprite(std::shared_ptr<Sprite> sprite);
    Color color() const { return m_Color; }
    void setColor(Color color);
    /// Mirrors the picture about the pivot's vertical (x) or horizontal (y) line.
    bool flipX() const { return m_FlipX; }
    void setFlipX(bool flip);
    bool flipY() const { return m_FlipY; }
    void setFlipY(bool flip);

    /// The quad of the sprite (null without one), made again after a change.
    std::shared_ptr<Mesh> DrawMesh() const override;
    bool TwoSided() const override { return true; }
    Bounds localBounds() const override;

    /// The material new sprite renderers draw with.
    static std::shared_ptr<Material> DefaultMaterial();

private:
    std::shared_ptr<Sprite> m_Sprite;
    Color m_Color = Color::white;
    bool m_FlipX = false;
    bool m_FlipY = false;
    mutable std::shared_ptr<Mesh> m_Mesh;  // the quad drawn, null until asked for or after a change
};

}  // namespace Engine

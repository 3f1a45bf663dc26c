/*
 * Draws a sprite as a coloured quad that is built when first asked for and then cached. The
 * setters for sprite, colour and flips drop the cached mesh, and DrawMesh rebuilds it from the
 * current state. The texture takes another path, through the renderer's property block, while the
 * colour is baked into the vertices.
 */
#include "engine/render/SpriteRenderer.h"

#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Engine {

SpriteRenderer::SpriteRenderer() { setSharedMaterial(DefaultMaterial()); }

SpriteRenderer::~SpriteRenderer() = default;

std::shared_ptr<Material> SpriteRenderer::DefaultMaterial() {
    // Made on the first call and shared by every renderer that keeps the default, so a change to
    // it shows on all of them.
    static const std::shared_ptr<Material> s_Material = [] {
        auto material = std::make_shared<Material>("Sprites/Default");
        material->setName("Sprites-Default");
        return material;
    }();
    return s_Material;
}

void SpriteRenderer::setSprite(std::shared_ptr<Sprite> sprite) {
    m_Sprite = std::move(sprite);
    MaterialPropertyBlock block;
    // The current block is read first so that writing it back changes the texture and keeps the
    // other overrides.
    GetPropertyBlock(block);
    block.SetTexture("_MainTex", m_Sprite ? m_Sprite->texture() : nullptr);
    SetPropertyBlock(block);
    m_Mesh.reset();
}

void SpriteRenderer::setColor(Color color) {
    m_Color = color;
    m_Mesh.reset();
}

void SpriteRenderer::setFlipX(bool flip) {
    m_FlipX = flip;
    m_Mesh.reset();
}

void SpriteRenderer::setFlipY(bool flip) {
    m_FlipY = flip;
    m_Mesh.reset();
}

Bounds SpriteRenderer::localBounds() const {
    if (!m_Sprite) return Bounds();
    Bounds bounds = m_Sprite->bounds();
    Vector3 center = bounds.center;
    // Mirroring happens about the pivot at the origin, so only the centre changes sign and the
    // size stays.
    if (m_FlipX) center.x = -center.x;
    if (m_FlipY) center.y = -center.y;
    bounds.center = center;
    return bounds;
}

std::shared_ptr<Mesh> SpriteRenderer::DrawMesh() const {
    if (!m_Sprite || !m_Sprite->texture()) return nullptr;
    // Anything new that affects the quad must reset m_Mesh, or the old one is returned here.
    if (m_Mesh) return m_Mesh;
    const Rect rect = m_Sprite->rect();
    const float ppu = m_Sprite->pixelsPerUnit();
    const Vector2 pivot = m_Sprite->pivot();
    // Flipping mirrors the positions and keeps the corners' texture
    // coordinates, so the picture turns over with them.
    const float sx = m_FlipX ? -1.0f : 1.0f;
    const float sy = m_FlipY ? -1.0f : 1.0f;
    const Vector2 texSize(static_cast<float>(m_Sprite->texture()->width()),
                          static_cast<float>(m_Sprite->texture()->height()));
    // Pixels become fractions of the texture: x 32 with width 64 on a texture 128 wide gives u
    // from 0.25 to 0.75.
    const float u0 = rect.x / texSize.x;
    const float u1 = (rect.x + rect.width) / texSize.x;
    const float v0 = rect.y / texSize.y;
    const float v1 = (rect.y + rect.height) / texSize.y;
    // Places the pivot at the origin: width 200, pivot 50 and 100 pixels per unit give x from -0.5
    // to 1.5, or 0.5 to -1.5 when flipped.
    const float x0 = sx * (-pivot.x / ppu);
    const float x1 = sx * ((rect.width - pivot.x) / ppu);
    const float y0 = sy * (-pivot.y / ppu);
    const float y1 = sy * ((rect.height - pivot.y) / ppu);
    auto mesh = std::make_shared<Mesh>();
    mesh->setName("Sprite");
    mesh->setVertices({Vector3(x0, y0, 0.0f), Vector3(x1, y0, 0.0f), Vector3(x1, y1, 0.0f), Vector3(x0, y1, 0.0f)});
    mesh->setUv({Vector2(u0, v0), Vector2(u1, v0), Vector2(u1, v1), Vector2(u0, v1)});
    mesh->setColors(std::vector<Color>(4, m_Color));
    // The two triangles share the diagonal from corner 0 to corner 2. One flip reverses their
    // winding; both flips together restore it.
    mesh->setTriangles({0, 2, 1, 0, 3, 2});
    m_Mesh = mesh;
    return m_Mesh;
}

}  // namespace Engine

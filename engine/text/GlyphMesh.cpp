/*
 * Turns laid-out glyphs into mesh quads and ties a text component to a MeshRenderer that draws
 * with its font's material. FillGlyphMesh builds the vertex arrays locally and then hands them
 * over whole, so the mesh shares no storage with the glyph list. The two renderer helpers differ
 * in when they assign: one fills only an empty material slot, the other replaces the shared
 * material unless slot 0 holds an instance material.
 */
#include "engine/text/GlyphMesh.h"

#include "engine/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Font.h"

namespace Engine {

void FillGlyphMesh(Mesh& mesh, const std::vector<TextGlyph>& glyphs, float scale, const Bounds& bounds) {
    mesh.Clear();
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;
    vertices.reserve(glyphs.size() * 4);
    uv.reserve(glyphs.size() * 4);
    colors.reserve(glyphs.size() * 4);
    triangles.reserve(glyphs.size() * 6);
    for (const auto& g : glyphs) {
        // Taken before the four corners are added: the third glyph starts at 8, and its triangles
        // are 8, 9, 10 and 8, 10, 11.
        const int base = static_cast<int>(vertices.size());
        vertices.push_back({g.minX * scale, g.maxY * scale, 0.0f});
        vertices.push_back({g.maxX * scale, g.maxY * scale, 0.0f});
        vertices.push_back({g.maxX * scale, g.minY * scale, 0.0f});
        vertices.push_back({g.minX * scale, g.minY * scale, 0.0f});
        // The coordinates must follow the corner order above; uvMax.y goes with maxY.
        uv.push_back({g.uvMin.x, g.uvMax.y});
        uv.push_back({g.uvMax.x, g.uvMax.y});
        uv.push_back({g.uvMax.x, g.uvMin.y});
        uv.push_back({g.uvMin.x, g.uvMin.y});
        for (int k = 0; k < 4; ++k) colors.push_back(g.color);
        for (int k : {0, 1, 2, 0, 2, 3}) triangles.push_back(base + k);
    }
    mesh.setVertices(std::move(vertices));
    mesh.setUv(std::move(uv));
    mesh.setColors(std::move(colors));
    mesh.setTriangles(std::move(triangles));
    mesh.setBounds(bounds);
}

void EnsureGlyphRenderer(Component& text, Font& font) {
    auto* renderer = text.GetComponent<MeshRenderer>();
    if (!renderer && text.gameObject()) renderer = text.gameObject()->AddComponent<MeshRenderer>();
    if (renderer && !renderer->sharedMaterial()) renderer->setSharedMaterial(font.material());
}

void UseFontMaterial(Component& text, Font& font) {
    if (auto* renderer = text.GetComponent<MeshRenderer>(); renderer && !renderer->HasInstanceMaterial(0))
        renderer->setSharedMaterial(font.material());
}

}  // namespace Engine

/*
 * Keeps one mesh per renderer and refills it from a vertex helper. SetGeometry creates the mesh on
 * first use and reuses it afterwards, so holders of mesh() see the new contents; Clear empties it
 * but keeps the object.
 */
#include "engine/ui/CanvasRenderer.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIValueChecks.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

// Emptied first, so old triangles never refer to the new vertices.
void VertexHelper::FillMesh(Mesh& mesh) const {
    mesh.Clear();
    mesh.setVertices(m_Positions);
    mesh.setColors(m_Colors);
    mesh.setUv(m_UVs);
    mesh.setTriangles(m_Indices);
}

CanvasRenderer::CanvasRenderer() = default;
CanvasRenderer::~CanvasRenderer() = default;

void CanvasRenderer::SetColor(Color color) {
    if (!UIValueChecks::Finite(color, m_Color, *this, "the renderer's colour")) return;
    m_Color = color;
}

// Only finiteness is checked; 1.5 is stored as given, not clamped.
void CanvasRenderer::SetAlpha(float alpha) {
    if (!std::isfinite(alpha)) {
        UIValueChecks::ReportNonFinite(*this, "the renderer's alpha");
        return;
    }
    m_Color.a = alpha;
}

void CanvasRenderer::SetGeometry(const VertexHelper& geometry) {
    if (!m_Mesh) {
        m_Mesh = std::make_shared<Mesh>();
        m_Mesh->setName("UI Geometry");
    }
    geometry.FillMesh(*m_Mesh);
}

void CanvasRenderer::Clear() {
    if (m_Mesh) m_Mesh->Clear();
}

bool CanvasRenderer::hasGeometry() const { return m_Mesh && m_Mesh->vertexCount() > 0; }

}  // namespace Engine

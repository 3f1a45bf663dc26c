/*
 * Supplies bounds, a baked copy and blend shape weights for a mesh that stays undeformed. The
 * local box is an explicit override if one was set, otherwise the mesh's own, and it reaches world
 * space through the root bone, or through the renderer's transform when there is none. Weights are
 * only stored and read back here; neither the bounds nor the bake uses them.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/Transform.h"
#include "engine/render/Mesh.h"

namespace Engine {

Bounds SkinnedMeshRenderer::localBounds() const {
    if (m_HasLocalBounds) return m_LocalBounds;
    return m_Mesh ? m_Mesh->bounds() : Bounds();
}

void SkinnedMeshRenderer::setLocalBounds(const Bounds& bounds) {
    m_LocalBounds = bounds;
    m_HasLocalBounds = true;
}

Bounds SkinnedMeshRenderer::ComputeWorldBounds() const {
    const Transform* space = rootBone ? rootBone.get() : transform();
    if (!space) return localBounds();
    return TransformBounds(localBounds(), space->localToWorldMatrix());
}

void SkinnedMeshRenderer::BakeMesh(Mesh& mesh) const {
    if (!m_Mesh) {
        mesh.Clear();
        return;
    }
    // Taken before Clear and put back last, so the target keeps its own name, not the source's.
    const std::string name = mesh.name();
    mesh.Clear();
    mesh.setVertices(m_Mesh->vertices());
    mesh.setNormals(m_Mesh->normals());
    mesh.setTangents(m_Mesh->tangents());
    for (int c = 0; c < Mesh::kUVChannels; ++c)
        if (m_Mesh->HasUVs(c)) mesh.SetUVs(c, m_Mesh->GetUVs(c));
    mesh.setColors(m_Mesh->colors());
    mesh.setSubMeshCount(m_Mesh->subMeshCount());
    for (int s = 0; s < m_Mesh->subMeshCount(); ++s) mesh.SetTriangles(m_Mesh->GetTriangles(s), s, false);
    mesh.setBounds(m_Mesh->bounds());
    mesh.setName(name);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || index >= static_cast<int>(m_BlendShapeWeights.size())) return 0.0f;
    return m_BlendShapeWeights[static_cast<std::size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float value) {
    // Indices outside 0 to 1023 are ignored, which caps the list at 1024 entries.
    if (index < 0 || index > 1023) return;
    // Grows on demand: setting index 5 on an empty list makes six entries, with 0 to 4 at zero.
    if (index >= static_cast<int>(m_BlendShapeWeights.size()))
        m_BlendShapeWeights.resize(static_cast<std::size_t>(index) + 1, 0.0f);
    m_BlendShapeWeights[static_cast<std::size_t>(index)] = value;
}

}  // namespace Engine

// A renderer for meshes bound to bones. It keeps the mesh, the bones, the
// root bone and the local bounds; the software renderer draws the mesh in its
// bind pose at the renderer's transform (no bone deformation).
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Transform;

class SkinnedMeshRenderer final : public Renderer {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return m_Mesh; }
    void setSharedMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    bool updateWhenOffscreen = false;
    bool skinnedMotionVectors = true;
    /// Bones per vertex (0 = the quality setting).
    int quality = 0;

    /// The bounds in the root bone's space (the mesh's until set).
    Bounds localBounds() const override;
    void setLocalBounds(const Bounds& bounds);

    /// Writes the current pose (the bind pose here) into `mesh`.
    void BakeMesh(Mesh& mesh) const;
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float value);

    std::shared_ptr<Mesh> DrawMesh() const override { return m_Mesh; }

protected:
    Bounds ComputeWorldBounds() const override;

private:
    std::shared_ptr<Mesh> m_Mesh;
    bool m_HasLocalBounds = false;
    Bounds m_LocalBounds;
    std::vector<float> m_BlendShapeWeights;
};

}  // namespace Engine

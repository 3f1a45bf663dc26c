// The game's track-mesh extrusion: a second, wide silhouette blended in along
// the path by a curve, end caps, a reference-point marker mesh and the
// clean-up of what a bake leaves behind. Track meshes are baked ahead of
// time: a renderer that wakes while the game runs drops its silhouette and
// stays idle, and all of its work waits for its editor-initialisation flag,
// which only the authoring tools set.
#pragma once

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/AnimationCurve.h"
#include "framework/tracks/rendering/MeshExtrusionRenderer.h"

namespace Engine {
class Material;
class MeshFilter;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class TRMeshExtrusionRenderer : public Gameplay::Tracks::Track::MeshExtrusionRenderer {
public:
    static constexpr const char* REFERENCE_POINT_SCENENODE_NAME = "ReferencePoint";

    std::shared_ptr<Engine::Mesh> m_WideSilhoutte;
    Engine::AnimationCurve m_WideRatio;
    bool m_IsInitializedForEditor = false;
    bool m_ReverseNormals = false;
    float m_MeshOptimizeFactor = 0.0f;

    const std::vector<Engine::Ref<Engine::MeshFilter>>& MeshFilters() const { return m_MeshFilters; }
    void SetIsBaking(bool baking) { m_IsBaking = baking; }
    bool IsBaking() const { return m_IsBaking; }
    void SetReferenceAnchor(Engine::Transform* anchor);
    void SetCaps(bool start, bool end) {
        m_CapStart = start;
        m_CapEnd = end;
    }
    void SetIndependentV(bool independent) { m_IndependentV = independent; }
    /// The authoring step that enables the renderer.
    void SetInitializedForEditor(bool initialized) { m_IsInitializedForEditor = initialized; }
    /// A wide silhouette and a blend curve (of at least two keys) are both set.
    bool HasWideSilhouette() const;
    std::shared_ptr<Engine::Material> Material() const;
    const std::vector<float>& LastVPositions() const { return m_LastVPositions; }

    void Awake() override;
    void Initialize() override;
    /// Rebuilds the sweep (clean-up first), then closes the ends asked for with caps.
    void UpdateMesh() override;
    void InitializeForEditor() {}
    void ProcessSilhouetteShape() override;
    Engine::Vector3 GetVertex(float ratio, int vertexIndex) const override;
    Engine::Vector2 GetUv(float ratio, int vertexIndex) const override;
    float GetMeshScale() const override { return 1.0f; }
    void AddVertices(int index, float ratio, Engine::Vector3 position, Engine::Vector3 forward, Engine::Vector3 right,
                     Engine::Vector3 up, std::vector<Engine::Vector3>& vertices, std::vector<int>& triangles,
                     std::vector<Engine::Vector2>& uvs, std::vector<Engine::Vector3>& normals) override;

    /// The blend toward the wide silhouette at a path ratio; 0 without a curve.
    float GetWideRatio(float ratio) const;
    /// Distance one silhouette vertex moved from the previous ring to the last one, in V units.
    float GetVIncrement(int vertexIndex, const std::vector<Engine::Vector3>& vertices) const;
    /// Closes the sweep at a ratio with the silhouette's own triangles, built
    /// in the reference anchor's space (world space without one).
    void AddCap(float ratio, const Engine::Transform* referenceAnchor, std::vector<Engine::Vector3>& vertices,
                std::vector<Engine::Vector2>& uvs, std::vector<Engine::Vector3>& normals, std::vector<int>& triangles,
                bool reverseTriangles) const;
    /// Turns every complete triangle over.
    static void ReverseTriangles(std::vector<int>& triangles);
    /// Adds a small bow-tie marker beside the renderer's object.
    void AddReferenceMesh();
    /// Destroys the extra mesh objects of a bake (never the renderer's own).
    void CleanUpBaking();

    static std::shared_ptr<Engine::Mesh> BuildReferenceMesh();
    static void DescribeFields(Engine::FieldTable<TRMeshExtrusionRenderer>& f);

protected:
    bool m_CapStart = false;
    bool m_CapEnd = false;
    bool m_IndependentV = true;
    bool m_IsBaking = false;
    Engine::Ref<Engine::Transform> m_ReferenceAnchor;
    int m_CurrentQuad = 0;
    std::vector<float> m_LastVPositions;
    std::vector<int> m_CachedIndeces;
    std::vector<Engine::Ref<Engine::MeshFilter>> m_MeshFilters;
};

}  // namespace Tamsel::Racing

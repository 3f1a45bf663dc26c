// A flat ribbon along a track path, 1.5 units wide. Subclasses build the real
// track meshes on top of its ring helpers (`AddVertices`, `GetQuadCount`).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/tracks/rendering/BasePathRenderer.h"

namespace Engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace Tamsel::Gameplay::Tracks::Track {

class TrackPathRenderer : public TrackRendering::BasePathRenderer {
public:
    static constexpr float Width = 1.5f;
    static constexpr float HalfWidth = 0.75f;
    static constexpr const char* MeshName = "TrackMesh";

    Engine::MeshRenderer* Renderer = nullptr;
    Engine::MeshFilter* Filter = nullptr;
    int CurrentQuadCount = 10;
    /// The path length that one unit of the V texture coordinate covers.
    float BaseVLength = 1.0f;

    void Awake() override;
    /// Takes the mesh renderer and mesh filter of its own object.
    void Initialize() override;
    void UpdateMesh() override {}

    const std::shared_ptr<Engine::Mesh>& Mesh() const { return m_Mesh; }

    static void DescribeFields(Engine::FieldTable<TrackPathRenderer>& f);

protected:
    void SetMesh(std::shared_ptr<Engine::Mesh> mesh) { m_Mesh = std::move(mesh); }

    /// ceil(path length × definition / `BaseVLength`); 0 without a path.
    int GetQuadCount(float definition) const;
    virtual std::string GetMeshName() const;
    virtual std::shared_ptr<Engine::Mesh> CreateMesh(int /*quadCount*/) { return nullptr; }
    virtual std::vector<Engine::Color> GetDefaultVertexColors(int vertexCount, Engine::Color defaultColor) const;
    virtual void UpdateMesh(Engine::Mesh& /*mesh*/) {}
    /// Appends one cross-section at ring `index`: two vertices across the
    /// ribbon and, from the second ring on, the two triangles joining it to
    /// the previous one.
    virtual void AddVertices(int index, float ratio, Engine::Vector3 position, Engine::Vector3 forward,
                             Engine::Vector3 right, Engine::Vector3 up, std::vector<Engine::Vector3>& vertices,
                             std::vector<int>& triangles, std::vector<Engine::Vector2>& uvs,
                             std::vector<Engine::Vector3>& normals);

private:
    std::shared_ptr<Engine::Mesh> m_Mesh;
};

}  // namespace Tamsel::Gameplay::Tracks::Track

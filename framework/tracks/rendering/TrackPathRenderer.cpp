/*
 * Supplies the parts for building a flat ribbon mesh: how many quads a path needs, and the
 * vertices, UVs, normals and triangles of one cross-section at a time. On waking, components are
 * fetched and then a mesh update is requested, which does nothing at this level. Each ring is
 * joined to the last vertices in the same arrays, so rings must be added in path order.
 */
#include "framework/tracks/rendering/TrackPathRenderer.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Tamsel::Gameplay::Tracks::TrackRendering {

void BasePathRenderer::DescribeFields(Engine::FieldTable<BasePathRenderer>& f) {
    f.Field("Path", &BasePathRenderer::m_Path);
    f.Field("TrackDefinition", &BasePathRenderer::TrackDefinition);
    f.Field("VertexOffset", &BasePathRenderer::VertexOffset);
    f.Field("VertexScale", &BasePathRenderer::VertexScale);
}

}  // namespace Tamsel::Gameplay::Tracks::TrackRendering

namespace Tamsel::Gameplay::Tracks::Track {

void TrackPathRenderer::DescribeFields(Engine::FieldTable<TrackPathRenderer>& f) {
    f.Field("BaseVLength", &TrackPathRenderer::BaseVLength);
}

void TrackPathRenderer::Awake() {
    // Components come first, so an overriding UpdateMesh finds Renderer and Filter already looked
    // up.
    Initialize();
    UpdateMesh();
}

void TrackPathRenderer::Initialize() {
    Renderer = GetComponent<Engine::MeshRenderer>();
    Filter = GetComponent<Engine::MeshFilter>();
}

int TrackPathRenderer::GetQuadCount(float definition) const {
    const TrackPath* path = Path();
    // The negated test turns away NaN as well as zero and negative values. With length 11,
    // definition 2 and BaseVLength 4 the result is ceil(5.5) = 6.
    if (path == nullptr || !(BaseVLength > 0.0f)) return 0;
    return static_cast<int>(std::ceil(path->Length() * definition / BaseVLength));
}

std::string TrackPathRenderer::GetMeshName() const { return MeshName + std::to_string(GetInstanceID()); }

std::vector<Engine::Color> TrackPathRenderer::GetDefaultVertexColors(int vertexCount, Engine::Color) const {
    // A negative count becomes 0; cast directly, it would turn into a huge size.
    return std::vector<Engine::Color>(static_cast<std::size_t>(std::max(vertexCount, 0)), Engine::Color::white);
}

void TrackPathRenderer::AddVertices(int index, float ratio, Engine::Vector3 position, Engine::Vector3,
                                    Engine::Vector3 right, Engine::Vector3 up, std::vector<Engine::Vector3>& vertices,
                                    std::vector<int>& triangles, std::vector<Engine::Vector2>& uvs,
                                    std::vector<Engine::Vector3>& normals) {
    vertices.push_back(position + right * HalfWidth);
    vertices.push_back(position - right * HalfWidth);
    uvs.emplace_back(ratio, 1.0f);
    uvs.emplace_back(ratio, 0.0f);
    normals.push_back(up);
    normals.push_back(up);
    if (index < 1 || vertices.size() < 4) return;
    const int v = static_cast<int>(vertices.size());
    // On the second ring v is 4, which gives triangles 0, 1, 3 and 0, 3, 2.
    triangles.insert(triangles.end(), {v - 4, v - 3, v - 1, v - 4, v - 1, v - 2});
}

}  // namespace Tamsel::Gameplay::Tracks::Track

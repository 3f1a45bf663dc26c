// A triangle mesh asset: vertices with normals, tangents, up to eight UV
// channels and colours, and one or more sub-meshes of triangle indices, with
// its local bounds. Meshes are shared assets (std::shared_ptr); the copy
// constructor gives an independent copy. Attribute arrays other than the
// vertices must be empty or as long as the vertex array; index lists must
// stay inside it. Bad assignments are logged and ignored.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderEnums.h"

namespace Engine {

class Mesh;

/// One source of Mesh::CombineMeshes: a mesh (one of its sub-meshes, or all
/// of them) and the matrix that places it.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 transform{};
};

class Mesh : public Object {
public:
    static constexpr int kUVChannels = 8;

    Mesh();
    /// An independent copy (name included).
    Mesh(const Mesh& source);
    ~Mesh() override;

    /// Bytes the vertex attributes and indices take in memory.
    std::size_t runtimeMemorySize() const;
    /// Every live mesh, oldest first (for memory reports).
    static std::vector<Mesh*> FindAll();

    const std::vector<Vector3>& vertices() const { return m_Vertices; }
    /// Replacing the vertices with fewer drops the triangles that no longer fit
    /// (with an error) and other attributes of the wrong length.
    void setVertices(std::vector<Vector3> vertices);
    int vertexCount() const { return static_cast<int>(m_Vertices.size()); }

    const std::vector<Vector3>& normals() const { return m_Normals; }
    void setNormals(std::vector<Vector3> normals);
    const std::vector<Vector4>& tangents() const { return m_Tangents; }
    void setTangents(std::vector<Vector4> tangents);
    /// UV channel 0 (uv), 1 (uv2) ... 7 (uv8).
    const std::vector<Vector2>& uv() const { return m_UV[0]; }
    void setUv(std::vector<Vector2> uv) { SetUVs(0, std::move(uv)); }
    const std::vector<Vector2>& uv2() const { return m_UV[1]; }
    void setUv2(std::vector<Vector2> uv) { SetUVs(1, std::move(uv)); }
    void SetUVs(int channel, std::vector<Vector2> uvs);
    /// Channels outside 0..7 give an empty list (with an error).
    std::vector<Vector2> GetUVs(int channel) const;
    bool HasUVs(int channel) const;
    const std::vector<Color>& colors() const { return m_Colors; }
    void setColors(std::vector<Color> colors);
    std::vector<Color32> colors32() const;
    void setColors32(const std::vector<Color32>& colors);

    /// All sub-meshes' indices, in order.
    std::vector<int> triangles() const;
    /// One sub-mesh holding these indices.
    void setTriangles(std::vector<int> triangles);
    int subMeshCount() const { return static_cast<int>(m_SubMeshes.size()); }
    void setSubMeshCount(int count);
    /// The indices of one sub-mesh; empty for a bad index (with an error).
    std::vector<int> GetTriangles(int submesh) const;
    const std::vector<int>& GetIndicesRef(int submesh) const;
    void SetTriangles(std::vector<int> triangles, int submesh, bool calculateBounds = true);
    MeshTopology GetTopology(int submesh) const;

    /// Local bounds; recomputed from the vertices by RecalculateBounds (and when
    /// the triangles are set), or set directly.
    const Bounds& bounds() const { return m_Bounds; }
    void setBounds(const Bounds& bounds) { m_Bounds = bounds; }
    void RecalculateBounds();
    /// Smooth normals: the area-weighted face normals around each vertex.
    void RecalculateNormals();
    void RecalculateTangents();
    /// The setters above copying into the mesh's own storage, whose capacity
    /// is reused: a mesh refilled every frame with as many values allocates
    /// nothing. The same checks apply.
    void CopyVertices(std::span<const Vector3> vertices);
    void CopyUv(std::span<const Vector2> uv);
    void CopyColors(std::span<const Color> colors);
    void CopyTriangles(std::span<const int> triangles);

    /// Replaces this mesh with the sources laid side by side: their vertices
    /// placed by their matrices (normals turned, tangents too) when
    /// `useMatrices`, their indices shifted onto the new vertex list. Merged,
    /// every source's indices go into one sub-mesh; otherwise each source
    /// gives one sub-mesh. A channel that only some sources have is filled
    /// with zeros (colours with white) for the others. Missing meshes and
    /// bad sub-mesh indices are skipped with an error.
    void CombineMeshes(std::span<const CombineInstance> combine, bool mergeSubMeshes = true, bool useMatrices = true);

    /// Drops every vertex and index (keepVertexLayout only keeps the wish).
    void Clear(bool keepVertexLayout = true);

    bool isReadable() const { return m_Readable; }
    void UploadMeshData(bool markNoLongerReadable) { m_Readable = !markNoLongerReadable && m_Readable; }
    void MarkDynamic() {}
    void Optimize() {}

    /// Bumped by every change, so caches can tell when to rebuild.
    std::uint64_t version() const { return m_Version; }

private:
    bool CheckLength(std::size_t length, const char* what) const;
    bool CheckIndices(std::span<const int> indices) const;
    /// After new vertices: attributes of the wrong length go, and (when
    /// shrinking) triangles that no longer fit.
    void FitToVertices(bool shrinking);
    void Touch() { ++m_Version; }

    std::vector<Vector3> m_Vertices;
    std::vector<Vector3> m_Normals;
    std::vector<Vector4> m_Tangents;
    std::array<std::vector<Vector2>, kUVChannels> m_UV;
    std::vector<Color> m_Colors;
    std::vector<std::vector<int>> m_SubMeshes;
    Bounds m_Bounds;
    bool m_Readable = true;
    std::uint64_t m_Version = 0;
};

}  // namespace Engine

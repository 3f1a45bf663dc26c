// The geometry a graphic builds of itself: vertices with positions in the
// graphic's local space, colours and texture coordinates, and triangles of
// vertex indices. A graphic fills one when it rebuilds; the canvas renderer
// keeps the result as a mesh.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Mesh;

class VertexHelper {
public:
    void Clear() {
        m_Positions.clear();
        m_Colors.clear();
        m_UVs.clear();
        m_Indices.clear();
    }
    int currentVertCount() const { return static_cast<int>(m_Positions.size()); }
    int currentIndexCount() const { return static_cast<int>(m_Indices.size()); }

    void AddVert(Vector3 position, Color color, Vector2 uv) {
        m_Positions.push_back(position);
        m_Colors.push_back(color);
        m_UVs.push_back(uv);
    }
    void AddTriangle(int a, int b, int c) { m_Indices.insert(m_Indices.end(), {a, b, c}); }
    /// Four corners in order around the quad, as two triangles.
    void AddQuad(const Vector3 (&positions)[4], Color color, const Vector2 (&uvs)[4]) {
        const int start = currentVertCount();
        for (int i = 0; i < 4; ++i) AddVert(positions[i], color, uvs[i]);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    /// An axis-aligned quad from (x0, y0) to (x1, y1) with its texture rectangle.
    void AddRect(Vector2 min, Vector2 max, Color color, Vector2 uvMin, Vector2 uvMax) {
        AddQuad({{min.x, min.y, 0.0f}, {min.x, max.y, 0.0f}, {max.x, max.y, 0.0f}, {max.x, min.y, 0.0f}}, color,
                {{uvMin.x, uvMin.y}, {uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}});
    }

    const std::vector<Vector3>& positions() const { return m_Positions; }
    /// Moves one vertex (an index outside the vertices changes nothing).
    void SetPosition(int index, Vector3 position) {
        if (index >= 0 && index < currentVertCount()) m_Positions[static_cast<std::size_t>(index)] = position;
    }
    const std::vector<Color>& colors() const { return m_Colors; }
    const std::vector<Vector2>& uvs() const { return m_UVs; }
    const std::vector<int>& indices() const { return m_Indices; }

    /// Replaces the mesh's vertices and triangles with these.
    void FillMesh(Mesh& mesh) const;

private:
    std::vector<Vector3> m_Positions;
    std::vector<Color> m_Colors;
    std::vector<Vector2> m_UVs;
    std::vector<int> m_Indices;
};

}  // namespace Engine

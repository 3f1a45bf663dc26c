// Baked navigation data, a data asset: the walkable surface as convex
// polygons over a shared vertex list, with the agent it was made for. The
// document (a data asset of type "NavMeshData"):
//   {"type": "NavMeshData", "fields": {
//     "m_Vertices": [[x, y, z], ...],                         local space
//     "m_Polygons": [{"m_Indices": [0, 1, 2, 3], "m_Area": 0}, ...],
//     "m_AgentRadius": 0.5, "m_AgentHeight": 2, "m_AgentMaxSlope": 45, "m_AgentClimb": 0.4,
//     "m_CellSize": 0, "m_CellHeight": 0}}
// A polygon has three to six corners, strictly convex (no three corners in
// a straight line: split such a polygon where a neighbour meets its edge),
// in either winding; polygons that share an edge (the same two vertex
// indices) are joined. Areas are 0 to 15 (bit N of an area mask).
// Vertices are stored in the navigation world to a grid of m_CellSize
// across and m_CellHeight up (0: the finest power of two that spans the
// mesh, at most 1/256); baked data gives the bake's own cells.
//
// Broken data (an index out of range, fewer than three or more than six
// corners, a repeated corner, a polygon that is not convex or has no area,
// an edge shared by more than two polygons, corners in a straight line, a non-finite number, an area out
// of range) is refused as a whole with a logged error naming the asset: it
// reads as invalid and adding it to the world does nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace Engine {

/// One convex polygon of navigation data.
struct NavMeshPolygon {
    std::vector<int> m_Indices;  // its corners, indices into the vertex list
    int m_Area = 0;              // its area, 0 to 15

    static void DescribeFields(FieldTable<NavMeshPolygon>& fields);
};

class NavMeshData : public DataAsset {
public:
    static constexpr int kMaxCorners = 6;
    static constexpr int kAreaCount = 16;

    std::vector<Vector3> m_Vertices;         // the polygons' corners, in the data's own space
    std::vector<NavMeshPolygon> m_Polygons;  // the walkable surface
    float m_AgentRadius = 0.5f;              // the agent the data was made for: its radius,
    float m_AgentHeight = 2.0f;              // its height,
    float m_AgentMaxSlope = 45.0f;           // the steepest slope it walks (degrees)
    float m_AgentClimb = 0.4f;               // and the highest step it climbs
    float m_CellSize = 0.0f;                 // the grid the vertices are kept to across (0: automatic)
    float m_CellHeight = 0.0f;               // and up (0: automatic)

    static void DescribeFields(FieldTable<NavMeshData>& fields);

    /// Every component a number (not NaN, not infinite): what navigation takes as a point.
    static bool IsFinitePoint(Vector3 v);

    /// Checks the data again (after changing it in code); the first problem
    /// is logged as an error naming the asset. The result is also what
    /// isValid() answers from then on.
    bool Validate();
    /// Whether the last check passed (the check runs when a read asset becomes usable).
    bool isValid() const { return m_Valid; }
    /// The name messages give the asset: its resource path, else its name.
    std::string DisplayName() const;

    void OnAfterDeserialize() override;
    void OnEnable() override;

private:
    bool m_Valid = false;
    bool m_Checked = false;
};

}  // namespace Engine

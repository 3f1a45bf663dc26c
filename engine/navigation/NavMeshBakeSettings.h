// How a document's navigation data is baked (rallux --bake-navmesh): a
// component on any object of the scene or template (the first found counts;
// without one the defaults below hold). Baking takes the triangles of the
// meshes (MeshFilter) and colliders (box, mesh; spheres and capsules as
// their boxes; triggers left out) of the active objects on the layers named
// in m_Layers (names of resources/Physics/PhysicsSettings.json or the
// built-in ones; empty: every layer), and keeps the surface an agent of the
// radius and height can stand on, up to the slope, climbing the steps.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {

/// The bake's numbers (world units, degrees).
struct NavMeshBuildSettings {
    float m_AgentRadius = 0.5f;             // the surface keeps this far from walls and drops
    float m_AgentHeight = 2.0f;             // the free height an agent needs
    float m_AgentMaxSlope = 45.0f;          // steeper triangles are not walked
    float m_AgentClimb = 0.4f;              // the highest step walked up or down
    float m_CellSize = 0.1f;                // the voxel size across
    float m_CellHeight = 0.1f;              // and up
    float m_MinRegionArea = 2.0f;           // smaller islands (square units) are dropped
    float m_MaxEdgeLength = 12.0f;          // longer boundary edges are split
    float m_MaxSimplificationError = 1.3f;  // how far (in cells) the outline may stray from the voxels
    std::vector<std::string> m_Layers;      // the layers baked (empty: every layer)

    static void DescribeFields(FieldTable<NavMeshBuildSettings>& fields);
};

class NavMeshBakeSettings : public Component {
public:
    NavMeshBuildSettings m_Settings;

    static void DescribeFields(FieldTable<NavMeshBakeSettings>& fields);
};

}  // namespace Engine

// Bakes navigation data with Recast: the walkable triangles of a scene's or
// template's meshes and colliders (NavMeshBakeSettings says which) are
// voxelised, eroded by the agent's radius, split into regions and traced
// into convex polygons of at most six corners, which become a NavMeshData
// in world space. The same geometry and settings give the same data.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBakeSettings.h"

namespace Engine {

class GameObject;
class NavMeshData;

/// Triangles in world space, three indices each.
struct NavMeshBakeGeometry {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;

    void AddTriangle(Vector3 a, Vector3 b, Vector3 c);
};

class NavMeshBaker {
public:
    /// Adds the triangles of the active objects under `roots` (their meshes
    /// and colliders on the settings' layers).
    static void Collect(const std::vector<GameObject*>& roots, const NavMeshBuildSettings& settings,
                        NavMeshBakeGeometry& geometry);
    /// The data of the geometry; null with `error` set when nothing walkable remains or Recast fails.
    static std::shared_ptr<NavMeshData> Bake(const NavMeshBakeGeometry& geometry, const NavMeshBuildSettings& settings,
                                             std::string* error = nullptr);
    /// A scene or template document (a file path, or a resource path such as
    /// "Templates/Stadium/Levels/X" or a scene's name) built, collected with
    /// its own bake settings and baked.
    static std::shared_ptr<NavMeshData> BakeDocument(std::string_view document, std::string* error = nullptr);
};

}  // namespace Engine

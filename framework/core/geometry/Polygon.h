// A flat polygon placed in the scene: an outline of points in the object's
// local space that triangulates itself by ear clipping and builds its own
// render mesh (with texture coordinates fitted to the outline) and, when
// asked, a collider mesh extruded to a depth. It answers whether a world
// position lies inside it and picks random points in it, both on the
// coordinate plane it is projected onto. It needs a mesh filter, a mesh
// renderer and a mesh collider on its object, and adds those it lacks when
// it wakes.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/geometry/PlaneType.h"

namespace Engine {
class Mesh;
}

namespace Tamsel::Mathematics {

class Polygon : public Engine::Behaviour {
public:
    /// Draw the outline in the editor.
    bool Visible = false;
    /// Texture coordinates fill 0..1 on both axes (else the shorter side does).
    bool StretchUV = false;
    /// Mirror the texture coordinates.
    bool InvertU = false;
    bool InvertV = false;
    /// Editor settings, not read at run time.
    bool HideHandles = false;
    bool DragAround = false;
    /// Also draw the triangles in the editor.
    bool DisplayTriangulation = false;
    /// Editor drawing colour.
    Engine::Color Color = Engine::Color::white;
    /// The outline, in order, in local space.
    std::vector<Engine::Vector3> Vertices{{1.0f, 0.0f, 0.0f}, {-0.5f, 0.8660254f, 0.0f}, {-0.5f, -0.8660254f, 0.0f}};
    /// Outline points used for texture coordinates and projection.
    int VerticesCount = 3;
    /// The world plane used for projection, inside tests and random points.
    PlaneType ProjectedPlane = PlaneType::Xy;
    /// Give the collider an extruded mesh of this thickness.
    bool UseColliderDepth = false;
    float ColliderDepth = 1.0f;

    /// Whether the mesh renderer is on.
    bool Render() const { return _render; }
    /// Turning it on rebuilds the mesh; the renderer follows the value.
    void SetRender(bool value);

    /// True when a triangulation exists.
    bool IsValid() const { return _triangulationIndices.has_value(); }
    /// The summed world distances between consecutive outline points (the
    /// closing edge not counted).
    float Length() const;

    /// Sets an outline point to (x, y, 0); an index outside the list does
    /// nothing. Nothing is rebuilt.
    void SetVertice(int index, Engine::Vector2 vertice);
    void SetVertice(int index, Engine::Vector3 vertice);

    /// Triangulate, then CreateMesh.
    void Refresh();
    /// Projects the outline and triangulates its local (x, y) coordinates.
    void Triangulate();
    /// Ear clipping of a 2D outline: three indices a triangle, or none for
    /// fewer than three points or an outline that cannot be clipped (one
    /// that crosses itself or is degenerate).
    static std::optional<std::vector<int>> Triangulate(std::span<const Engine::Vector2> vertices);
    /// Builds the render mesh and the collider; nothing without a triangulation.
    void CreateMesh();

    Engine::Vector2 ToVector2(Engine::Vector3 vertice) const;
    std::vector<Engine::Vector3> GetWorldSpaceVertices() const;
    Engine::Vector3 ToWorldSpaceVertice(int index) const;
    Engine::Vector3 ToWorldSpaceVertice(Engine::Vector3 vertice) const;
    Engine::Vector3 ToLocalSpaceVertice(Engine::Vector3 vertice) const;

    /// True when the world position, projected on the plane, lies in one of
    /// the triangles.
    bool IsInside(Engine::Vector3 position) const;
    /// A random point of the projected polygon: a triangle chosen with equal
    /// chance whatever its area, then a uniform point in it.
    Engine::Vector2 GetRandomPoint() const;
    /// (NaN, NaN) without a triangulation (or with indices the points do not have).
    static Engine::Vector2 GetRandomPoint(std::span<const Engine::Vector2> vertices,
                                          const std::optional<std::vector<int>>& triangulationIndices);
    /// `verticesCount` points on the unit circle, counter-clockwise from (1, 0, 0).
    static std::vector<Engine::Vector3> GenerateUnitCircle(int verticesCount);

    const std::optional<std::vector<int>>& TriangulationIndices() const { return _triangulationIndices; }
    const std::vector<Engine::Vector2>& ProjectedVertices() const { return _projectedVertices; }

    static void DescribeFields(Engine::FieldTable<Polygon>& f);

protected:
    void Awake() override;

private:
    void UpdateCollider(const std::shared_ptr<Engine::Mesh>& renderMesh);
    void ApplyRenderer();
    int UsedVerticesCount() const;

    bool _render = false;
    std::optional<std::vector<int>> _triangulationIndices;
    std::vector<Engine::Vector2> _projectedVertices;
};

}  // namespace Tamsel::Mathematics

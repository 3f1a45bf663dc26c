/*
 * Turns an outline of local points into triangles, a render mesh and a collider mesh, and answers
 * point queries against those triangles. Triangulate stores the indices and the projected world
 * points, and CreateMesh reads the indices, so it has to run second, as in Awake, SetRender and
 * Refresh. Editing points rebuilds nothing; Refresh brings indices, projection and meshes back
 * into agreement. IsInside combines the stored indices with the current points and transform,
 * whereas GetRandomPoint uses the projection from the last triangulation, so moving the object
 * affects the first at once and the second after a refresh.
 */
#include "framework/core/geometry/Polygon.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include "engine/content/FieldTable.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Mathf.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/geometry/Plane.h"
#include "framework/core/geometry/Triangle.h"

namespace Tamsel::Mathematics {

namespace {

constexpr float kPolygonNaN = std::numeric_limits<float>::quiet_NaN();

/// Whether corner v of the working outline is an ear: convex (counter-
/// clockwise by more than the smallest float) and holding no other point.
bool IsEar(std::span<const Engine::Vector2> contour, int u, int v, int w, int nv, const std::vector<int>& order) {
    // u, v and w are positions in the working order, which maps them to indices of the contour.
    const Engine::Vector2 a = contour[static_cast<std::size_t>(order[static_cast<std::size_t>(u)])];
    const Engine::Vector2 b = contour[static_cast<std::size_t>(order[static_cast<std::size_t>(v)])];
    const Engine::Vector2 c = contour[static_cast<std::size_t>(order[static_cast<std::size_t>(w)])];
    // The cross product is twice the signed area of the corner: (0,0), (1,0), (0,1) gives 1, the
    // reverse order -1. Corners on a straight line give 0 and are refused too.
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < Engine::Mathf::Epsilon) return false;
    // Corners already clipped are gone from the order and no longer block an ear.
    for (int p = 0; p < nv; ++p) {
        if (p == u || p == v || p == w) continue;
        if (Triangle::IsInside(a, b, c, contour[static_cast<std::size_t>(order[static_cast<std::size_t>(p)])]))
            return false;
    }
    return true;
}

}  // namespace

void Polygon::DescribeFields(Engine::FieldTable<Polygon>& f) {
    f.Field("Visible", &Polygon::Visible);
    f.Field("StretchUV", &Polygon::StretchUV);
    f.Field("InvertU", &Polygon::InvertU);
    f.Field("InvertV", &Polygon::InvertV);
    f.Field("HideHandles", &Polygon::HideHandles);
    f.Field("DragAround", &Polygon::DragAround);
    f.Field("DisplayTriangulation", &Polygon::DisplayTriangulation);
    f.Field("Color", &Polygon::Color);
    f.Field("Vertices", &Polygon::Vertices);
    f.Field("VerticesCount", &Polygon::VerticesCount);
    f.Field("ProjectedPlane", &Polygon::ProjectedPlane);
    f.Field("UseColliderDepth", &Polygon::UseColliderDepth);
    f.Field("ColliderDepth", &Polygon::ColliderDepth);
    // These last three are private state, listed so that the triangulation is described along with
    // the settings.
    f.Field("_render", &Polygon::_render);
    f.Field("_triangulationIndices", &Polygon::_triangulationIndices);
    f.Field("_projectedVertices", &Polygon::_projectedVertices);
}

void Polygon::Awake() {
    Engine::GameObject* go = gameObject();
    // The components must exist before CreateMesh runs: it gives up without a filter, and the
    // collider step is skipped without a collider.
    go->GetOrAddComponent<Engine::MeshFilter>();
    go->GetOrAddComponent<Engine::MeshRenderer>();
    go->GetOrAddComponent<Engine::MeshCollider>();
    Triangulate();
    CreateMesh();
}

void Polygon::SetRender(bool value) {
    const bool wasOn = _render;
    _render = value;
    // Only the change from off to on rebuilds; setting true again just reapplies the renderer
    // state.
    if (!wasOn && value) {
        Triangulate();
        CreateMesh();
    }
    ApplyRenderer();
}

void Polygon::ApplyRenderer() {
    if (auto* renderer = GetComponent<Engine::MeshRenderer>()) renderer->setEnabled(_render);
}

float Polygon::Length() const {
    float length = 0.0f;
    // Starts at the second point, so an outline of one point or none has length 0. An
    // untransformed unit square gives 3, not 4.
    for (std::size_t i = 1; i < Vertices.size(); ++i)
        length += Engine::Vector3::Distance(ToWorldSpaceVertice(Vertices[i - 1]), ToWorldSpaceVertice(Vertices[i]));
    return length;
}

void Polygon::SetVertice(int index, Engine::Vector2 vertice) {
    SetVertice(index, Engine::Vector3(vertice.x, vertice.y, 0.0f));
}

void Polygon::SetVertice(int index, Engine::Vector3 vertice) {
    if (index < 0 || static_cast<std::size_t>(index) >= Vertices.size()) return;
    // The z of the argument is dropped, which keeps the outline flat.
    Vertices[static_cast<std::size_t>(index)] = {vertice.x, vertice.y, 0.0f};
}

void Polygon::Refresh() {
    Triangulate();
    CreateMesh();
}

int Polygon::UsedVerticesCount() const {
    const int size = static_cast<int>(Vertices.size());
    // VerticesCount is a public field and may disagree with the list, so it is held to 0..size:
    // with three points, 5 becomes 3 with a warning and -1 becomes 0.
    if (VerticesCount > size) {
        Engine::Debug::LogWarning(Tamsel::Format(
            "Polygon: VerticesCount {0} exceeds the outline's {1} points; using {1}.", VerticesCount, size));
        return size;
    }
    return std::max(VerticesCount, 0);
}

void Polygon::Triangulate() {
    const int count = UsedVerticesCount();
    _projectedVertices.assign(static_cast<std::size_t>(count), Engine::Vector2::zero);
    for (int i = 0; i < count; ++i)
        _projectedVertices[static_cast<std::size_t>(i)] =
            ToVector2(ToWorldSpaceVertice(Vertices[static_cast<std::size_t>(i)]));

    _triangulationIndices.reset();
    // Triangulation works on local x and y, so neither the transform nor ProjectedPlane influences
    // the indices.
    std::vector<Engine::Vector2> outline;
    outline.reserve(Vertices.size());
    for (const auto& vertex : Vertices) outline.emplace_back(vertex.x, vertex.y);
    _triangulationIndices = Triangulate(outline);
}

std::optional<std::vector<int>> Polygon::Triangulate(std::span<const Engine::Vector2> vertices) {
    const int n = static_cast<int>(vertices.size());
    if (n < 3) return std::nullopt;

    float area = 0.0f;
    // The shoelace sum, with p trailing q from the last point so that the closing edge is
    // included. The square (0,0), (1,0), (1,1), (0,1) sums to 2 and has area 1; a positive area
    // means counter-clockwise.
    for (int p = n - 1, q = 0; q < n; p = q++)
        area += vertices[static_cast<std::size_t>(p)].x * vertices[static_cast<std::size_t>(q)].y -
                vertices[static_cast<std::size_t>(q)].x * vertices[static_cast<std::size_t>(p)].y;
    area *= 0.5f;

    // The working order runs counter-clockwise.
    std::vector<int> order(static_cast<std::size_t>(n));
    // Clockwise input is walked backwards, because IsEar accepts counter-clockwise corners alone.
    for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = area > 0.0f ? i : (n - 1) - i;

    std::vector<int> result;
    // An outline of n points splits into n - 2 triangles, so a square needs 6 indices.
    result.reserve(static_cast<std::size_t>(3 * (n - 2)));
    int nv = n;
    // The budget allows two rounds over the remaining corners without finding an ear. Each ear
    // found renews it for the smaller outline; without it, an outline that has no ear would loop
    // forever.
    int attempts = 2 * nv;
    // Starting at the last position makes u the last corner and v, after wrapping, corner 0, which
    // is the first one tested.
    for (int v = nv - 1; nv > 2;) {
        if (attempts-- <= 0) return std::nullopt;  // crosses itself or is degenerate
        int u = v;
        if (u >= nv) u = 0;
        v = u + 1;
        if (v >= nv) v = 0;
        int w = v + 1;
        if (w >= nv) w = 0;
        if (!IsEar(vertices, u, v, w, nv, order)) continue;
        result.push_back(order[static_cast<std::size_t>(u)]);
        result.push_back(order[static_cast<std::size_t>(v)]);
        result.push_back(order[static_cast<std::size_t>(w)]);
        // Position v now names the corner that followed the ear, and it serves as u in the next
        // pass. If the ear was last in the order, v equals the new nv and u wraps to 0.
        order.erase(order.begin() + v);
        --nv;
        attempts = 2 * nv;
    }
    // Reversing the whole list also flips each triangle, from counter-clockwise (u, v, w) to
    // clockwise (w, v, u). IsInside relies on this winding.
    std::reverse(result.begin(), result.end());
    return result;
}

void Polygon::CreateMesh() {
    // After a failed triangulation the previous mesh, collider and renderer state stay as they
    // are.
    if (!_triangulationIndices || Vertices.size() < 3) return;
    auto* filter = GetComponent<Engine::MeshFilter>();
    if (filter == nullptr) {
        Engine::Debug::LogError("Polygon: no mesh filter on '" + gameObject()->name() + "'; the mesh is not built.");
        return;
    }

    // The name marks a mesh as built by this polygon. One with another name, such as a mesh shared
    // from elsewhere, is replaced in the filter and not cleared.
    const std::string meshName = std::to_string(GetInstanceID());
    std::shared_ptr<Engine::Mesh> mesh = filter->sharedMesh();
    if (mesh && mesh->name() == meshName) {
        mesh->Clear();
    } else {
        mesh = std::make_shared<Engine::Mesh>();
        mesh->setName(meshName);
    }

    // Texture coordinates fitted to the outline's extent.
    const int count = UsedVerticesCount();
    // The limits start at the opposite extremes so that the first point replaces all four.
    float minX = std::numeric_limits<float>::max(), minY = std::numeric_limits<float>::max();
    float maxX = -std::numeric_limits<float>::max(), maxY = -std::numeric_limits<float>::max();
    for (int i = 0; i < count; ++i) {
        const Engine::Vector3& p = Vertices[static_cast<std::size_t>(i)];
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const float width = maxX - minX;
    const float height = maxY - minY;
    const float shorter = std::min(width, height);
    std::vector<Engine::Vector2> uvs(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Engine::Vector3& p = Vertices[static_cast<std::size_t>(i)];
        // For an extent of 4 by 2, u runs from 0 to 2 and v from 0 to 1 without stretching, which
        // keeps the texture's proportions; with stretching both run from 0 to 1.
        float u = (p.x - minX) / (StretchUV ? width : shorter);
        float v = (p.y - minY) / (StretchUV ? height : shorter);
        if (InvertU) u = 1.0f - u;
        if (InvertV) v = 1.0f - v;
        uvs[static_cast<std::size_t>(i)] = {u, v};
    }

    mesh->setVertices(Vertices);
    mesh->setUv(std::move(uvs));
    mesh->setTriangles(*_triangulationIndices);
    // Bounds and normals are computed from the geometry, so they follow the vertices and
    // triangles.
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    filter->setSharedMesh(mesh);

    UpdateCollider(mesh);
    ApplyRenderer();
}

void Polygon::UpdateCollider(const std::shared_ptr<Engine::Mesh>& renderMesh) {
    auto* collider = GetComponent<Engine::MeshCollider>();
    if (collider == nullptr) return;

    // Without a depth the collider shares the render mesh.
    std::shared_ptr<Engine::Mesh> mesh = renderMesh;
    if (UseColliderDepth) {
        // The suffix tells the collider's own mesh from the render mesh. When depth is switched on
        // while the collider still shares the render mesh, the names differ and a new mesh is
        // made, so the render mesh is not cleared.
        const std::string name = std::to_string(GetInstanceID()) + " (Collider)";
        mesh = collider->sharedMesh();
        if (mesh && mesh->name() == name) {
            mesh->Clear();
        } else {
            mesh = std::make_shared<Engine::Mesh>();
            mesh->setName(name);
        }
        const int n = static_cast<int>(Vertices.size());
        const float half = ColliderDepth / 2.0f;
        std::vector<Engine::Vector3> vertices;
        vertices.reserve(static_cast<std::size_t>(2 * n));
        // The first n vertices form one cap and the next n the other, so the twin of corner i is n
        // + i. A depth of 1 puts them 0.5 to either side of the outline.
        for (const auto& p : Vertices) vertices.emplace_back(p.x, p.y, p.z - half);
        for (const auto& p : Vertices) vertices.emplace_back(p.x, p.y, p.z + half);

        // Dereferenced without a test because CreateMesh, the caller, returns early when there is
        // no triangulation.
        const std::vector<int>& front = *_triangulationIndices;
        std::vector<int> triangles;
        triangles.reserve(front.size() * 2 + static_cast<std::size_t>(6 * n));
        triangles.insert(triangles.end(), front.begin(), front.end());
        // Reading the indices backwards flips the winding, so the second cap faces away from the
        // first.
        for (auto it = front.rbegin(); it != front.rend(); ++it) triangles.push_back(*it + n);
        for (int i = 0; i < n; ++i) {
            // The wrap closes the side wall: with n = 4 and i = 3, j is 0 and the triangles are
            // (3, 7, 4) and (3, 4, 0).
            const int j = (i + 1) % n;
            triangles.insert(triangles.end(), {i, n + i, n + j, i, n + j, j});
        }
        mesh->setVertices(std::move(vertices));
        mesh->setTriangles(std::move(triangles));
        mesh->RecalculateBounds();
        mesh->RecalculateNormals();
    }
    // Clearing first makes the collider take up a mesh changed in place.
    collider->setSharedMesh(nullptr);
    collider->setSharedMesh(mesh);
}

Engine::Vector2 Polygon::ToVector2(Engine::Vector3 vertice) const { return Plane::ToVector2(vertice, ProjectedPlane); }

std::vector<Engine::Vector3> Polygon::GetWorldSpaceVertices() const {
    std::vector<Engine::Vector3> out;
    out.reserve(Vertices.size());
    for (const auto& p : Vertices) out.push_back(ToWorldSpaceVertice(p));
    return out;
}

Engine::Vector3 Polygon::ToWorldSpaceVertice(int index) const {
    // An index outside the list, negative ones included, makes at() throw std::out_of_range.
    return ToWorldSpaceVertice(Vertices.at(static_cast<std::size_t>(index)));
}

Engine::Vector3 Polygon::ToWorldSpaceVertice(Engine::Vector3 vertice) const {
    const Engine::Transform* t = transform();
    // Without a transform, local and world coordinates are treated as the same.
    return t ? t->TransformPoint(vertice) : vertice;
}

Engine::Vector3 Polygon::ToLocalSpaceVertice(Engine::Vector3 vertice) const {
    const Engine::Transform* t = transform();
    return t ? t->InverseTransformPoint(vertice) : vertice;
}

bool Polygon::IsInside(Engine::Vector3 position) const {
    if (!_triangulationIndices) return false;
    // Projection drops one coordinate, so on the Xy plane the z of the position has no effect.
    const Engine::Vector2 p = ToVector2(position);
    const std::vector<int>& indices = *_triangulationIndices;
    const int size = static_cast<int>(Vertices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // The list may have been shortened since the last triangulation; such triangles are
        // skipped before at() could throw.
        if (indices[i] >= size || indices[i + 1] >= size || indices[i + 2] >= size) continue;
        const Engine::Vector2 a = ToVector2(ToWorldSpaceVertice(indices[i]));
        const Engine::Vector2 b = ToVector2(ToWorldSpaceVertice(indices[i + 1]));
        const Engine::Vector2 c = ToVector2(ToWorldSpaceVertice(indices[i + 2]));
        // The stored corners are clockwise in local x and y, so c, b, a restores the order in
        // which IsEar calls the same test.
        if (Triangle::IsInside(c, b, a, p)) return true;
    }
    return false;
}

Engine::Vector2 Polygon::GetRandomPoint() const { return GetRandomPoint(_projectedVertices, _triangulationIndices); }

Engine::Vector2 Polygon::GetRandomPoint(std::span<const Engine::Vector2> vertices,
                                        const std::optional<std::vector<int>>& triangulationIndices) {
    if (!triangulationIndices || triangulationIndices->size() < 3) return {kPolygonNaN, kPolygonNaN};
    const std::vector<int>& indices = *triangulationIndices;
    const int triangle = Engine::Random::Range(0, static_cast<int>(indices.size() / 3));
    // Triangles lie three indices apart, so triangle 1 starts at index 3.
    const std::size_t first = static_cast<std::size_t>(triangle) * 3;
    for (std::size_t k = 0; k < 3; ++k) {
        const int index = indices[first + k];
        // The projection holds fewer points than the outline when VerticesCount is below its size,
        // so an index can lie past its end.
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
            Engine::Debug::LogError("Polygon: the triangulation names a point the projected outline does not have.");
            return {kPolygonNaN, kPolygonNaN};
        }
    }
    return Triangle::GetRandomPoint(vertices[static_cast<std::size_t>(indices[first])],
                                    vertices[static_cast<std::size_t>(indices[first + 1])],
                                    vertices[static_cast<std::size_t>(indices[first + 2])]);
}

std::vector<Engine::Vector3> Polygon::GenerateUnitCircle(int verticesCount) {
    std::vector<Engine::Vector3> out;
    if (verticesCount <= 0) return out;
    out.reserve(static_cast<std::size_t>(verticesCount));
    // Dividing by the full count leaves out a repeated closing point: 4 gives quarter turns at (1,
    // 0), (0, 1), (-1, 0) and (0, -1), up to rounding.
    const float step = 2.0f * Engine::Mathf::PI / static_cast<float>(verticesCount);
    for (int i = 0; i < verticesCount; ++i) {
        const float angle = static_cast<float>(i) * step;
        out.emplace_back(std::cos(angle), std::sin(angle), 0.0f);
    }
    return out;
}

}  // namespace Tamsel::Mathematics

/*
 * Turns a flat silhouette mesh into a swept mesh along a track path. The silhouette's triangles
 * are first reduced to their border edges, and those are sorted into one head-to-tail chain.
 * UpdateMesh then sets the texture step and samples the path ring by ring, and each ring is joined
 * to the one before by a quad per border edge. The edge map is shared state: its order and edge
 * directions decide which vertex copies the quads use and which way they face. It is refilled
 * during UpdateMesh only when empty, so a changed silhouette needs ProcessSilhouetteShape first.
 */
#include "framework/tracks/rendering/MeshExtrusionRenderer.h"

#include <algorithm>
#include <set>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderAssets.h"

namespace Tamsel::Gameplay::Tracks::Track {

namespace {

// Positions closer than 1e-5 are the same point of the silhouette.
bool ExtrusionPointsCoincide(Engine::Vector3 a, Engine::Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }

// Extent along x alone. The empty check must come first, because the iterators returned for an
// empty list can't be dereferenced.
float ExtrusionSilhouetteWidth(const std::vector<Engine::Vector3>& vertices) {
    if (vertices.empty()) return 0.0f;
    auto [lo, hi] = std::minmax_element(vertices.begin(), vertices.end(),
                                        [](const Engine::Vector3& a, const Engine::Vector3& b) { return a.x < b.x; });
    return hi->x - lo->x;
}

}  // namespace

// Smaller index first, so 3-7 and 7-3 give the same key and flipping an edge leaves its key valid.
std::string MeshExtrusionRenderer::Edge::GetKey() const {
    return std::to_string(std::min(m_A, m_B)) + "-" + std::to_string(std::max(m_A, m_B));
}

void MeshExtrusionRenderer::EdgeMap::Add(const Edge& edge) {
    const std::string key = edge.GetKey();
    if (Contains(key)) return;
    std::size_t slot = m_Slots.size();
    // Slot order for a quad with triangles 0,1,2 and 0,2,3: edge 0-2 goes into slot 1 and is
    // removed by the second triangle, then 0-3 takes slot 1 and 2-3 goes to slot 3. The order read
    // back is 0-1, 0-3, 1-2, 2-3.
    if (!m_Free.empty()) {
        slot = m_Free.back();
        m_Free.pop_back();
        m_Slots[slot] = edge;
    } else {
        m_Slots.emplace_back(edge);
    }
    m_Index.emplace(key, slot);
}

void MeshExtrusionRenderer::EdgeMap::Remove(const std::string& key) {
    auto it = m_Index.find(key);
    if (it == m_Index.end()) return;
    m_Slots[it->second].reset();
    m_Free.push_back(it->second);
    m_Index.erase(it);
}

// The free list has to go with the slots, or a later Add would write to a slot index that no
// longer exists.
void MeshExtrusionRenderer::EdgeMap::Clear() {
    m_Slots.clear();
    m_Free.clear();
    m_Index.clear();
}

std::vector<MeshExtrusionRenderer::Edge> MeshExtrusionRenderer::EdgeMap::InOrder() const {
    std::vector<Edge> out;
    out.reserve(m_Index.size());
    for (const auto& slot : m_Slots)
        if (slot) out.push_back(*slot);
    return out;
}

void MeshExtrusionRenderer::DescribeFields(Engine::FieldTable<MeshExtrusionRenderer>& f) {
    f.Field("SilhouetteShape", &MeshExtrusionRenderer::SilhouetteShape);
    f.Field("PieceName", &MeshExtrusionRenderer::m_PieceName);
    // The mapping is exposed as a bool: true selects Distance, false Legacy.
    f.Property("DistanceUvMapping", &MeshExtrusionRenderer::UsesDistanceUvMapping,
               &MeshExtrusionRenderer::SetDistanceUvMapping);
}

void MeshExtrusionRenderer::Awake() {
    ProcessSilhouetteShape();
    Initialize();
    UpdateMesh();
}

bool MeshExtrusionRenderer::HasUsableSilhouette() const {
    if (SilhouetteShape == nullptr) return false;
    const Engine::Mesh& shape = *SilhouetteShape;
    if (shape.triangles().size() < 3) return false;
    // A zero width is refused because GetMeshScale divides by it.
    return ExtrusionSilhouetteWidth(shape.vertices()) > 0.0f;
}

// An edge shared by two triangles is met twice and cancels itself, which leaves the border. The
// edges are cleared before any check, so a refused silhouette ends with none.
void MeshExtrusionRenderer::ProcessSilhouetteShape() {
    m_Edges.Clear();
    if (!HasUsableSilhouette()) return;
    const std::vector<Engine::Vector3>& v = SilhouetteShape->vertices();
    const std::vector<int> t = SilhouetteShape->triangles();
    const int count = static_cast<int>(v.size());
    for (int index : t)
        if (index < 0 || index >= count) return;  // a broken silhouette counts as none
    // The winding of the first triangle stands for the whole silhouette. Corners (0,0), (1,0),
    // (1,1) give z = 1, not reversed; the opposite order gives -1. SortEdges reads the flag, so it
    // is set before sorting.
    m_IsSilhouetteReversed = Engine::Vector3::Cross(v[t[1]] - v[t[0]], v[t[2]] - v[t[1]]).z < 0.0f;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Edge edges[3] = {{t[i], t[i + 1]}, {t[i], t[i + 2]}, {t[i + 1], t[i + 2]}};
        for (const Edge& edge : edges) {
            const std::string key = edge.GetKey();
            if (m_Edges.Contains(key))
                m_Edges.Remove(key);
            else
                m_Edges.Add(edge);
        }
    }
    // Must precede sorting: leftover seams between triangles would give the chain false branches.
    RemoveInnerEdges();
    SortEdges();
}

bool MeshExtrusionRenderer::AreEdgesEqual(const Edge& e1, const Edge& e2, const std::vector<Engine::Vector3>& v) const {
    if ((e1.A() == e2.A() && e1.B() == e2.B()) || (e1.A() == e2.B() && e1.B() == e2.A())) return true;
    return (ExtrusionPointsCoincide(v[e1.A()], v[e2.A()]) && ExtrusionPointsCoincide(v[e1.B()], v[e2.B()])) ||
           (ExtrusionPointsCoincide(v[e1.A()], v[e2.B()]) && ExtrusionPointsCoincide(v[e1.B()], v[e2.A()]));
}

// Finds seams that the key test misses, where neighbouring triangles have their own copies of the
// same points. If 1-2 and 5-6 lie on the same two positions, both keys are returned, since each
// edge is compared with all the others.
std::vector<std::string> MeshExtrusionRenderer::GetInnerEdges() const {
    std::vector<std::string> inner;
    if (SilhouetteShape == nullptr) return inner;
    const std::vector<Engine::Vector3>& v = SilhouetteShape->vertices();
    const std::vector<Edge> edges = m_Edges.InOrder();
    for (std::size_t i = 0; i < edges.size(); ++i) {
        for (std::size_t j = 0; j < edges.size(); ++j) {
            if (i != j && AreEdgesEqual(edges[i], edges[j], v)) {
                inner.push_back(edges[i].GetKey());
                break;
            }
        }
    }
    return inner;
}

void MeshExtrusionRenderer::RemoveInnerEdges() {
    for (const std::string& key : GetInnerEdges()) m_Edges.Remove(key);
}

// Starts from the edge in the lowest slot and keeps appending an unused edge that touches the
// loose end B, matched by position rather than index because corners may be duplicated.
void MeshExtrusionRenderer::SortEdges() {
    if (SilhouetteShape == nullptr || m_Edges.Empty()) return;
    const std::vector<Engine::Vector3>& v = SilhouetteShape->vertices();
    std::vector<Edge> entries = m_Edges.InOrder();
    const std::size_t n = entries.size();
    std::vector<bool> used(n, false);
    std::vector<Edge> chain;
    chain.reserve(n);
    Edge first = entries[0];
    // Fixes the starting direction: the first edge doesn't run towards greater z.
    if (v[first.B()].z > v[first.A()].z) first.FlipEdgePoints();
    chain.push_back(first);
    used[0] = true;
    std::size_t current = 0;
    while (chain.size() < n) {
        const Engine::Vector3 loose = v[chain.back().B()];
        bool found = false;
        for (std::size_t i = 0; i < n; ++i) {
            if (i == current || used[i]) continue;
            const bool atA = ExtrusionPointsCoincide(v[entries[i].A()], loose);
            const bool atB = ExtrusionPointsCoincide(v[entries[i].B()], loose);
            if (!atA && !atB) continue;
            Edge next = entries[i];
            // Makes the new edge begin at the loose end, so its B becomes the next loose end.
            if (atB) next.FlipEdgePoints();
            chain.push_back(next);
            used[i] = true;
            current = i;
            found = true;
            break;
        }
        if (!found) return;  // not one chain: keep the edges as found
    }
    // The map is untouched up to here, which lets the return above keep the old order. Clearing
    // also drops freed slots, so the edges added below are enumerated exactly in chain order.
    m_Edges.Clear();
    if (m_IsSilhouetteReversed) {
        // Reversing the order and flipping each edge keeps the chain head to tail: 0-1, 1-2
        // becomes 2-1, 1-0. The quads built from it then face the other way.
        std::reverse(chain.begin(), chain.end());
        for (Edge& edge : chain) edge.FlipEdgePoints();
    }
    for (const Edge& edge : chain) m_Edges.Add(edge);
}

// An index appears once per coinciding partner, so three vertices at one point yield 0, 0, 1, 1,
// 2, 2.
std::vector<int> MeshExtrusionRenderer::GetSilhouetteDuplicateVerticesIndexes() const {
    std::vector<int> out;
    if (SilhouetteShape == nullptr) return out;
    const std::vector<Engine::Vector3>& v = SilhouetteShape->vertices();
    for (std::size_t i = 0; i < v.size(); ++i)
        for (std::size_t j = 0; j < v.size(); ++j)
            if (i != j && ExtrusionPointsCoincide(v[i], v[j])) out.push_back(static_cast<int>(i));
    return out;
}

// Ignores the ratio here. The caller must ensure a silhouette is set and the index is in range.
Engine::Vector3 MeshExtrusionRenderer::GetVertex(float, int vertexIndex) const {
    return SilhouetteShape->vertices()[static_cast<std::size_t>(vertexIndex)];
}

Engine::Vector2 MeshExtrusionRenderer::GetUv(float, int vertexIndex) const {
    const std::vector<Engine::Vector2>& uv = SilhouetteShape->uv();
    const auto k = static_cast<std::size_t>(vertexIndex);
    return k < uv.size() ? uv[k] : Engine::Vector2{0.0f, 0.0f};
}

// A track width of 6 over a silhouette 2 wide gives 3. Without a usable width the scale stays 1.
float MeshExtrusionRenderer::GetMeshScale() const {
    const float width = SilhouetteShape ? ExtrusionSilhouetteWidth(SilhouetteShape->vertices()) : 0.0f;
    return width > 0.0f ? Width / width : 1.0f;
}

std::string MeshExtrusionRenderer::GetMeshName() const {
    if (!m_PieceName.empty()) return m_PieceName + "_" + gameObject()->name();
    return TrackPathRenderer::GetMeshName();
}

void MeshExtrusionRenderer::UpdateMesh() {
    TrackPath* path = Path();
    if (path == nullptr) return;
    if (m_Edges.Empty()) ProcessSilhouetteShape();
    const int quads = GetQuadCount(TrackDefinition);
    // V advance per ring. A length of 40 with a BaseVLength of 10 and 8 quads gives 0.5, so V has
    // grown by 4 at the last ring.
    m_UvIncrement = quads > 0 ? (path->Length() / BaseVLength) / static_cast<float>(quads) : 0.0f;
    m_LastUvPosition = 0.0f;
    TrackPathRenderer::UpdateMesh();
    BuildRings();
}

void MeshExtrusionRenderer::AddVertices(int index, float ratio, Engine::Vector3 position, Engine::Vector3 forward,
                                        Engine::Vector3, Engine::Vector3 up, std::vector<Engine::Vector3>& vertices,
                                        std::vector<int>& triangles, std::vector<Engine::Vector2>& uvs,
                                        std::vector<Engine::Vector3>& normals) {
    if (!HasUsableSilhouette()) return;
    const int start = static_cast<int>(vertices.size());
    const int count = SilhouetteShape->vertexCount();
    const float scale = GetMeshScale();
    const Engine::Quaternion rotation = Engine::Quaternion::LookRotation(forward, up);
    const std::vector<Engine::Vector3>& shapeNormals = SilhouetteShape->normals();
    for (int k = 0; k < count; ++k) {
        // The offset is added before the uniform scale, so it grows with it: an offset of 1 at
        // scale 3 moves the point by 3.
        const Engine::Vector3 q = Engine::Vector3::Scale(GetVertex(ratio, k), VertexScale) + VertexOffset;
        const Engine::Vector3 point = position + rotation * (q * scale);
        vertices.push_back(point);
        vertices.push_back(point);
        const Engine::Vector2 uv = GetUv(ratio, k);
        // Distance mapping continues V from ring to ring, while Legacy alternates between uv.y and
        // uv.y + 1 on even and odd rings.
        const float vCoord = m_UvMapping == ExtrusionUvMapping::Distance ? m_LastUvPosition + uv.y
                                                                         : uv.y + ((index % 2 != 0) ? 1.0f : 0.0f);
        uvs.emplace_back(uv.x + UOffset(), vCoord);
        uvs.emplace_back(uv.x + UOffset(), vCoord);
        const Engine::Vector3 normal =
            static_cast<std::size_t>(k) < shapeNormals.size() ? shapeNormals[k] : Engine::Vector3::zero;
        normals.push_back(normal);
        normals.push_back(normal);
    }
    // The first ring has nothing to join to; the size test also ensures that a full previous ring
    // is in the list.
    if (index > 0 && start >= 2 * count) {
        const int prev = start - 2 * count;
        std::set<int> seen;
        for (const Edge& edge : m_Edges.InOrder()) {
            // The first edge to touch a vertex takes its copy 0, a later one copy 1, which keeps
            // neighbouring faces apart. With 4 silhouette vertices, edge 0-1 coming first joins
            // rings 0 and 1 through 0, 2, 10 and 10, 8, 0.
            const int ca = seen.insert(edge.A()).second ? 0 : 1;
            const int cb = seen.insert(edge.B()).second ? 0 : 1;
            const int pa = prev + 2 * edge.A() + ca, pb = prev + 2 * edge.B() + cb;
            const int sa = start + 2 * edge.A() + ca, sb = start + 2 * edge.B() + cb;
            triangles.insert(triangles.end(), {pa, pb, sb, sb, sa, pa});
        }
    }
    m_LastUvPosition += m_UvIncrement;
}

void MeshExtrusionRenderer::BuildRings() {
    TrackPath* path = Path();
    if (path == nullptr || !HasUsableSilhouette()) return;
    // At least one quad, hence two rings. With 4 quads the ratios are 0, 0.25, 0.5, 0.75 and 1.
    const int quads = std::max(GetQuadCount(TrackDefinition), 1);
    std::vector<Engine::Vector3> vertices, normals;
    std::vector<int> triangles;
    std::vector<Engine::Vector2> uvs;
    for (int i = 0; i <= quads; ++i) {
        const float ratio = static_cast<float>(i) / static_cast<float>(quads);
        const Engine::Vector3 position = path->GetPointOnPath(ratio, Engine::Space::World);
        const Engine::Vector3 forward = path->transform()->TransformDirection(path->GetLocalForward(ratio));
        const Engine::Vector3 up = path->GetWorldUp(ratio);
        AddVertices(i, ratio, position, forward, Engine::Vector3::Cross(up, forward), up, vertices, triangles, uvs,
                    normals);
    }
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->setName(GetMeshName());
    // Taken before the vertices are moved into the mesh, as the colours need the count afterwards.
    const int vertexCount = static_cast<int>(vertices.size());
    mesh->setVertices(std::move(vertices));
    mesh->setNormals(std::move(normals));
    mesh->setUv(std::move(uvs));
    mesh->setColors(GetDefaultVertexColors(vertexCount, Engine::Color::white));
    mesh->setTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    // The filter and this renderer share one mesh. The filter is served first because the next
    // line moves the pointer away.
    if (Filter != nullptr) Filter->setMesh(mesh);
    SetMesh(std::move(mesh));
}

std::map<int, Engine::Vector3> MeshExtrusionRenderer::GetBorderVertices(bool worldSpace, bool startBorder) const {
    std::map<int, Engine::Vector3> out;
    if (SilhouetteShape == nullptr || m_Edges.Empty() || Mesh() == nullptr) return out;
    const int v = SilhouetteShape->vertexCount();
    const std::vector<Engine::Vector3>& built = Mesh()->vertices();
    const int l = static_cast<int>(built.size());
    // A ring holds two entries per silhouette vertex, so the end border is the last 2 * v entries:
    // 40 to 47 for 48 built vertices and v = 4. The loop clamps both bounds to the built list.
    const int from = startBorder ? 0 : l - 2 * v;
    const int to = startBorder ? 4 * v : l + 2 * v;
    for (int i = std::max(from, 0); i < std::min(to, l); ++i) {
        if (startBorder && i % 4 >= 2) continue;
        Engine::Vector3 p = built[static_cast<std::size_t>(i)];
        if (worldSpace && Filter != nullptr) p = Filter->transform()->TransformPoint(p);
        out.emplace(i, p);
    }
    return out;
}

Engine::Vector3 MeshExtrusionRenderer::GetVertexAverage(const std::vector<Engine::Vector3>& vertices) {
    // An empty list yields zero instead of a division by zero.
    if (vertices.empty()) return Engine::Vector3::zero;
    Engine::Vector3 sum = Engine::Vector3::zero;
    for (const Engine::Vector3& p : vertices) sum += p;
    return sum / static_cast<float>(vertices.size());
}

Engine::Vector3 MeshExtrusionRenderer::GetMeshLocalPoint(Engine::Vector3 worldPosition) const {
    return Filter != nullptr ? Filter->transform()->InverseTransformPoint(worldPosition) : worldPosition;
}

}  // namespace Tamsel::Gameplay::Tracks::Track

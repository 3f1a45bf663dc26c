/*
 * Extends the base sweep of a silhouette along a track path with a blend to a wider silhouette, a
 * separate texture V for each silhouette vertex, and caps at the two ends. UpdateMesh drives a
 * build: it removes old marker objects, resets the V distances, runs the base sweep and then
 * appends the caps. GetVertex supplies the blended outline to the caps, so they follow the widened
 * shape. Building waits for m_IsInitializedForEditor. Marker objects made by AddReferenceMesh stay
 * listed in m_MeshFilters until CleanUpBaking destroys them.
 */
#include "game/tracks/meshes/TRMeshExtrusionRenderer.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"

namespace Tamsel::Racing {

namespace {

// Sets the v of every UV to 0 (u kept) and stores them back in the mesh.
void TRExtrusionFlattenV(Engine::Mesh* mesh) {
    if (mesh == nullptr) return;
    std::vector<Engine::Vector2> uv = mesh->uv();
    for (Engine::Vector2& p : uv) p.y = 0.0f;
    // Writes into the mesh that was passed in, so any other holder of the same silhouette sees the
    // flattened values too.
    mesh->setUv(std::move(uv));
}

}  // namespace

void TRMeshExtrusionRenderer::DescribeFields(Engine::FieldTable<TRMeshExtrusionRenderer>& f) {
    // The V distances, the quad counter and the marker filters are left out, because they are
    // working state filled while a mesh is built or a marker added.
    f.Field("m_WideSilhoutte", &TRMeshExtrusionRenderer::m_WideSilhoutte);
    f.Field("m_WideRatio", &TRMeshExtrusionRenderer::m_WideRatio);
    f.Field("m_CapStart", &TRMeshExtrusionRenderer::m_CapStart);
    f.Field("m_CapEnd", &TRMeshExtrusionRenderer::m_CapEnd);
    f.Field("m_IndependentV", &TRMeshExtrusionRenderer::m_IndependentV);
    f.Field("m_IsInitializedForEditor", &TRMeshExtrusionRenderer::m_IsInitializedForEditor);
    f.Field("m_ReverseNormals", &TRMeshExtrusionRenderer::m_ReverseNormals);
    f.Field("m_MeshOptimizeFactor", &TRMeshExtrusionRenderer::m_MeshOptimizeFactor);
}

void TRMeshExtrusionRenderer::SetReferenceAnchor(Engine::Transform* anchor) { m_ReferenceAnchor = anchor; }

bool TRMeshExtrusionRenderer::HasWideSilhouette() const {
    // A curve with fewer than two keys counts as no widening. GetWideRatio uses the same limit and
    // returns 0, which makes the blends give the base silhouette.
    return m_WideSilhoutte != nullptr && m_WideRatio.length() >= 2;
}

std::shared_ptr<Engine::Material> TRMeshExtrusionRenderer::Material() const {
    return Renderer != nullptr ? Renderer->sharedMaterial() : nullptr;
}

void TRMeshExtrusionRenderer::Awake() {
    // Baked meshes are drawn while the game runs: nothing is swept then.
    if (Engine::Application::isPlaying()) SilhouetteShape = nullptr;
    // Runs after the silhouette is cleared, so while the game plays the base class wakes without a
    // shape to sweep.
    if (m_IsInitializedForEditor) MeshExtrusionRenderer::Awake();
}

void TRMeshExtrusionRenderer::Initialize() {
    if (m_IsInitializedForEditor) TrackPathRenderer::Initialize();
}

void TRMeshExtrusionRenderer::UpdateMesh() {
    if (!m_IsInitializedForEditor) return;
    // Also removes the reference markers left by an earlier bake, so a marker that should outlast
    // a rebuild has to be added after it.
    CleanUpBaking();
    m_CurrentQuad = 0;
    // Without this reset, V would carry on from the end of the previous build and shift the
    // texture at each rebuild.
    std::fill(m_LastVPositions.begin(), m_LastVPositions.end(), 0.0f);
    MeshExtrusionRenderer::UpdateMesh();
    Engine::Mesh* mesh = Mesh().get();
    // Without caps the mesh is finished as the base left it, and the copying below is skipped.
    if (mesh == nullptr || (!m_CapStart && !m_CapEnd)) return;
    std::vector<Engine::Vector3> vertices = mesh->vertices();
    std::vector<Engine::Vector2> uvs = mesh->uv();
    std::vector<Engine::Vector3> normals = mesh->normals();
    std::vector<int> triangles = mesh->triangles();
    const Engine::Transform* anchor = m_ReferenceAnchor.get();
    // The start cap faces back along the path, the end cap forward.
    if (m_CapStart) AddCap(0.0f, anchor, vertices, uvs, normals, triangles, !IsSilhouetteReversed());
    // With a silhouette that is not reversed, the start cap has its triangles turned and the end
    // cap keeps them; a reversed silhouette swaps the two.
    if (m_CapEnd) AddCap(1.0f, anchor, vertices, uvs, normals, triangles, IsSilhouetteReversed());
    // Read before the vertices are moved into the mesh, as the vector's size cannot be relied on
    // afterwards.
    const int count = static_cast<int>(vertices.size());
    // The new triangles refer to the cap vertices, so they go in last; until then the mesh has no
    // triangles at all.
    mesh->setTriangles({});
    mesh->setVertices(std::move(vertices));
    mesh->setUv(std::move(uvs));
    mesh->setNormals(std::move(normals));
    mesh->setColors(GetDefaultVertexColors(count, Engine::Color::white));
    mesh->setTriangles(std::move(triangles));
}

void TRMeshExtrusionRenderer::ProcessSilhouetteShape() {
    // Flattening comes before the base processing, so the base sees a v of 0. AddVertices adds a
    // vertex's own v to the distance travelled, and with 0 there the distance alone decides.
    TRExtrusionFlattenV(SilhouetteShape.get());
    TRExtrusionFlattenV(m_WideSilhoutte.get());
    // One running distance per silhouette vertex, or an empty list without a silhouette.
    m_LastVPositions.assign(SilhouetteShape ? static_cast<std::size_t>(SilhouetteShape->vertexCount()) : 0u, 0.0f);
    MeshExtrusionRenderer::ProcessSilhouetteShape();
}

float TRMeshExtrusionRenderer::GetWideRatio(float ratio) const {
    return m_WideRatio.length() >= 2 ? m_WideRatio.Evaluate(ratio) : 0.0f;
}

Engine::Vector3 TRMeshExtrusionRenderer::GetVertex(float ratio, int vertexIndex) const {
    const Engine::Vector3 base = MeshExtrusionRenderer::GetVertex(ratio, vertexIndex);
    if (m_WideSilhoutte == nullptr) return base;
    const auto k = static_cast<std::size_t>(vertexIndex);
    const auto& wide = m_WideSilhoutte->vertices();
    // A wide silhouette must match the base vertex for vertex; one that does not is ignored there.
    if (k >= wide.size()) return base;
    // Where the curve gives 0.25, a base x of 2 and a wide x of 6 make 3. The clamp keeps a curve
    // that overshoots 0..1 from pushing the vertex past either silhouette.
    return Engine::Vector3::Lerp(base, wide[k], std::clamp(GetWideRatio(ratio), 0.0f, 1.0f));
}

Engine::Vector2 TRMeshExtrusionRenderer::GetUv(float ratio, int vertexIndex) const {
    const Engine::Vector2 base = MeshExtrusionRenderer::GetUv(ratio, vertexIndex);
    if (m_WideSilhoutte == nullptr) return base;
    const auto k = static_cast<std::size_t>(vertexIndex);
    const auto& wide = m_WideSilhoutte->uv();
    // Checked on its own because a mesh can hold fewer UVs than vertices, so passing the check in
    // GetVertex says nothing about this list.
    if (k >= wide.size()) return base;
    return Engine::Vector2::Lerp(base, wide[k], std::clamp(GetWideRatio(ratio), 0.0f, 1.0f));
}

void TRMeshExtrusionRenderer::AddVertices(int index, float ratio, Engine::Vector3 position, Engine::Vector3 forward,
                                          Engine::Vector3 right, Engine::Vector3 up,
                                          std::vector<Engine::Vector3>& vertices, std::vector<int>& triangles,
                                          std::vector<Engine::Vector2>& uvs, std::vector<Engine::Vector3>& normals) {
    // Marks where the new ring starts; the V values below are written relative to it.
    const std::size_t before = vertices.size();
    MeshExtrusionRenderer::AddVertices(index, ratio, position, forward, right, up, vertices, triangles, uvs, normals);
    if (vertices.size() == before) return;
    ++m_CurrentQuad;
    if (!m_IndependentV || UvMapping() != Gameplay::Tracks::Track::ExtrusionUvMapping::Distance) return;
    // Each silhouette vertex runs its own V: the distance it travelled, so
    // the texture is not stretched on the outside of a bend.
    const int count = SilhouetteShape->vertexCount();
    if (m_LastVPositions.size() != static_cast<std::size_t>(count)) m_LastVPositions.assign(count, 0.0f);
    for (int k = 0; k < count; ++k) {
        // The first ring has nothing behind it and starts at distance 0. The base call must
        // already have appended the new ring, since GetVIncrement measures from the end of the
        // list.
        if (index > 0) m_LastVPositions[static_cast<std::size_t>(k)] += GetVIncrement(k, vertices);
        const float v = m_LastVPositions[static_cast<std::size_t>(k)] + GetUv(ratio, k).y;
        // Each silhouette vertex owns two neighbouring entries in the ring, and both get the same
        // V: with before = 12 and k = 2 these are entries 16 and 17.
        uvs[before + 2 * static_cast<std::size_t>(k)].y = v;
        uvs[before + 2 * static_cast<std::size_t>(k) + 1].y = v;
    }
}

float TRMeshExtrusionRenderer::GetVIncrement(int vertexIndex, const std::vector<Engine::Vector3>& vertices) const {
    // The negated comparison turns away a zero, negative or NaN length before it is used as the
    // divisor.
    if (SilhouetteShape == nullptr || !(BaseVLength > 0.0f)) return 0.0f;
    const int v = SilhouetteShape->vertexCount();
    // Picks the second entry of the vertex's pair in the newest ring; the same entry one ring
    // earlier lies 2 * v back. With 3 silhouette vertices, 12 vertices in the list and vertexIndex
    // 1, i is 9 and is compared with 3. A distance of 2 over a BaseVLength of 4 then adds 0.5.
    const int i = static_cast<int>(vertices.size()) - 2 * v + 2 * vertexIndex + 1;
    if (i < 2 * v || i >= static_cast<int>(vertices.size())) return 0.0f;  // no earlier ring
    return Engine::Vector3::Distance(vertices[static_cast<std::size_t>(i)],
                                     vertices[static_cast<std::size_t>(i - 2 * v)]) /
           BaseVLength;
}

void TRMeshExtrusionRenderer::AddCap(float ratio, const Engine::Transform* referenceAnchor,
                                     std::vector<Engine::Vector3>& vertices, std::vector<Engine::Vector2>& uvs,
                                     std::vector<Engine::Vector3>& normals, std::vector<int>& triangles,
                                     bool reverseTriangles) const {
    TrackPath* path = Path();
    if (path == nullptr || !HasUsableSilhouette()) return;
    // The cap gets its own vertices instead of sharing the sweep's, so it can carry its own UVs
    // and normals; its indices are shifted by this start.
    const int first = static_cast<int>(vertices.size());
    // Without an anchor, points and directions stay in world space.
    const auto toLocal = [referenceAnchor](Engine::Vector3 p) {
        return referenceAnchor != nullptr ? referenceAnchor->InverseTransformPoint(p) : p;
    };
    const auto toLocalDirection = [referenceAnchor](Engine::Vector3 d) {
        return referenceAnchor != nullptr ? referenceAnchor->InverseTransformDirection(d) : d;
    };
    const Engine::Vector3 c = toLocal(path->GetPointOnPath(ratio, Engine::Space::World));
    // The forward is local to the path and has to pass through world space first; the up vector
    // below is already in world space.
    const Engine::Vector3 f = toLocalDirection(path->transform()->TransformDirection(path->GetLocalForward(ratio)));
    const Engine::Vector3 u = toLocalDirection(path->GetWorldUp(ratio));
    // Turns the silhouette's z axis along the path and its y axis toward up, so that its xy plane
    // stands across the path.
    const Engine::Quaternion rotation = Engine::Quaternion::LookRotation(f, u);
    const float scale = GetMeshScale();
    const Engine::Mesh& shape = *SilhouetteShape;
    for (int k = 0; k < shape.vertexCount(); ++k) {
        // The offset is added before the mesh scale is applied, so it is scaled too: x = 1 with
        // VertexScale 2, VertexOffset 3 and mesh scale 10 ends at 50.
        const Engine::Vector3 q = Engine::Vector3::Scale(GetVertex(ratio, k), VertexScale) + VertexOffset;
        vertices.push_back(c + rotation * (q * scale));
    }
    // The second UV set is preferred because ProcessSilhouetteShape sets every v of the first to
    // 0, which would squeeze a flat cap's texture into a line.
    const std::vector<Engine::Vector2>& capUv = !shape.uv2().empty() ? shape.uv2() : shape.uv();
    for (int k = 0; k < shape.vertexCount(); ++k)
        uvs.push_back(static_cast<std::size_t>(k) < capUv.size() ? capUv[static_cast<std::size_t>(k)]
                                                                 : Engine::Vector2{0.0f, 0.0f});
    // Missing normals are filled with zero, as missing UVs are above, so that both lists stay as
    // long as the vertex list.
    for (int k = 0; k < shape.vertexCount(); ++k)
        normals.push_back(static_cast<std::size_t>(k) < shape.normals().size()
                              ? shape.normals()[static_cast<std::size_t>(k)]
                              : Engine::Vector3::zero);
    std::vector<int> cap = shape.triangles();
    // With first = 24, a triangle 0, 2, 1 becomes 24, 26, 25. Only the copy is changed, so the
    // silhouette can be used again for the other cap.
    for (int& index : cap) index += first;
    if (reverseTriangles) ReverseTriangles(cap);
    triangles.insert(triangles.end(), cap.begin(), cap.end());
}

void TRMeshExtrusionRenderer::ReverseTriangles(std::vector<int>& triangles) {
    // Swapping the outer indices flips the winding, so 0, 2, 1 becomes 1, 2, 0 and faces the other
    // way. The i + 2 test leaves an empty list or an incomplete last triangle alone.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) std::swap(triangles[i], triangles[i + 2]);
}

std::shared_ptr<Engine::Mesh> TRMeshExtrusionRenderer::BuildReferenceMesh() {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->setName(REFERENCE_POINT_SCENENODE_NAME);
    mesh->setVertices({{0, 0, 0}, {0.1f, 0, 0}, {0, 0, 0.1f}, {-0.1f, 0, 0}, {0, 0, -0.1f}});
    mesh->setUv({{0, 0}, {0.5f, 0}, {0, 0.5f}, {-0.5f, 0}, {0, -0.5f}});
    // Two triangles meet at the centre: one between +x and +z, the other between -z and -x, both
    // flat at y = 0.
    mesh->setTriangles({0, 2, 1, 0, 4, 3});
    // Must follow the vertices and triangles, from which the normals are worked out.
    mesh->RecalculateNormals();
    return mesh;
}

void TRMeshExtrusionRenderer::AddReferenceMesh() {
    // A sibling standing where the renderer's object stands, drawn like it,
    // with the marker mesh. It is made afresh rather than copied, so that no
    // second extrusion renderer wakes with it.
    Engine::Transform* self = transform();
    Engine::GameObject* marker = Engine::GameObject::Create(REFERENCE_POINT_SCENENODE_NAME, self->parent());
    // Local values can be copied straight over because both objects have the same parent. The
    // local scale is not copied.
    marker->transform()->setLocalPosition(self->localPosition());
    marker->transform()->setLocalRotation(self->localRotation());
    auto* filter = marker->AddComponent<Engine::MeshFilter>();
    filter->setSharedMesh(BuildReferenceMesh());
    marker->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(Material());
    // This entry is what lets CleanUpBaking find the marker and destroy it.
    m_MeshFilters.emplace_back(filter);
}

void TRMeshExtrusionRenderer::CleanUpBaking() {
    // The list is emptied before anything is destroyed, so a call that comes back here during
    // destruction finds nothing left to do.
    const auto filters = std::move(m_MeshFilters);
    m_MeshFilters.clear();
    for (const auto& filter : filters) {
        // The renderer's own filter and its own object are spared, since destroying that object
        // would take this component with it.
        if (!filter || filter.get() == Filter) continue;
        if (Engine::GameObject* object = filter->gameObject(); object != nullptr && object != gameObject())
            Engine::Object::DestroyImmediate(object);
    }
}

}  // namespace Tamsel::Racing

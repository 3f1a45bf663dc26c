/*
 * Turns a scene or template document into navigation data in three stages: BakeDocument finds and
 * builds the document, Collect walks its object tree for world-space triangles, and Bake runs
 * those through Recast's voxel pipeline. The stages share only a plain triangle list, so Bake
 * needs no game objects. Winding matters throughout, because Recast marks a triangle walkable by
 * how far its normal points up. A failed bake returns null and puts its message in the caller's
 * optional error string, while an unknown layer name is only logged.
 */
#include "engine/navigation/NavMeshBaker.h"

#include <Recast.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

void NavMeshBuildSettings::DescribeFields(FieldTable<NavMeshBuildSettings>& f) {
    f.Field("m_AgentRadius", &NavMeshBuildSettings::m_AgentRadius);
    f.Field("m_AgentHeight", &NavMeshBuildSettings::m_AgentHeight);
    f.Field("m_AgentMaxSlope", &NavMeshBuildSettings::m_AgentMaxSlope);
    f.Field("m_AgentClimb", &NavMeshBuildSettings::m_AgentClimb);
    f.Field("m_CellSize", &NavMeshBuildSettings::m_CellSize);
    f.Field("m_CellHeight", &NavMeshBuildSettings::m_CellHeight);
    f.Field("m_MinRegionArea", &NavMeshBuildSettings::m_MinRegionArea);
    f.Field("m_MaxEdgeLength", &NavMeshBuildSettings::m_MaxEdgeLength);
    f.Field("m_MaxSimplificationError", &NavMeshBuildSettings::m_MaxSimplificationError);
    f.Field("m_Layers", &NavMeshBuildSettings::m_Layers);
}

void NavMeshBakeSettings::DescribeFields(FieldTable<NavMeshBakeSettings>& f) {
    f.Embed(&NavMeshBakeSettings::m_Settings);
}

// Each triangle brings its own three vertices, so none are shared: with 6 vertices already stored,
// the new indices are 6, 7 and 8. The base must be read before the insert.
void NavMeshBakeGeometry::AddTriangle(Vector3 a, Vector3 b, Vector3 c) {
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    triangles.insert(triangles.end(), {base, base + 1, base + 2});
}

namespace {

/// The twelve triangles of a box, each facing out (front faces as the physics queries read them).
void NavBakeAddBox(NavMeshBakeGeometry& geometry, Vector3 center, const Vector3 axes[3], Vector3 half) {
    Vector3 corner[8];
    // Bits 0, 1 and 2 of the corner number pick the positive side of the three axes, so corner 5
    // (binary 101) lies at +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        corner[i] = center + axes[0] * (i & 1 ? half.x : -half.x) + axes[1] * (i & 2 ? half.y : -half.y) +
                    axes[2] * (i & 4 ? half.z : -half.z);
    // Each row goes round the rim of its face, which lets the face be cut along its a-c diagonal.
    // The rows do not share one winding; the test below settles it.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& face : kFaces) {
        const Vector3 a = corner[face[0]], b = corner[face[1]], c = corner[face[2]], d = corner[face[3]];
        const Vector3 mid = (a + b + c + d) * 0.25f;
        // The face points out when its normal agrees with the direction from the box centre to the
        // face centre. Without the swap below, a top face could have a normal pointing down and
        // Recast would not count it as walkable.
        const bool outward = Vector3::Dot(Vector3::Cross(b - a, c - a), mid - center) > 0.0f;
        if (outward) {
            geometry.AddTriangle(a, b, c);
            geometry.AddTriangle(a, c, d);
        } else {
            geometry.AddTriangle(a, c, b);
            geometry.AddTriangle(a, d, c);
        }
    }
}

void NavBakeAddBounds(NavMeshBakeGeometry& geometry, Vector3 min, Vector3 max) {
    const Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
    NavBakeAddBox(geometry, (min + max) * 0.5f, axes, (max - min) * 0.5f);
}

// An inactive object ends the walk for its whole subtree. The layer is tested for each object
// alone, so children of an object on a layer left out are still visited.
void NavBakeCollectObject(GameObject* object, int layerMask, NavMeshBakeGeometry& geometry) {
    if (object == nullptr || !object->activeSelf()) return;
    if ((layerMask & (1 << object->layer())) != 0) {
        const Matrix4x4& toWorld = object->transform()->localToWorldMatrix();
        for (MeshFilter* filter : object->GetComponents<MeshFilter>()) {
            const auto& mesh = filter->sharedMesh();
            if (!mesh) continue;
            const std::vector<int> triangles = mesh->triangles();
            const auto& vertices = mesh->vertices();
            for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
                geometry.AddTriangle(toWorld.MultiplyPoint3x4(vertices[triangles[t]]),
                                     toWorld.MultiplyPoint3x4(vertices[triangles[t + 1]]),
                                     toWorld.MultiplyPoint3x4(vertices[triangles[t + 2]]));
        }
        for (Collider* collider : object->GetComponents<Collider>()) {
            if (!collider->enabled() || collider->isTrigger()) continue;
            // World shapes are added as they come, without the object's matrix that mesh vertices
            // need. Whatever is neither a box nor a mesh with triangles falls through to its
            // axis-aligned bounds, so a sphere is baked as a cube around it.
            const ColliderWorldShape& shape = collider->WorldShape();
            if (shape.kind == ColliderWorldShape::Kind::Box) {
                NavBakeAddBox(geometry, shape.convex.p[0], shape.convex.axis, shape.convex.half);
            } else if (shape.kind == ColliderWorldShape::Kind::Mesh && shape.triangles != nullptr) {
                const auto& tris = *shape.triangles;
                for (std::size_t t = 0; t + 2 < tris.size(); t += 3)
                    geometry.AddTriangle(shape.vertices[tris[t]], shape.vertices[tris[t + 1]],
                                         shape.vertices[tris[t + 2]]);
            } else {
                NavBakeAddBounds(geometry, shape.bounds.min, shape.bounds.max);
            }
        }
    }
    Transform* transform = object->transform();
    for (int i = 0; i < transform->childCount(); ++i)
        NavBakeCollectObject(transform->GetChild(i)->gameObject(), layerMask, geometry);
}

bool NavBakeFail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

void NavMeshBaker::Collect(const std::vector<GameObject*>& roots, const NavMeshBuildSettings& settings,
                           NavMeshBakeGeometry& geometry) {
    // An empty list selects every layer. A list holding only unknown names leaves the mask at 0,
    // so nothing is collected and Bake reports that there is no geometry.
    int mask = 0;
    if (settings.m_Layers.empty()) mask = ~0;
    for (const std::string& name : settings.m_Layers) {
        const int layer = LayerMask::NameToLayer(name);
        if (layer < 0)
            Debug::LogError("Navigation bake: no layer is named '" + name + "'; it is left out.");
        else
            mask |= 1 << layer;
    }
    for (GameObject* root : roots) NavBakeCollectObject(root, mask, geometry);
}

std::shared_ptr<NavMeshData> NavMeshBaker::Bake(const NavMeshBakeGeometry& geometry, const NavMeshBuildSettings& s,
                                                std::string* error) {
    if (geometry.triangles.empty()) {
        NavBakeFail(error, "there is no geometry on the chosen layers");
        return nullptr;
    }
    // Written as !(x > 0) so that a NaN cell size or height is refused too. The divisions below
    // rely on cell sizes above 0.
    if (!(s.m_CellSize > 0.0f) || !(s.m_CellHeight > 0.0f) || !(s.m_AgentHeight > 0.0f) || s.m_AgentRadius < 0.0f ||
        s.m_AgentClimb < 0.0f) {
        NavBakeFail(error, "the cell sizes and the agent height must be above 0, the radius and climb 0 or more");
        return nullptr;
    }
    std::vector<float> verts(geometry.vertices.size() * 3);
    float bmin[3] = {FLT_MAX, FLT_MAX, FLT_MAX}, bmax[3] = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
    for (std::size_t i = 0; i < geometry.vertices.size(); ++i) {
        const float v[3] = {geometry.vertices[i].x, geometry.vertices[i].y, geometry.vertices[i].z};
        for (int k = 0; k < 3; ++k) {
            verts[i * 3 + k] = v[k];
            bmin[k] = std::min(bmin[k], v[k]);
            bmax[k] = std::max(bmax[k], v[k]);
        }
    }
    // Only the top is raised, which gives the grid some height even when all the geometry lies in
    // one flat plane.
    bmax[1] += s.m_AgentHeight;
    const int nverts = static_cast<int>(geometry.vertices.size());
    const int ntris = static_cast<int>(geometry.triangles.size() / 3);
    // Recast wants whole cells. Height and radius round up so the clearance is not less than
    // asked, and climb rounds down so no higher step is allowed. With cells of 0.25, a height of 2
    // gives 8, a climb of 0.4 gives 1 (from 1.6) and a radius of 0.6 gives 3 (from 2.4).
    const int walkableHeight = static_cast<int>(std::ceil(s.m_AgentHeight / s.m_CellHeight));
    const int walkableClimb = static_cast<int>(std::floor(s.m_AgentClimb / s.m_CellHeight));
    const int walkableRadius = static_cast<int>(std::ceil(s.m_AgentRadius / s.m_CellSize));
    // An area is divided by the area of a cell: 2 square units with cells of 0.25 make 32 cells.
    const int minRegion = static_cast<int>(s.m_MinRegionArea / (s.m_CellSize * s.m_CellSize));
    const int maxEdge = static_cast<int>(s.m_MaxEdgeLength / s.m_CellSize);

    rcContext context(false);
    int width = 0, height = 0;
    rcCalcGridSize(bmin, bmax, s.m_CellSize, &width, &height);
    // The limit is 67,108,864 columns, for example 8192 by 8192, or about 819 units square with
    // cells of 0.1. The product is taken in 64 bits so that it cannot overflow an int before the
    // comparison.
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > 64ll * 1024 * 1024) {
        NavBakeFail(error, "the geometry is too large for the cell size");
        return nullptr;
    }
    // Owns the Recast objects so that each return below, failed or not, frees them. An allocation
    // may give null, which the chain below checks before use.
    struct Freer {
        rcHeightfield* hf = rcAllocHeightfield();
        rcCompactHeightfield* chf = rcAllocCompactHeightfield();
        rcContourSet* contours = rcAllocContourSet();
        rcPolyMesh* mesh = rcAllocPolyMesh();
        ~Freer() {
            rcFreeHeightField(hf);
            rcFreeCompactHeightfield(chf);
            rcFreeContourSet(contours);
            rcFreePolyMesh(mesh);
        }
    } r;
    std::vector<unsigned char> areas(ntris, 0);
    // The order counts: the heightfield must exist first, and the triangles must be marked before
    // rasterising reads their areas. Marking returns nothing, so the comma operator fits it into
    // the chain.
    const bool built = r.hf && r.chf && r.contours && r.mesh &&
                       rcCreateHeightfield(&context, *r.hf, width, height, bmin, bmax, s.m_CellSize, s.m_CellHeight) &&
                       (rcMarkWalkableTriangles(&context, s.m_AgentMaxSlope, verts.data(), nverts,
                                                geometry.triangles.data(), ntris, areas.data()),
                        rcRasterizeTriangles(&context, verts.data(), nverts, geometry.triangles.data(), areas.data(),
                                             ntris, *r.hf, walkableClimb));
    if (!built) {
        NavBakeFail(error, "Recast could not rasterise the geometry");
        return nullptr;
    }
    // The low obstacle filter makes small steps such as kerbs walkable again, so it runs before
    // the ledge filter, which would otherwise have its result undone. The last filter drops spans
    // with too little free height above them.
    rcFilterLowHangingWalkableObstacles(&context, walkableClimb, *r.hf);
    rcFilterLedgeSpans(&context, walkableHeight, walkableClimb, *r.hf);
    rcFilterWalkableLowHeightSpans(&context, walkableHeight, *r.hf);
    // Each step feeds on the one before, and || stops at the first failure. Erosion comes before
    // the regions so that they are built from ground already kept clear of walls, and the regions
    // need the distance field. Islands below minRegion cells are dropped, and regions below four
    // times that are merged into neighbours where possible.
    if (!rcBuildCompactHeightfield(&context, walkableHeight, walkableClimb, *r.hf, *r.chf) ||
        !rcErodeWalkableArea(&context, walkableRadius, *r.chf) || !rcBuildDistanceField(&context, *r.chf) ||
        !rcBuildRegions(&context, *r.chf, 0, minRegion, minRegion * 4) ||
        !rcBuildContours(&context, *r.chf, s.m_MaxSimplificationError, maxEdge, *r.contours) ||
        !rcBuildPolyMesh(&context, *r.contours, NavMeshData::kMaxCorners, *r.mesh)) {
        NavBakeFail(error, "Recast could not build the polygons");
        return nullptr;
    }
    if (r.mesh->npolys == 0) {
        NavBakeFail(error, "nothing on the chosen layers is walkable for the agent");
        return nullptr;
    }
    auto data = DataAsset::CreateInstance<NavMeshData>();
    data->m_AgentRadius = s.m_AgentRadius;
    data->m_AgentHeight = s.m_AgentHeight;
    data->m_AgentMaxSlope = s.m_AgentMaxSlope;
    data->m_AgentClimb = s.m_AgentClimb;
    const rcPolyMesh& m = *r.mesh;
    data->m_CellSize = m.cs;
    data->m_CellHeight = m.ch;
    for (int i = 0; i < m.nverts; ++i) {
        const unsigned short* v = &m.verts[i * 3];
        // Recast's vertices are whole cell counts from the grid's lower corner: with bmin x at -10
        // and cells of 0.1, a count of 25 becomes -7.5.
        data->m_Vertices.emplace_back(m.bmin[0] + v[0] * m.cs, m.bmin[1] + v[1] * m.ch, m.bmin[2] + v[2] * m.cs);
    }
    for (int i = 0; i < m.npolys; ++i) {
        NavMeshPolygon polygon;
        // A polygon takes 2 * nvp entries, its corners first and then its neighbour links, so with
        // nvp 6 polygon 2 starts at entry 24. Unused corner slots hold the null index, which ends
        // the loop. The links are not copied, since shared vertex indices already tell which
        // polygons join.
        const unsigned short* p = &m.polys[i * m.nvp * 2];
        for (int j = 0; j < m.nvp && p[j] != RC_MESH_NULL_IDX; ++j) polygon.m_Indices.push_back(p[j]);
        polygon.m_Area = 0;
        data->m_Polygons.push_back(std::move(polygon));
    }
    // One refused polygon fails the whole bake. The exact problem is in the log, as Validate
    // reports it there; the error string carries only the general message.
    if (!data->Validate()) {
        NavBakeFail(error, "the baked polygons did not pass the navigation data's check");
        return nullptr;
    }
    return data;
}

std::shared_ptr<NavMeshData> NavMeshBaker::BakeDocument(std::string_view document, std::string* error) {
    // The first match wins: a file on disk, then a name in the scenes folder, then a plain
    // resource path.
    std::optional<std::string> text;
    std::string name(document);
    if (std::filesystem::is_regular_file(std::filesystem::path(name))) text = FileUtil::ReadAll(name);
    if (!text) text = Resources::LoadText(std::string(Content::kScenesFolder).append("/").append(name));
    if (!text) text = Resources::LoadText(name);
    if (!text) {
        NavBakeFail(error, "no scene, template or file is named " + name);
        return nullptr;
    }
    // Parsing runs with exceptions off, so broken text gives a discarded value instead of a throw.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        NavBakeFail(error, name + " is not a JSON document");
        return nullptr;
    }
    std::vector<GameObject*> roots;
    // Declared outside the branch because it owns the template's objects, which roots points to as
    // raw pointers until Collect has run.
    std::unique_ptr<GameObject> templateRoot;
    if (json.contains("roots")) {
        Scene scene = SceneManager::CreateScene("NavMeshBake " + name);
        if (!Content::BuildScene(json, scene, name)) {
            NavBakeFail(error, name + " could not be built");
            return nullptr;
        }
        roots = scene.GetRootGameObjects();
    } else {
        templateRoot = Content::BuildTemplate(json, name);
        if (!templateRoot) {
            NavBakeFail(error, name + " could not be built");
            return nullptr;
        }
        roots.push_back(templateRoot.get());
    }
    // Keeps the defaults unless a root holds a settings component; the search follows the order of
    // the roots and stops at the first.
    NavMeshBuildSettings settings;
    for (GameObject* root : roots)
        if (auto* found = root->GetComponentInChildren<NavMeshBakeSettings>(true)) {
            settings = found->m_Settings;
            break;
        }
    NavMeshBakeGeometry geometry;
    Collect(roots, settings, geometry);
    return Bake(geometry, settings, error);
}

}  // namespace Engine

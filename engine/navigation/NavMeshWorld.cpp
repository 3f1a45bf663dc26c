// The navigation world over Detour, and the agents' steering.
//
// Steering, once a frame after the updates (every enabled agent in the
// order it was enabled, then the push-apart pass):
// 1. An agent whose polygon left the world is off the surface (warning). An
//    object moved from outside re-places its agent there.
// 2. A pending goal asked for in an earlier frame is searched (bounded: a
//    partial path ends at the reachable point nearest the goal).
// 3. The desired velocity points across the surface at the next corner of
//    the corridor with the agent's speed; with auto braking the speed is
//    held to sqrt(2 * acceleration * d), d the distance left to the
//    stopping distance from the end, so the agent comes to rest there;
//    stopped, or within the stopping distance, it is zero.
// 4. The velocity turns toward the desired one by at most acceleration * dt
//    (a velocity written by a caller is where this starts from); a velocity
//    smaller than that step that has nothing left to reach becomes zero.
// 5. The agent moves by velocity * dt along the surface (never off it; a
//    boundary takes away the part across it), and its velocity becomes what
//    it really moved. At the end of the path (within 0.01) the path ends.
// 6. Pairs closer than the sum of their radii are pushed apart across the
//    surface: equal priorities share the push, otherwise the higher number
//    takes all of it; a head-on push also slides the yielding agent to its
//    right so that two agents in a corridor do not lock.
// 7. The object takes the position (raised by baseOffset) and turns toward
//    the velocity at angularSpeed.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshDetour.h"

namespace Engine {

namespace {

constexpr float kNavWorldHalfSize = 50000.0f;  // every instance sits in one tile place this big
// With 64 tiles a 32-bit Detour polygon reference spends 6 bits on the tile and 16 on the polygon.
// That leaves 10 for the salt, the fewest dtNavMesh::init accepts, so raising either limit makes
// init fail.
constexpr int kNavMaxPolysPerTile = 1 << 16;

void NavToArray(Vector3 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
Vector3 NavFromArray(const float* v) { return {v[0], v[1], v[2]}; }

/// The finest power-of-two cell (at most 1/256) that spans `extent` in 65000 steps.
float NavAutomaticCell(float extent, float asked) {
    // A positive asked size is the starting cell, and it doubles until the extent fits, which
    // keeps quantised coordinates within an unsigned short. With nothing asked and an extent of
    // 1000, 1/256 gives 256000 steps and 1/128 gives 128000, so the result is 1/64 with 64000.
    float cell = asked > 0.0f ? asked : 1.0f / 256.0f;
    while (extent / cell > 65000.0f) cell *= 2.0f;
    return cell;
}

Vector3 NavHorizontal(Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

// Detour allocates these objects through its own allocator, so they must go back through its free
// functions and not through delete.
void NavMeshWorld::MeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavMeshWorld::QueryDeleter::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

// The first call also registers Reset as a reset hook. The flag is set before the registration, so
// a nested Get cannot register it twice.
NavMeshWorld& NavMeshWorld::Get() {
    static NavMeshWorld s_World;
    static bool s_Hooked = false;
    if (!s_Hooked) {
        s_Hooked = true;
        Application::AddResetHook("Engine.NavMeshWorld", &NavMeshWorld::Reset);
    }
    return s_World;
}

// Takes the state from the registered agents, then empties the world. The next Add builds a new
// mesh.
void NavMeshWorld::Reset() {
    NavMeshWorld& world = Get();
    for (NavMeshAgent* agent : world.m_Agents) agent->m_State.reset();
    world.m_Agents.clear();
    world.m_Instances.clear();
    // The query holds a pointer to the mesh, so it goes first. Freeing the mesh also frees the
    // tile data it owns, so no tile has to be removed one by one.
    world.m_Query.reset();
    world.m_Mesh.reset();
    world.m_NextId = 1;
}

// Makes the mesh and the query on first use. Both are prepared in locals and moved into the
// members once both have succeeded, so a non-null m_Mesh means that m_Query is ready too. After a
// failure the next Add tries again.
bool NavMeshWorld::EnsureMesh() {
    if (m_Mesh) return true;
    dtNavMeshParams params{};
    params.orig[0] = -kNavWorldHalfSize;
    params.orig[1] = 0.0f;
    params.orig[2] = -kNavWorldHalfSize;
    params.tileWidth = 2.0f * kNavWorldHalfSize;
    params.tileHeight = 2.0f * kNavWorldHalfSize;
    params.maxTiles = NavMesh::kMaxInstances;
    params.maxPolys = kNavMaxPolysPerTile;
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    if (!mesh || !query || dtStatusFailed(mesh->init(&params)) ||
        dtStatusFailed(query->init(mesh.get(), kMaxSearchNodes))) {
        Debug::LogError("The navigation world could not be made.");
        return false;
    }
    m_Mesh = std::move(mesh);
    m_Query = std::move(query);
    return true;
}

// Turns the data into one Detour tile: places the vertices, quantises them, links polygons that
// share an edge, marks open edges as portals, then builds and adds the tile. A refusal on the way
// logs a message, returns an empty instance and uses up no id.
NavMeshDataInstance NavMeshWorld::Add(const NavMeshData& data, Vector3 position, Quaternion rotation) {
    if (!NavMeshData::IsFinitePoint(position)) {
        Debug::LogError("Navigation data '" + data.DisplayName() + "' was not added: its position is no point.");
        return {};
    }
    if (!data.isValid()) {
        Debug::LogError("Navigation data '" + data.DisplayName() + "' was not added: it is invalid.");
        return {};
    }
    if (data.m_Polygons.empty()) {
        Debug::LogWarning("Navigation data '" + data.DisplayName() + "' has no polygons; nothing was added.");
        return {};
    }
    if (static_cast<int>(m_Instances.size()) >= NavMesh::kMaxInstances) {
        Debug::LogError("Navigation data '" + data.DisplayName() + "' was not added: the world holds 64 instances.");
        return {};
    }
    if (!EnsureMesh()) return {};

    // The vertices placed in the world, quantised to the data's cells.
    std::vector<Vector3> world(data.m_Vertices.size());
    Vector3 bmin(FLT_MAX, FLT_MAX, FLT_MAX), bmax(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    // The bounds are taken after the rotation, because Detour's tile box and cells lie along the
    // world axes.
    for (std::size_t i = 0; i < world.size(); ++i) {
        world[i] = rotation * data.m_Vertices[i] + position;
        bmin = Vector3::Min(bmin, world[i]);
        bmax = Vector3::Max(bmax, world[i]);
    }
    // One cell size serves both x and z, so the wider of the two spans decides it. Height has its
    // own.
    const float cs = NavAutomaticCell(std::max(bmax.x - bmin.x, bmax.z - bmin.z), data.m_CellSize);
    const float ch = NavAutomaticCell(bmax.y - bmin.y, data.m_CellHeight);
    std::vector<unsigned short> verts(world.size() * 3);
    for (std::size_t i = 0; i < world.size(); ++i) {
        // Coordinates become whole cells from the minimum corner. With bmin.x = 10 and cs = 1/256,
        // x = 12.5 becomes 2.5 * 256 = 640.
        verts[i * 3 + 0] = static_cast<unsigned short>(std::lround((world[i].x - bmin.x) / cs));
        verts[i * 3 + 1] = static_cast<unsigned short>(std::lround((world[i].y - bmin.y) / ch));
        verts[i * 3 + 2] = static_cast<unsigned short>(std::lround((world[i].z - bmin.z) / cs));
    }

    // Polygons in Detour's winding, with their neighbours; boundary edges
    // along a world axis are marked as portals so that meeting instances join.
    constexpr int nvp = NavMeshData::kMaxCorners;
    const int polyCount = static_cast<int>(data.m_Polygons.size());
    // A polygon takes 2 * nvp entries: its vertex indices first, then the neighbour across the
    // edge with the same index. 0xffff stands for an unused corner or an edge without a neighbour,
    // so the array starts filled with it.
    std::vector<unsigned short> polys(static_cast<std::size_t>(polyCount) * nvp * 2, 0xffff);
    std::vector<unsigned char> areas(polyCount);
    std::vector<unsigned short> flags(polyCount);
    std::vector<std::vector<int>> corners(polyCount);
    for (int p = 0; p < polyCount; ++p) {
        std::vector<int> c = data.m_Polygons[p].m_Indices;
        // Twice the signed area in the x-z plane, whose sign gives the winding. The corners (0,0),
        // (1,0), (0,1) sum to 1, so that polygon is reversed.
        float area2 = 0.0f;
        for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++)
            area2 += world[c[j]].x * world[c[i]].z - world[c[i]].x * world[c[j]].z;
        if (area2 > 0.0f) std::reverse(c.begin(), c.end());
        corners[p] = c;
        areas[p] = static_cast<unsigned char>(data.m_Polygons[p].m_Area);
        // The area number becomes one flag bit, the form Filter tests against an area mask: area 3
        // gives flag 8. Detour's polygon flags have 16 bits, which leaves room for areas 0 to 15.
        flags[p] = static_cast<unsigned short>(1u << data.m_Polygons[p].m_Area);
        for (std::size_t i = 0; i < c.size(); ++i) polys[p * nvp * 2 + i] = static_cast<unsigned short>(c[i]);
    }
    // Keying an edge by its lower and higher vertex makes it equal from both sides, whichever way
    // a polygon runs along it. Sorting then puts the two polygons that share an edge next to each
    // other, so one pass over the list links them.
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> edges;  // (low, high) -> (poly, edge)
    for (int p = 0; p < polyCount; ++p)
        for (std::size_t i = 0; i < corners[p].size(); ++i) {
            const int a = corners[p][i], b = corners[p][(i + 1) % corners[p].size()];
            edges.push_back({std::minmax(a, b), {p, static_cast<int>(i)}});
        }
    std::sort(edges.begin(), edges.end());
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        if (edges[e].first != edges[e + 1].first) continue;
        const auto [pa, ea] = edges[e].second;
        const auto [pb, eb] = edges[e + 1].second;
        polys[pa * nvp * 2 + nvp + ea] = static_cast<unsigned short>(pb);
        polys[pb * nvp * 2 + nvp + eb] = static_cast<unsigned short>(pa);
    }
    for (int p = 0; p < polyCount; ++p) {
        const auto& c = corners[p];
        // The polygon's centre, in cells, tells which side of a boundary edge is the outside.
        float cx = 0.0f, cz = 0.0f;
        for (int v : c) {
            cx += verts[v * 3 + 0];
            cz += verts[v * 3 + 2];
        }
        cx /= static_cast<float>(c.size());
        cz /= static_cast<float>(c.size());
        for (std::size_t i = 0; i < c.size(); ++i) {
            unsigned short& nei = polys[p * nvp * 2 + nvp + i];
            // An edge that already has a neighbour inside this data must not become a portal.
            if (nei != 0xffff) continue;
            const unsigned short* va = &verts[c[i] * 3];
            const unsigned short* vb = &verts[c[(i + 1) % c.size()] * 3];
            // The low bits give the side the portal faces: 0 is -x, 1 is +z, 2 is +x, 3 is -z. An
            // edge at x = 640 of a polygon centred at x = 500 faces +x and gets 0x8002. Edges
            // along neither axis keep 0xffff and stay walls. The test uses quantised vertices, so
            // a tilt that rounds away still counts as straight.
            if (va[0] == vb[0])
                nei = static_cast<unsigned short>(0x8000 | (cx < va[0] ? 2 : 0));
            else if (va[2] == vb[2])
                nei = static_cast<unsigned short>(0x8000 | (cz < va[2] ? 1 : 3));
        }
    }

    // Takes the lowest free layer, since Detour refuses a second tile with the same place and
    // layer. With layers 0, 1 and 3 in use the new one gets 2, so removed layers are used again.
    int layer = 0;
    while (std::any_of(m_Instances.begin(), m_Instances.end(), [&](const Instance& i) { return i.layer == layer; }))
        ++layer;
    dtNavMeshCreateParams params{};
    params.verts = verts.data();
    params.vertCount = static_cast<int>(world.size());
    params.polys = polys.data();
    params.polyAreas = areas.data();
    params.polyFlags = flags.data();
    params.polyCount = polyCount;
    params.nvp = nvp;
    params.walkableHeight = data.m_AgentHeight;
    params.walkableRadius = data.m_AgentRadius;
    params.walkableClimb = data.m_AgentClimb;
    params.tileX = 0;
    params.tileY = 0;
    params.tileLayer = layer;
    // Detour rebuilds positions as bmin plus cells times cell size, so this must be the same
    // corner and the same cs and ch that the vertices were quantised with.
    NavToArray(bmin, params.bmin);
    // The extra cell of height keeps the box of a level surface from being flat.
    NavToArray(Vector3(bmax.x, bmax.y + ch, bmax.z), params.bmax);
    params.cs = cs;
    params.ch = ch;
    params.buildBvTree = true;
    unsigned char* tileData = nullptr;
    int tileSize = 0;
    if (!dtCreateNavMeshData(&params, &tileData, &tileSize)) {
        Debug::LogError("Navigation data '" + data.DisplayName() + "' could not be turned into a navigation mesh.");
        return {};
    }
    dtTileRef tile = 0;
    // With DT_TILE_FREE_DATA the mesh owns tileData once the tile is added. When addTile fails the
    // buffer is still ours and must be freed here.
    if (dtStatusFailed(m_Mesh->addTile(tileData, tileSize, DT_TILE_FREE_DATA, 0, &tile))) {
        dtFree(tileData);
        Debug::LogError("Navigation data '" + data.DisplayName() + "' could not be added to the world.");
        return {};
    }
    const std::uint64_t id = m_NextId++;
    m_Instances.push_back({id, tile, layer});
    return NavMeshDataInstance(id);
}

// An unknown id is ignored. Removing the tile makes references to its polygons stale, which is how
// CheckOnMesh later notices that an agent has lost its ground.
void NavMeshWorld::Remove(std::uint64_t id) {
    auto it = std::find_if(m_Instances.begin(), m_Instances.end(), [id](const Instance& i) { return i.id == id; });
    if (it == m_Instances.end()) return;
    m_Mesh->removeTile(it->tile, nullptr, nullptr);
    m_Instances.erase(it);
}

// Removes from the back, so erasing shifts no other instance. The empty mesh and the query stay
// for the next Add.
void NavMeshWorld::RemoveAll() {
    while (!m_Instances.empty()) Remove(m_Instances.back().id);
}

bool NavMeshWorld::Has(std::uint64_t id) const {
    return std::any_of(m_Instances.begin(), m_Instances.end(), [id](const Instance& i) { return i.id == id; });
}

// A polygon passes when its area bit is in the mask: mask 5 admits areas 0 and 2, mask 0 admits
// nothing. Only the low 16 bits count, as polygon flags hold no more.
dtQueryFilter NavMeshWorld::Filter(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

// Gathers the polygons around the box and keeps the one whose closest point has the smallest
// straight-line distance. On failure ref is 0 and nearest is left as it was.
bool NavMeshWorld::FindNearest(Vector3 point, Vector3 extents, int areaMask, dtPolyRef& ref, Vector3& nearest) const {
    ref = 0;
    if (!m_Query || m_Instances.empty() || !NavMeshData::IsFinitePoint(point)) return false;
    const dtQueryFilter filter = Filter(areaMask);
    float center[3], half[3];
    NavToArray(point, center);
    NavToArray(extents, half);
    constexpr int kMaxFound = 512;
    dtPolyRef found[kMaxFound];
    int count = 0;
    // Detour picks polygons by their bounding boxes, so the point found can lie outside the search
    // box. A caller with a strict limit has to measure the distance itself.
    m_Query->queryPolygons(center, half, &filter, found, &count, kMaxFound);
    if (count == kMaxFound) {  // more polygons in the box than are looked at one by one: Detour's own search
        float closest[3];
        if (dtStatusFailed(m_Query->findNearestPoly(center, half, &filter, &ref, closest)) || ref == 0) return false;
        nearest = NavFromArray(closest);
        return true;
    }
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < count; ++i) {
        float closest[3];
        if (dtStatusFailed(m_Query->closestPointOnPoly(found[i], center, closest, nullptr))) continue;
        const float d = Vector3::SqrMagnitude(NavFromArray(closest) - point);
        if (d < best) {  // ties keep the first polygon, so the answer never depends on more than the data
            best = d;
            ref = found[i];
            nearest = NavFromArray(closest);
        }
    }
    return ref != 0;
}

// The reference carries its tile's salt, so one from a removed tile fails here even after another
// tile has taken the slot. m_Mesh is null before the first Add and after a Reset.
bool NavMeshWorld::IsValid(dtPolyRef ref) const { return m_Mesh && ref != 0 && m_Mesh->isValidPolyRef(ref); }

int NavMeshWorld::AreaBit(dtPolyRef ref) const {
    unsigned char area = 0;
    if (!IsValid(ref) || dtStatusFailed(m_Mesh->getPolyArea(ref, &area))) return 0;
    return 1 << area;
}

// Snaps both ends to the surface, finds the polygons between them and pulls a line through those.
// The path is cleared first, so a return of false leaves it empty and invalid.
bool NavMeshWorld::Path(Vector3 start, Vector3 goal, int areaMask, NavMeshPath& path, Vector3 goalExtents) const {
    path.ClearCorners();
    dtPolyRef startRef = 0, goalRef = 0;
    Vector3 startPoint, goalPoint;
    if (!FindNearest(start, {kNearAcross, kNearUp, kNearAcross}, areaMask, startRef, startPoint)) return false;
    if (!FindNearest(goal, goalExtents, areaMask, goalRef, goalPoint)) return false;
    const dtQueryFilter filter = Filter(areaMask);
    float s[3], g[3];
    NavToArray(startPoint, s);
    NavToArray(goalPoint, g);
    dtPolyRef polys[kMaxPathPolygons];
    int count = 0;
    const dtStatus status = m_Query->findPath(startRef, goalRef, s, g, &filter, polys, &count, kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return false;
    // The second test catches a route cut at kMaxPathPolygons: its last polygon is not the goal's,
    // although Detour may not report a partial result.
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[count - 1] != goalRef;
    float end[3];
    NavToArray(goalPoint, end);
    // The string pulling needs an end on the last polygon, so a partial path aims at that
    // polygon's point closest to the goal.
    if (partial) m_Query->closestPointOnPoly(polys[count - 1], g, end, nullptr);
    float straight[kMaxPathPolygons * 3];
    int corners = 0;
    if (dtStatusFailed(
            m_Query->findStraightPath(s, end, polys, count, straight, nullptr, nullptr, &corners, kMaxPathPolygons, 0)))
        return false;
    path.m_Corners.reserve(corners);
    for (int i = 0; i < corners; ++i) path.m_Corners.push_back(NavFromArray(&straight[i * 3]));
    // The polygons and the end point are kept beside the corners because SearchPath builds the
    // agent's corridor from them. Removing an instance makes its references here stale.
    path.m_Polygons.assign(polys, polys + count);
    path.m_End = NavFromArray(end);
    path.m_Status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

bool NavMeshWorld::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) const {
    hit = NavMeshHit{};
    // Written as a negated comparison so that a NaN distance is refused too.
    if (!NavMeshData::IsFinitePoint(source) || !(maxDistance >= 0.0f)) return false;
    // Bounds the search box at the width of the world, so an infinite maxDistance still gives a
    // finite box.
    const float reach = std::min(maxDistance, 2.0f * kNavWorldHalfSize);
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (!FindNearest(source, {reach, reach, reach}, areaMask, ref, nearest)) return false;
    const float distance = Vector3::Distance(nearest, source);
    // The box reaches further at its corners than along its axes. With maxDistance 1, a point 0.9
    // away on each axis is inside the box but about 1.56 away.
    if (distance > maxDistance) return false;
    hit.position = nearest;
    hit.distance = distance;
    hit.mask = AreaBit(ref);
    hit.hit = true;
    return true;
}

// Returns true when the line does not get through to the target. That includes a source with no
// polygon near it and a target that is not finite, where hit receives nothing but the source
// position.
bool NavMeshWorld::Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask) const {
    hit = NavMeshHit{};
    dtPolyRef startRef = 0;
    Vector3 start;
    if (!NavMeshData::IsFinitePoint(target) ||
        !FindNearest(source, {kNearAcross, kNearUp, kNearAcross}, areaMask, startRef, start)) {
        hit.position = source;
        return true;
    }
    const dtQueryFilter filter = Filter(areaMask);
    float s[3], e[3], normal[3] = {0, 0, 0};
    NavToArray(start, s);
    NavToArray(target, e);
    float t = 0.0f;
    dtPolyRef visited[kMaxPathPolygons];
    int count = 0;
    if (dtStatusFailed(m_Query->raycast(startRef, s, e, &filter, &t, normal, visited, &count, kMaxPathPolygons))) {
        hit.position = start;
        return true;
    }
    const dtPolyRef last = count > 0 ? visited[count - 1] : startRef;
    // Detour gives the fraction of the line travelled before a wall, or a huge value when the end
    // was reached. From x = 0 to x = 10, t = 0.4 puts the hit at x = 4.
    const bool blocked = t <= 1.0f;
    Vector3 point = blocked ? start + (target - start) * t : target;
    float h = point.y;
    float p[3];
    NavToArray(point, p);
    // Detour's ray runs in the x-z plane, so the height is read from the last polygon. If that
    // fails, the height along the straight line stays.
    if (dtStatusSucceed(m_Query->getPolyHeight(last, p, &h))) point.y = h;
    hit.position = point;
    hit.distance = Vector3::Distance(NavHorizontal(point), NavHorizontal(start));
    hit.mask = AreaBit(last);
    hit.normal = blocked ? NavFromArray(normal) : Vector3::zero;
    hit.hit = blocked;
    return blocked;
}

// --- Agents ---------------------------------------------------------------------------

void NavMeshWorld::Register(NavMeshAgent* agent) {
    // A second entry would move the agent twice a step and make Separate push it away from itself.
    if (std::find(m_Agents.begin(), m_Agents.end(), agent) == m_Agents.end()) m_Agents.push_back(agent);
}

void NavMeshWorld::Unregister(NavMeshAgent* agent) {
    m_Agents.erase(std::remove(m_Agents.begin(), m_Agents.end(), agent), m_Agents.end());
}

// Looks up and down by the agent's height, with at least 0.1 so that a tiny agent still has a box
// to search. On success the corridor shrinks to the one polygon and the path is dropped, but
// destination and velocity stay. On failure the state is untouched.
bool NavMeshWorld::Place(NavMeshAgent& agent, Vector3 point) {
    NavMeshAgentState& s = *agent.m_State;
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (!FindNearest(point, {kNearAcross, std::max(agent.m_Height, 0.1f), kNearAcross}, agent.m_AreaMask, ref, nearest))
        return false;
    float p[3];
    NavToArray(nearest, p);
    s.corridor.reset(ref, p);
    s.position = nearest;
    s.onMesh = true;
    s.hasPath = false;
    s.pathPending = false;
    s.status = NavMeshPathStatus::PathComplete;
    return true;
}

// Clears the path and the motion when the polygon under the agent is gone. As onMesh is then
// false, later frames return early and the warning comes once for each loss.
void NavMeshWorld::CheckOnMesh(NavMeshAgent& agent) const {
    NavMeshAgentState& s = *agent.m_State;
    if (!s.onMesh || IsValid(s.corridor.getFirstPoly())) return;
    s.onMesh = false;
    s.hasPath = false;
    s.pathPending = false;
    s.velocity = s.desiredVelocity = Vector3::zero;
    Debug::LogWarning("The navigation agent on '" + agent.gameObject()->name() +
                          "' is no longer on the navigation mesh: its polygon was removed.",
                      &agent);
}

// Runs Path from the agent's position and loads the result into its corridor. The pending flag is
// cleared before the search, so an unreachable goal is not searched again every frame.
void NavMeshWorld::SearchPath(NavMeshAgent& agent) {
    NavMeshAgentState& s = *agent.m_State;
    s.pathPending = false;
    NavMeshPath path;
    if (!Path(s.position, s.destination, agent.m_AreaMask, path, {kTargetAcross, kTargetUp, kTargetAcross})) {
        s.hasPath = false;
        s.status = NavMeshPathStatus::PathInvalid;
        return;
    }
    float target[3];
    NavToArray(path.m_End, target);
    // Replaces the polygons and the target but not the corridor's own position. The polygon count
    // must fit the capacity the corridor was initialised with.
    s.corridor.setCorridor(target, path.m_Polygons.data(), static_cast<int>(path.m_Polygons.size()));
    s.hasPath = true;
    s.status = path.m_Status;
}

// The array must hold kMaxCorners points. Detour drops corners the agent is already at, so out[0]
// is the next one to walk to. A path with more corners fills the array without the end flag, and
// reachesEnd stays false.
int NavMeshWorld::Corners(const NavMeshAgentState& s, int areaMask, Vector3* out, bool& reachesEnd) const {
    reachesEnd = false;
    if (!s.hasPath || !m_Query) return 0;
    const dtQueryFilter filter = Filter(areaMask);
    float verts[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    auto& corridor = const_cast<dtPathCorridor&>(s.corridor);  // findCorners only reads the corridor
    const int n = corridor.findCorners(verts, flags, refs, kMaxCorners, m_Query.get(), &filter);
    for (int i = 0; i < n; ++i) out[i] = NavFromArray(&verts[i * 3]);
    reachesEnd = n > 0 && (flags[n - 1] & DT_STRAIGHTPATH_END) != 0;
    // No corner left on a live path means the agent stands at its end. Without a path the method
    // has already returned 0 with reachesEnd false, so callers can tell the two apart.
    if (n == 0) reachesEnd = true;
    return n;
}

// Steers and moves one agent that has a state and is on the mesh. It changes the state alone; Step
// writes the transform after the agents have been pushed apart.
void NavMeshWorld::MoveAgent(NavMeshAgent& agent, float dt) {
    NavMeshAgentState& s = *agent.m_State;
    Transform* transform = agent.transform();
    const Vector3 up(0.0f, agent.m_BaseOffset, 0.0f);
    // The limit is on the squared distance, so a shift of more than 0.0001 from what Step last
    // wrote counts as a move from outside. With m_UpdatePosition off the object is not followed.
    if (agent.m_UpdatePosition && Vector3::SqrMagnitude(transform->position() - s.lastWritten) > 1e-8f) {
        const Vector3 goal = s.destination;
        // Must be read before Place, which clears both flags.
        const bool hadGoal = s.hasPath || s.pathPending;
        if (!Place(agent, transform->position() - up)) {
            s.onMesh = false;
            Debug::LogWarning(
                "The navigation agent on '" + agent.gameObject()->name() + "' was moved off the navigation mesh.",
                &agent);
            return;
        }
        if (hadGoal) {
            s.destination = goal;
            s.pathPending = true;
            // A frame number before any real one lets the test below run the search in this same
            // step.
            s.requestFrame = -1;
        }
    }
    if (s.pathPending && s.requestFrame < Time::frameCount()) SearchPath(agent);

    // Desired velocity toward the next corner.
    Vector3 corners[kMaxCorners];
    bool reachesEnd = false;
    const int count = Corners(s, agent.m_AreaMask, corners, reachesEnd);
    Vector3 desired = Vector3::zero;
    if (s.hasPath && !s.stopped && count > 0) {
        float remaining = 0.0f;
        Vector3 from = s.position;
        for (int i = 0; i < count; ++i) {
            // Adds up the way through the corners, so that braking follows the length of the path
            // and not the straight line to its end.
            remaining += Vector3::Distance(from, corners[i]);
            from = corners[i];
        }
        const Vector3 toNext = NavHorizontal(corners[0] - s.position);
        const float left = remaining - agent.m_StoppingDistance;
        if (left > 0.0f && toNext.sqrMagnitude() > 1e-12f) {
            // Braking example: with acceleration 8 and 1 unit left the limit is sqrt(2 * 8 * 1) =
            // 4, so an agent of speed 10 is held to 4; with 0.25 left it is held to 2.
            float wanted = agent.m_Speed;
            if (agent.m_AutoBraking && reachesEnd)
                wanted = std::min(wanted, std::sqrt(2.0f * agent.m_Acceleration * left));
            // The last step goes just past the stopping point, so that it ends within it.
            if (reachesEnd && dt > 0.0f) wanted = std::min(wanted, (left + 1e-4f) / dt);
            desired = toNext.normalized() * wanted;
        }
    }
    s.desiredVelocity = desired;

    // Velocity toward the desired one, at most acceleration * dt.
    const Vector3 current = NavHorizontal(s.velocity);
    // With acceleration 8 and dt 0.25 the step is 2: from rest toward a desired speed of 5 the
    // agent gets 2, then 4, then 5. Taking the desired velocity once it is within reach avoids
    // overshooting and normalising a zero change.
    const Vector3 change = desired - current;
    const float step = agent.m_Acceleration * dt;
    Vector3 velocity = change.magnitude() <= step ? desired : current + change.normalized() * step;
    if (desired == Vector3::zero && velocity.magnitude() <= 1e-4f) velocity = Vector3::zero;

    // Move along the surface.
    if (velocity != Vector3::zero && dt > 0.0f) {
        const dtQueryFilter filter = Filter(agent.m_AreaMask);
        float target[3];
        NavToArray(s.position + velocity * dt, target);
        const Vector3 before = s.position;
        if (s.corridor.movePosition(target, m_Query.get(), &filter)) {
            s.position = NavFromArray(s.corridor.getPos());
            const Vector3 moved = s.position - before;
            // An agent at 5 units a second that a wall let move 0.3 in 0.1 seconds ends up with 3.
            // The next step accelerates from there.
            velocity = Vector3(moved.x / dt, moved.y / dt, moved.z / dt);
        }
    }
    s.velocity = velocity;
    // At the end of the path (the corridor drops corners within 0.01): the path is done.
    const bool atEnd =
        reachesEnd && (count == 0 || Vector3::SqrMagnitude(NavHorizontal(corners[count - 1] - s.position)) < 1e-4f);
    // The desired velocity must also be zero, so the path ends once the agent has nothing left to
    // steer for. An agent halted by its stopping distance further than 0.01 from the end keeps its
    // path.
    if (s.hasPath && atEnd && desired == Vector3::zero) {
        s.hasPath = false;
        s.velocity = Vector3::zero;
    }
}

// Collects the pushes from unchanged positions before applying them, so moving one agent does not
// alter the overlaps measured for the next. Entries of m_Agents must have a state here.
void NavMeshWorld::Separate() {
    const std::size_t n = m_Agents.size();
    std::vector<Vector3>& push = m_SeparationPush;
    push.assign(n, Vector3::zero);
    for (std::size_t i = 0; i < n; ++i) {
        NavMeshAgent& a = *m_Agents[i];
        if (!a.m_State->onMesh) continue;
        for (std::size_t j = i + 1; j < n; ++j) {
            NavMeshAgent& b = *m_Agents[j];
            if (!b.m_State->onMesh) continue;
            Vector3 d = NavHorizontal(b.m_State->position - a.m_State->position);
            // Agents whose heights differ by more than the taller one's height are left alone,
            // such as those on different floors.
            const float reach = a.m_Radius + b.m_Radius;
            const float dist = d.magnitude();
            if (dist >= reach ||
                std::fabs(b.m_State->position.y - a.m_State->position.y) > std::max(a.m_Height, b.m_Height))
                continue;
            d = dist > 1e-5f ? d / dist : Vector3::right;  // same place: apart along x
            // Two agents of radius 0.5 at distance 0.8 overlap by 0.2. Equal priorities move 0.1
            // each; with 20 against 50, the agent with 50 moves the full 0.2.
            const float overlap = reach - dist;
            float shareA = 0.5f, shareB = 0.5f;
            if (a.m_AvoidancePriority < b.m_AvoidancePriority)
                shareA = 0.0f, shareB = 1.0f;
            else if (b.m_AvoidancePriority < a.m_AvoidancePriority)
                shareA = 1.0f, shareB = 0.0f;
            auto slide = [&](const NavMeshAgent& who, Vector3 away) {
                // Head-on: the yielding agent also steps to its right.
                const Vector3 heading = NavHorizontal(who.m_State->desiredVelocity);
                if (heading.sqrMagnitude() < 1e-8f) return away;
                const Vector3 h = heading.normalized();
                // A dot product up to -0.9 means the push comes within about 26 degrees of
                // straight against the heading. Heading +z, the agent's right is +x, so a push
                // along -z turns into the diagonal between -z and +x. Normalising keeps the push
                // as long as the overlap asks.
                if (Vector3::Dot(h, away) > -0.9f) return away;
                return (away + Vector3(h.z, 0.0f, -h.x)).normalized();
            };
            push[i] = push[i] + slide(a, d * -1.0f) * (overlap * shareA);
            push[j] = push[j] + slide(b, d) * (overlap * shareB);
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (push[i] == Vector3::zero) continue;
        NavMeshAgentState& s = *m_Agents[i]->m_State;
        const dtQueryFilter filter = Filter(m_Agents[i]->m_AreaMask);
        float target[3];
        NavToArray(s.position + push[i], target);
        // Going through the corridor keeps the pushed agent on the surface and its polygons up to
        // date. The velocity is left alone, so a push does not turn the object.
        if (s.corridor.movePosition(target, m_Query.get(), &filter)) s.position = NavFromArray(s.corridor.getPos());
    }
}

// Moves the agents, separates them, then writes the objects, so a transform receives one final
// position per step.
void NavMeshWorld::Step(float dt) {
    if (m_Agents.empty()) return;
    m_StepAgents.assign(m_Agents.begin(), m_Agents.end());  // a hook may enable or disable agents
    for (NavMeshAgent* agent : m_StepAgents) {
        // An agent disabled by a hook during this loop can still be in the copy but without its
        // state.
        if (!agent->m_State) continue;
        CheckOnMesh(*agent);
        if (agent->m_State->onMesh) MoveAgent(*agent, dt);
    }
    Separate();
    for (NavMeshAgent* agent : m_Agents) {
        NavMeshAgentState& s = *agent->m_State;
        if (!s.onMesh) continue;
        Transform* transform = agent->transform();
        if (agent->m_UpdatePosition) {
            transform->setPosition(s.position + Vector3(0.0f, agent->m_BaseOffset, 0.0f));
            // Read back from the transform instead of copied from the state, so that any rounding
            // in storing the position is not taken for an outside move next step.
            s.lastWritten = transform->position();
        }
        const Vector3 heading = NavHorizontal(s.velocity);
        // A nearly still agent has no usable direction and keeps its rotation. The turn is limited
        // per step: an angular speed of 120 with dt 0.02 allows 2.4.
        if (agent->m_UpdateRotation && heading.sqrMagnitude() > 1e-8f) {
            const Quaternion want = Quaternion::LookRotation(heading.normalized());
            transform->setRotation(Quaternion::RotateTowards(transform->rotation(), want, agent->m_AngularSpeed * dt));
        }
    }
}

}  // namespace Engine

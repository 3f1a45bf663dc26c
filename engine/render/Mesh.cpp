/*
 * Stores a triangle mesh and keeps its arrays consistent while callers replace them. The vertex
 * array leads: other attributes are checked against its length, indices are checked against its
 * count, and new vertices pass through FitToVertices, which drops what no longer matches. So fill
 * a mesh in the order vertices, then attributes and triangles. Accepted changes end in Touch,
 * which raises the version that caches compare. Constructors and the destructor also maintain one
 * process-wide list of live meshes.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>

#include "engine/Debug.h"

namespace Engine {

namespace {
// Holds plain pointers without owning them, so a constructor that skips the push_back would leave
// its mesh out of FindAll.
std::vector<Mesh*>& LiveMeshes() {
    // Never destroyed: objects that other statics hold (caches, scenes) unregister
    // from it as the process exits.
    static std::vector<Mesh*>& s_Live = *new std::vector<Mesh*>();
    return s_Live;
}
}  // namespace

// Starts with one empty sub-mesh, so SetTriangles for sub-mesh 0 works without calling
// setSubMeshCount first.
Mesh::Mesh() : m_SubMeshes(1) { LiveMeshes().push_back(this); }

// Members are listed by hand: a new field must be added here or copies silently get its default.
// The version is left out, so a copy counts from 0, and it is readable even if the source is not.
Mesh::Mesh(const Mesh& source)
    : Object(source.name()),
      m_Vertices(source.m_Vertices),
      m_Normals(source.m_Normals),
      m_Tangents(source.m_Tangents),
      m_UV(source.m_UV),
      m_Colors(source.m_Colors),
      m_SubMeshes(source.m_SubMeshes),
      m_Bounds(source.m_Bounds),
      m_Readable(true) {
    LiveMeshes().push_back(this);
}

Mesh::~Mesh() {
    auto& live = LiveMeshes();
    // Erasing in place, rather than swapping with the last entry, keeps the list in creation
    // order, which FindAll promises.
    if (auto it = std::find(live.begin(), live.end(), this); it != live.end()) live.erase(it);
}

// Returns a copy of the list, so a caller may create or destroy meshes while looping over it. The
// pointers do not keep their meshes alive.
std::vector<Mesh*> Mesh::FindAll() { return LiveMeshes(); }

// Counts elements in use, not vector capacity, so a mesh that has shrunk may hold more memory than
// this reports.
std::size_t Mesh::runtimeMemorySize() const {
    std::size_t bytes = m_Vertices.size() * sizeof(Vector3) + m_Normals.size() * sizeof(Vector3) +
                        m_Tangents.size() * sizeof(Vector4) + m_Colors.size() * sizeof(Color);
    for (const auto& uv : m_UV) bytes += uv.size() * sizeof(Vector2);
    for (const auto& indices : m_SubMeshes) bytes += indices.size() * sizeof(int);
    return bytes;
}

// Length 0 passes because an empty array is how a caller removes an attribute. With 4 vertices,
// lengths 0 and 4 pass and 3 fails; on a mesh without vertices just the empty array passes.
bool Mesh::CheckLength(std::size_t length, const char* what) const {
    if (length == 0 || length == m_Vertices.size()) return true;
    Debug::LogErrorFormat(
        "Mesh.{0} is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array ('{1}').",
        what, name());
    return false;
}

// Checks the whole list before anything is stored, so one bad index rejects the assignment and the
// old triangles stay. With 4 vertices the valid indices are 0 to 3. An empty list passes both
// tests and clears the triangles.
bool Mesh::CheckIndices(std::span<const int> indices) const {
    if (indices.size() % 3 != 0) {
        Debug::LogErrorFormat(
            "Failed setting triangles. The number of supplied triangle indices must be a multiple of 3 ('{0}').",
            name());
        return false;
    }
    const int count = vertexCount();
    for (int i : indices)
        if (i < 0 || i >= count) {
            Debug::LogErrorFormat(
                "Failed setting triangles. Some indices are referencing out of bounds vertices ('{0}').", name());
            return false;
        }
    return true;
}

void Mesh::setVertices(std::vector<Vector3> vertices) {
    // Must be read before the move below, which replaces the old array and its size.
    const bool shrinking = vertices.size() < m_Vertices.size();
    m_Vertices = std::move(vertices);
    // The bounds are not touched here; call RecalculateBounds, or set the triangles afterwards, to
    // bring them up to date.
    FitToVertices(shrinking);
}

void Mesh::CopyVertices(std::span<const Vector3> vertices) {
    const bool shrinking = vertices.size() < m_Vertices.size();
    // The span must not view this mesh's own vertex array: assign does not allow iterators into
    // the vector being filled.
    m_Vertices.assign(vertices.begin(), vertices.end());
    FitToVertices(shrinking);
}

void Mesh::CopyUv(std::span<const Vector2> uv) {
    if (!CheckLength(uv.size(), "uv")) return;
    m_UV[0].assign(uv.begin(), uv.end());
    Touch();
}

void Mesh::CopyColors(std::span<const Color> colors) {
    if (!CheckLength(colors.size(), "colors")) return;
    m_Colors.assign(colors.begin(), colors.end());
    Touch();
}

void Mesh::CopyTriangles(std::span<const int> triangles) {
    if (!CheckIndices(triangles)) return;
    // resize keeps the first sub-mesh's vector and its capacity, which the assign below then
    // refills. setTriangles replaces the vector instead.
    m_SubMeshes.resize(1);
    m_SubMeshes[0].assign(triangles.begin(), triangles.end());
    RecalculateBounds();
    Touch();
}

// Restores the length rule after the vertex array changed. Attributes of the same length survive,
// so moving vertices without changing their number keeps normals and UVs.
void Mesh::FitToVertices(bool shrinking) {
    const std::size_t n = m_Vertices.size();
    auto fit = [n](auto& attribute) {
        if (!attribute.empty() && attribute.size() != n) attribute.clear();
    };
    fit(m_Normals);
    fit(m_Tangents);
    fit(m_Colors);
    for (auto& uv : m_UV) fit(uv);
    // With an equal or larger vertex count the old indices are still in range, so the scan is
    // needed just for a smaller array.
    if (shrinking) {
        for (auto& sub : m_SubMeshes) {
            // One index out of range empties its whole sub-mesh but leaves the others. Going from
            // 8 to 4 vertices, a sub-mesh using index 5 is cleared and one using 0 to 3 stays. The
            // sub-mesh count is unchanged, so later sub-meshes keep their numbers.
            for (int i : sub)
                if (i >= static_cast<int>(n)) {
                    Debug::LogErrorFormat(
                        "Mesh '{0}': the new vertex array is too small for the triangles; they are dropped.", name());
                    sub.clear();
                    // Leaving at once is required: clear() has invalidated the iterators of this
                    // loop.
                    break;
                }
        }
    }
    Touch();
}

void Mesh::setNormals(std::vector<Vector3> normals) {
    if (!CheckLength(normals.size(), "normals")) return;
    m_Normals = std::move(normals);
    Touch();
}

void Mesh::setTangents(std::vector<Vector4> tangents) {
    if (!CheckLength(tangents.size(), "tangents")) return;
    m_Tangents = std::move(tangents);
    Touch();
}

// The channel is tested before the length because it is used as an array index below.
void Mesh::SetUVs(int channel, std::vector<Vector2> uvs) {
    if (channel < 0 || channel >= kUVChannels) {
        Debug::LogErrorFormat("Mesh.SetUVs: channel {0} is outside 0..7.", channel);
        return;
    }
    if (!CheckLength(uvs.size(), "uv")) return;
    m_UV[static_cast<std::size_t>(channel)] = std::move(uvs);
    Touch();
}

std::vector<Vector2> Mesh::GetUVs(int channel) const {
    if (channel < 0 || channel >= kUVChannels) {
        Debug::LogErrorFormat("Mesh.GetUVs: channel {0} is outside 0..7.", channel);
        return {};
    }
    return m_UV[static_cast<std::size_t>(channel)];
}

bool Mesh::HasUVs(int channel) const {
    return channel >= 0 && channel < kUVChannels && !m_UV[static_cast<std::size_t>(channel)].empty();
}

void Mesh::setColors(std::vector<Color> colors) {
    if (!CheckLength(colors.size(), "colors")) return;
    m_Colors = std::move(colors);
    Touch();
}

std::vector<Color32> Mesh::colors32() const {
    std::vector<Color32> out;
    out.reserve(m_Colors.size());
    for (const Color& c : m_Colors) out.emplace_back(c);
    return out;
}

// Converts first and hands over to setColors, so the length check and the version bump happen
// there.
void Mesh::setColors32(const std::vector<Color32>& colors) {
    std::vector<Color> converted(colors.begin(), colors.end());
    setColors(std::move(converted));
}

// Joins the lists, so the borders between sub-meshes are lost; passing the result to setTriangles
// gives a single sub-mesh.
std::vector<int> Mesh::triangles() const {
    std::vector<int> out;
    for (const auto& sub : m_SubMeshes) out.insert(out.end(), sub.begin(), sub.end());
    return out;
}

void Mesh::setTriangles(std::vector<int> triangles) {
    if (!CheckIndices(triangles)) return;
    m_SubMeshes.assign(1, std::move(triangles));
    RecalculateBounds();
    Touch();
}

// Growing adds empty sub-meshes and shrinking drops the last ones with their indices. A count of 0
// is accepted, after which SetTriangles rejects all sub-mesh numbers until the count is raised.
void Mesh::setSubMeshCount(int count) {
    if (count < 0) return;
    m_SubMeshes.resize(static_cast<std::size_t>(count));
    Touch();
}

std::vector<int> Mesh::GetTriangles(int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) {
        Debug::LogErrorFormat("Mesh.GetTriangles: sub-mesh {0} is out of range ('{1}').", submesh, name());
        return {};
    }
    return m_SubMeshes[static_cast<std::size_t>(submesh)];
}

// Avoids the copy GetTriangles makes. A bad number gives a shared empty list without logging. Do
// not hold the reference across changes to the sub-meshes, which can free or replace the vector.
const std::vector<int>& Mesh::GetIndicesRef(int submesh) const {
    static const std::vector<int> s_Empty;
    if (submesh < 0 || submesh >= subMeshCount()) return s_Empty;
    return m_SubMeshes[static_cast<std::size_t>(submesh)];
}

void Mesh::SetTriangles(std::vector<int> triangles, int submesh, bool calculateBounds) {
    if (submesh < 0 || submesh >= subMeshCount()) {
        Debug::LogErrorFormat("Mesh.SetTriangles: sub-mesh {0} is out of range ('{1}').", submesh, name());
        return;
    }
    if (!CheckIndices(triangles)) return;
    m_SubMeshes[static_cast<std::size_t>(submesh)] = std::move(triangles);
    // Passing false spares the pass over all vertices, for instance when several sub-meshes are
    // set in a row and the bounds are computed once at the end.
    if (calculateBounds) RecalculateBounds();
    Touch();
}

// The index checks demand groups of three, so there is no other topology to report.
MeshTopology Mesh::GetTopology(int) const { return MeshTopology::Triangles; }

void Mesh::RecalculateBounds() {
    if (m_Vertices.empty()) {
        m_Bounds = Bounds();
        return;
    }
    // Starting at the first vertex rather than at zero keeps the origin out of the box: x values 2
    // and 4 give 2 to 4, not 0 to 4. Vertices that no triangle uses count too.
    Vector3 lo = m_Vertices.front();
    Vector3 hi = lo;
    for (const Vector3& v : m_Vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    m_Bounds.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(m_Vertices.size(), Vector3::zero);
    for (const auto& sub : m_SubMeshes)
        for (std::size_t t = 0; t + 2 < sub.size(); t += 3) {
            const int a = sub[t], b = sub[t + 1], c = sub[t + 2];
            // Clockwise triangles face the viewer (left-handed space).
            const Vector3 n = Vector3::Cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]);
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    for (auto& n : normals) n = n.normalized();
    m_Normals = std::move(normals);
    Touch();
}

// Finds the direction in which U grows across each triangle, sums it at the corners and
// normalizes. Without UVs in channel 0, or where no usable triangle touches a vertex, the default
// (1, 0, 0, 1) remains.
void Mesh::RecalculateTangents() {
    std::vector<Vector4> tangents(m_Vertices.size(), Vector4(1, 0, 0, 1));
    const auto& uv = m_UV[0];
    if (!uv.empty()) {
        std::vector<Vector3> sums(m_Vertices.size(), Vector3::zero);
        for (const auto& sub : m_SubMeshes)
            for (std::size_t t = 0; t + 2 < sub.size(); t += 3) {
                const int a = sub[t], b = sub[t + 1], c = sub[t + 2];
                const Vector3 e1 = m_Vertices[b] - m_Vertices[a];
                const Vector3 e2 = m_Vertices[c] - m_Vertices[a];
                const Vector2 d1 = uv[b] - uv[a];
                const Vector2 d2 = uv[c] - uv[a];
                // The edges satisfy e1 = T * d1.x + B * d1.y and e2 = T * d2.x + B * d2.y; solving
                // for T divides by this determinant. For e1 = (1,0,0), e2 = (0,1,0), d1 = (1,0),
                // d2 = (0,1) it is 1 and T is (1,0,0).
                const float det = d1.x * d2.y - d2.x * d1.y;
                // A triangle whose UVs lie on one line has no U direction, and dividing by zero
                // would spoil the sums of its corners.
                if (det == 0.0f) continue;
                const Vector3 tangent = (e1 * d2.y - e2 * d1.y) / det;
                sums[a] += tangent;
                sums[b] += tangent;
                sums[c] += tangent;
            }
        for (std::size_t i = 0; i < sums.size(); ++i) {
            const Vector3 t = sums[i].normalized();
            if (t != Vector3::zero) tangents[i] = Vector4(t, 1.0f);
        }
    }
    m_Tangents = std::move(tangents);
    Touch();
}

// Works in two passes: the first picks the valid sources and notes which channels occur, the
// second appends their data to local arrays. The members are replaced at the very end, so this
// mesh may be one of its own sources.
void Mesh::CombineMeshes(std::span<const CombineInstance> combine, bool mergeSubMeshes, bool useMatrices) {
    struct Source {
        const Mesh* mesh;
        std::vector<int> indices;
        const Matrix4x4* matrix;
    };
    std::vector<Source> sources;
    bool anyNormals = false, anyTangents = false, anyColors = false;
    std::array<bool, kUVChannels> anyUv{};
    for (const CombineInstance& instance : combine) {
        const Mesh* mesh = instance.mesh.get();
        if (mesh == nullptr) {
            Debug::LogError("Mesh.CombineMeshes: a combine instance has no mesh; it is skipped.");
            continue;
        }
        if (instance.subMeshIndex < 0 || instance.subMeshIndex >= mesh->subMeshCount()) {
            Debug::LogErrorFormat("Mesh.CombineMeshes: sub-mesh {0} of '{1}' is out of range; it is skipped.",
                                  instance.subMeshIndex, mesh->name());
            continue;
        }
        // The whole vertex array of the source is appended later even when this sub-mesh uses part
        // of it. The matrix pointer refers into `combine`, which must outlive the call, as it does
        // here.
        sources.push_back(
            {mesh, mesh->m_SubMeshes[static_cast<std::size_t>(instance.subMeshIndex)], &instance.transform});
        anyNormals = anyNormals || !mesh->m_Normals.empty();
        anyTangents = anyTangents || !mesh->m_Tangents.empty();
        anyColors = anyColors || !mesh->m_Colors.empty();
        for (std::size_t c = 0; c < kUVChannels; ++c) anyUv[c] = anyUv[c] || !mesh->m_UV[c].empty();
    }
    std::vector<Vector3> vertices, normals;
    std::vector<Vector4> tangents;
    std::array<std::vector<Vector2>, kUVChannels> uvs;
    std::vector<Color> colors;
    // Sized by the accepted sources, so skipped instances leave no empty sub-mesh and later ones
    // move up a number.
    std::vector<std::vector<int>> subMeshes(mergeSubMeshes ? 1 : sources.size());
    for (std::size_t s = 0; s < sources.size(); ++s) {
        const Source& source = sources[s];
        const Mesh& mesh = *source.mesh;
        // Taken before this source's vertices are appended. After a first source of 4 vertices,
        // base is 4 and index 2 of the second source becomes 6.
        const int base = static_cast<int>(vertices.size());
        const std::size_t n = mesh.m_Vertices.size();
        // Normals go through the inverse transpose, so a scaled source keeps them square to its faces.
        const Matrix4x4 normalMatrix = source.matrix->inverse().transpose();
        for (std::size_t i = 0; i < n; ++i) {
            vertices.push_back(useMatrices ? source.matrix->MultiplyPoint3x4(mesh.m_Vertices[i]) : mesh.m_Vertices[i]);
            // A channel found in one source is filled for all of them, since an attribute array
            // must match the full vertex count.
            if (anyNormals) {
                const Vector3 normal = mesh.m_Normals.empty() ? Vector3::zero : mesh.m_Normals[i];
                normals.push_back(useMatrices ? normalMatrix.MultiplyVector(normal).normalized() : normal);
            }
            if (anyTangents) {
                const Vector4 t = mesh.m_Tangents.empty() ? Vector4{} : mesh.m_Tangents[i];
                const Vector3 turned =
                    useMatrices ? source.matrix->MultiplyVector({t.x, t.y, t.z}).normalized() : Vector3{t.x, t.y, t.z};
                // w is carried over unchanged; it is a sign for the bitangent, not part of the
                // direction.
                tangents.push_back({turned.x, turned.y, turned.z, t.w});
            }
            if (anyColors) colors.push_back(mesh.m_Colors.empty() ? Color::white : mesh.m_Colors[i]);
            for (std::size_t c = 0; c < kUVChannels; ++c)
                if (anyUv[c]) uvs[c].push_back(mesh.m_UV[c].empty() ? Vector2{} : mesh.m_UV[c][i]);
        }
        std::vector<int>& target = subMeshes[mergeSubMeshes ? 0 : s];
        for (int index : source.indices) target.push_back(base + index);
    }
    m_Vertices = std::move(vertices);
    m_Normals = std::move(normals);
    m_Tangents = std::move(tangents);
    m_UV = std::move(uvs);
    m_Colors = std::move(colors);
    m_SubMeshes = std::move(subMeshes);
    // With no valid source and no merging the list is empty; this restores the single empty
    // sub-mesh a new mesh has.
    if (m_SubMeshes.empty()) m_SubMeshes.resize(1);
    RecalculateBounds();
    Touch();
}

void Mesh::Clear(bool) {
    m_Vertices.clear();
    m_Normals.clear();
    m_Tangents.clear();
    for (auto& uv : m_UV) uv.clear();
    m_Colors.clear();
    // Empties the index lists but keeps the number of sub-meshes.
    for (auto& sub : m_SubMeshes) sub.clear();
    m_Bounds = Bounds();
    Touch();
}

}  // namespace Engine

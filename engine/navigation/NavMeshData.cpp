/*
 * Describes navigation data to the field tables and decides whether it may be used. Validate goes
 * from cheap to dependent checks: points, settings, counts, then each polygon and the edges
 * between polygons, stopping at the first problem. Reading an asset clears m_Checked, enabling it
 * then runs Validate, and the verdict stays in m_Valid until the next check. Code that changes the
 * public fields must call Validate itself.
 */
#include "engine/navigation/NavMeshData.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/Debug.h"
#include "engine/content/FieldCodecs.h"

namespace Engine {

void NavMeshPolygon::DescribeFields(FieldTable<NavMeshPolygon>& f) {
    f.Field("m_Indices", &NavMeshPolygon::m_Indices);
    f.Field("m_Area", &NavMeshPolygon::m_Area);
}

// These names are the keys of the asset's document, so renaming one breaks the documents that use
// it.
void NavMeshData::DescribeFields(FieldTable<NavMeshData>& f) {
    f.Field("m_Vertices", &NavMeshData::m_Vertices);
    f.Field("m_Polygons", &NavMeshData::m_Polygons);
    f.Field("m_AgentRadius", &NavMeshData::m_AgentRadius);
    f.Field("m_AgentHeight", &NavMeshData::m_AgentHeight);
    f.Field("m_AgentMaxSlope", &NavMeshData::m_AgentMaxSlope);
    f.Field("m_AgentClimb", &NavMeshData::m_AgentClimb);
    f.Field("m_CellSize", &NavMeshData::m_CellSize);
    f.Field("m_CellHeight", &NavMeshData::m_CellHeight);
}

std::string NavMeshData::DisplayName() const {
    if (!resourcePath().empty()) return resourcePath();
    return name().empty() ? std::string("(navigation data made in code)") : name();
}

bool NavMeshData::IsFinitePoint(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Read fields are checked once the asset is usable (its resource path known, so the message names it).
void NavMeshData::OnAfterDeserialize() { m_Checked = false; }

// Data already checked, for instance by an explicit Validate call, is not checked or logged a
// second time.
void NavMeshData::OnEnable() {
    if (!m_Checked) Validate();
}

namespace {

/// Twice the signed area of the corners seen from above (x across, z up the page).
float NavMeshPolygonArea2(const std::vector<Vector3>& vertices, const std::vector<int>& indices) {
    float area = 0.0f;
    // Starting j at the last corner includes the closing edge. A unit square sums to 2 or -2, the
    // sign giving its winding.
    for (std::size_t i = 0, j = indices.size() - 1; i < indices.size(); j = i++) {
        const Vector3& a = vertices[indices[j]];
        const Vector3& b = vertices[indices[i]];
        area += a.x * b.z - b.x * a.z;
    }
    return area;
}

/// Empty when the polygon is sound, else what is wrong with it.
std::string NavMeshPolygonProblem(const std::vector<Vector3>& vertices, const NavMeshPolygon& polygon) {
    const auto& indices = polygon.m_Indices;
    if (indices.size() < 3 || indices.size() > static_cast<std::size_t>(NavMeshData::kMaxCorners))
        return std::string("has ").append(std::to_string(indices.size())).append(" corners (3 to 6 allowed)");
    // Range is tested before anything reads a vertex through these indices; the area and corner
    // tests below depend on it.
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < 0 || indices[i] >= static_cast<int>(vertices.size()))
            return std::string("names vertex ").append(std::to_string(indices[i])).append(", out of range");
        for (std::size_t j = 0; j < i; ++j)
            if (indices[i] == indices[j])
                return std::string("names vertex ").append(std::to_string(indices[i])).append(" twice");
    }
    if (polygon.m_Area < 0 || polygon.m_Area >= NavMeshData::kAreaCount)
        return std::string("has area ").append(std::to_string(polygon.m_Area)).append(" (0 to 15 allowed)");
    // Height is ignored, so an upright polygon such as a wall has no area here and is refused.
    const float area2 = NavMeshPolygonArea2(vertices, indices);
    if (std::fabs(area2) < 1e-6f) return "is degenerate (no area seen from above)";
    // Multiplying by this sign lets one test serve both windings.
    const float winding = area2 > 0.0f ? 1.0f : -1.0f;
    const std::size_t n = indices.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3& a = vertices[indices[i]];
        const Vector3& b = vertices[indices[(i + 1) % n]];
        const Vector3& c = vertices[indices[(i + 2) % n]];
        const float cross = (b.x - a.x) * (c.z - b.z) - (b.z - a.z) * (c.x - b.x);
        // The tolerance grows with the square of the edge lengths, as the cross product does, so
        // size does not change the verdict. A square of side 1 has cross 1 against 0.00004, one of
        // side 100 has 10000 against 0.4.
        const float scale = std::fabs(b.x - a.x) + std::fabs(b.z - a.z) + std::fabs(c.x - b.x) + std::fabs(c.z - b.z);
        if (cross * winding < -1e-5f * scale * scale) return "is not convex";
        // Corners in a straight line would make an edge that ray casts cannot tell from its neighbour.
        if (cross * winding <= 1e-5f * scale * scale) return "has three corners in a straight line";
    }
    return {};
}

}  // namespace

bool NavMeshData::Validate() {
    // Set before the checks, so that every early return leaves the data checked and invalid.
    m_Checked = true;
    m_Valid = false;
    auto refuse = [this](const std::string& problem) {
        Debug::LogError("Navigation data '" + DisplayName() + "' is refused: " + problem + ".");
        return false;
    };
    for (std::size_t i = 0; i < m_Vertices.size(); ++i)
        if (!IsFinitePoint(m_Vertices[i]))
            return refuse(std::string("vertex ").append(std::to_string(i)).append(" is not a finite point"));
    // Zero passes, since a cell size of 0 asks for an automatic grid.
    const float numbers[] = {m_AgentRadius, m_AgentHeight, m_AgentMaxSlope, m_AgentClimb, m_CellSize, m_CellHeight};
    for (float number : numbers)
        if (!std::isfinite(number) || number < 0.0f) return refuse("an agent or cell setting is negative or no number");
    // The highest index is then 65533, which fits in 16 bits and leaves 0xffff free.
    if (m_Vertices.size() > 0xfffe) return refuse("it has more than 65534 vertices");
    if (m_Polygons.size() > 0xfffe) return refuse("it has more than 65534 polygons");
    std::map<std::pair<int, int>, int> edgeUses;
    for (std::size_t p = 0; p < m_Polygons.size(); ++p) {
        const std::string problem = NavMeshPolygonProblem(m_Vertices, m_Polygons[p]);
        if (!problem.empty())
            return refuse(std::string("polygon ").append(std::to_string(p)).append(" ").append(problem));
        const auto& indices = m_Polygons[p].m_Indices;
        for (std::size_t i = 0, j = indices.size() - 1; i < indices.size(); j = i++) {
            // The smaller index goes first, so 4-7 and 7-4 count as the same edge. One use is an
            // outer edge, two join neighbours, and a third is refused.
            const auto edge = std::minmax(indices[i], indices[j]);
            if (++edgeUses[edge] > 2)
                return refuse(std::string("the edge ")
                                  .append(std::to_string(edge.first))
                                  .append("-")
                                  .append(std::to_string(edge.second))
                                  .append(" is shared by more than two polygons"));
        }
    }
    // Data without any polygons also gets here and counts as valid.
    m_Valid = true;
    return true;
}

}  // namespace Engine

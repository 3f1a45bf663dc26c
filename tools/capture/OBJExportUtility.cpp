/*
 * Builds OBJ text for one mesh in a single string: the group name, the points, normals and texture
 * coordinates, then the faces of each sub-mesh. The small helpers above the class's methods write
 * numbers and names, and share one running count of values that are not finite. MeshToString
 * reports that count once at the end instead of logging for each value.
 */
#include "tools/capture/OBJExportUtility.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kObjExportTag = "OBJExport";

/// The invariant, round-trip text of a coordinate; zero never carries a sign.
/// Values that are not finite cannot be read back by OBJ readers and become 0.
void AppendObjNumber(std::string& out, float value, int& nonFinite) {
    // Tested before formatting, which would otherwise write words such as "inf" or "nan" into the
    // statement.
    if (!std::isfinite(value)) {
        ++nonFinite;
        value = 0.0f;
    }
    // -0 compares equal to 0, so this replaces it. Mirroring makes the case common: an x of 0 is
    // negated to -0 and would be written as "-0".
    if (value == 0.0f) value = 0.0f;  // -0 to +0
    fmt::format_to(std::back_inserter(out), "{}", value);
}

/// One "v" or "vn" statement: the point mirrored in x.
void AppendObjMirroredPoint(std::string& out, std::string_view statement, Engine::Vector3 p, int& nonFinite) {
    // The statement brings its own trailing space, as in "vn ".
    out.append(statement);
    AppendObjNumber(out, -p.x, nonFinite);
    out.push_back(' ');
    AppendObjNumber(out, p.y, nonFinite);
    out.push_back(' ');
    AppendObjNumber(out, p.z, nonFinite);
    out.push_back('\n');
}

/// A name on one line: line breaks would end the statement early.
std::string ObjLineName(std::string_view name) {
    std::string line(name);
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    return line;
}

}  // namespace

std::string OBJExportUtility::MeshToString(const Engine::MeshFilter& meshFilter) {
    const std::shared_ptr<Engine::Mesh>& mesh = meshFilter.sharedMesh();
    // Taken before the mesh is checked, because the error below names the object too.
    const std::string objectName = ObjLineName(meshFilter.name());
    if (!mesh) {
        Debugging::Detamsel::LogErrorFormat(kObjExportTag, "{0} holds no mesh; nothing is exported.", objectName);
        return {};
    }
    std::vector<std::shared_ptr<Engine::Material>> materials;
    if (const auto* renderer = meshFilter.GetComponent<Engine::Renderer>()) materials = renderer->sharedMaterials();

    std::string out;
    int nonFinite = 0;
    out.append("g ").append(objectName).append("\n");
    for (const Engine::Vector3& v : mesh->vertices()) AppendObjMirroredPoint(out, "v ", v, nonFinite);
    out.push_back('\n');
    for (const Engine::Vector3& n : mesh->normals()) AppendObjMirroredPoint(out, "vn ", n, nonFinite);
    out.push_back('\n');
    for (const Engine::Vector2& t : mesh->uv()) {
        out.append("vt ");
        AppendObjNumber(out, t.x, nonFinite);
        out.push_back(' ');
        AppendObjNumber(out, t.y, nonFinite);
        out.push_back('\n');
    }

    // The index is clamped to the last material: with 2 materials, sub-mesh 3 takes min(3, 1) = 1.
    // An empty slot in the list falls back to the default name.
    const auto materialName = [&materials](int subMesh) {
        if (materials.empty()) return std::string(DEFAULT_MATERIAL);
        const auto& m = materials[std::min(static_cast<std::size_t>(subMesh), materials.size() - 1)];
        return m ? ObjLineName(m->name()) : std::string(DEFAULT_MATERIAL);
    };
    const int subMeshes = mesh->subMeshCount();
    // More sub-meshes than materials means at least one sub-mesh, so subMeshes - 1 below is never
    // negative.
    if (subMeshes > static_cast<int>(materials.size())) {
        Debugging::Detamsel::LogWarningFormat(kObjExportTag,
                                              "{0} has {1} sub-meshes but {2} materials; the rest are written as {3}.",
                                              objectName, subMeshes, materials.size(), materialName(subMeshes - 1));
    }
    for (int s = 0; s < subMeshes; ++s) {
        const std::string material = materialName(s);
        out.append("\nusemtl ").append(material).append("\nusemap ").append(material).append("\n");
        const std::vector<int>& indices = mesh->GetIndicesRef(s);
        // Adding to i, not subtracting from the size, keeps an empty list from wrapping round. One
        // or two indices left over are dropped: 7 indices give triangles at 0 and 3.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // OBJ counts from 1, the mesh from 0.
            const int a = indices[i] + 1, b = indices[i + 1] + 1, c = indices[i + 2] + 1;
            // The first two corners change places: indices 0, 1, 2 become "f 2/2/2 1/1/1 3/3/3".
            fmt::format_to(std::back_inserter(out), "f {1}/{1}/{1} {0}/{0}/{0} {2}/{2}/{2}\n", a, b, c);
        }
    }
    if (nonFinite > 0) {
        Debugging::Detamsel::LogWarningFormat(
            kObjExportTag, "{0} has {1} coordinates that are not numbers; written as 0.", objectName, nonFinite);
    }
    return out;
}

void OBJExportUtility::MeshToFile(const Engine::MeshFilter& meshFilter, std::string_view filename) {
    (void)meshFilter;
    (void)filename;
}

void OBJExportUtility::MeshToFBX(const Engine::MeshFilter& meshFilter, std::string_view filename) {
    (void)meshFilter;
    (void)filename;
}

void OBJExportUtility::MeshesToFBX(const std::vector<Engine::GameObject*>& objects, std::string_view filename) {
    (void)objects;
    (void)filename;
}

}  // namespace Tamsel::Racing

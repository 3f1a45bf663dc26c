// Writes a mesh as Wavefront OBJ text for the designers: the holder's name as
// the group, the vertices and normals mirrored in x (the engine's left-handed
// space to the right-handed one of modelling tools), the texture coordinates,
// then each sub-mesh under its material's name with its triangles' winding
// reversed to match the mirror. Each corner uses one index for vertex,
// texture coordinate and normal. Numbers are written in the invariant form
// with the shortest text that reads back to the same float (zero unsigned,
// values that are not finite as 0 with a warning), so the file is the same
// on every device whatever its language; line breaks in names become spaces.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class MeshFilter;
}  // namespace Engine

namespace Tamsel::Racing {

class OBJExportUtility {
public:
    /// The OBJ text of the holder's shared mesh with the shared materials of
    /// the renderer on the same object; "" (with an error) when it holds no
    /// mesh. A sub-mesh past the last material takes the last material's
    /// name, and a mesh with no material at all takes DEFAULT_MATERIAL, with
    /// a warning either way.
    static std::string MeshToString(const Engine::MeshFilter& meshFilter);

    // The editor's exports: files are only written from the engine's editor.
    static void MeshToFile(const Engine::MeshFilter& meshFilter, std::string_view filename);
    static void MeshToFBX(const Engine::MeshFilter& meshFilter, std::string_view filename);
    static void MeshesToFBX(const std::vector<Engine::GameObject*>& objects, std::string_view filename);

    static constexpr std::string_view DEFAULT_MATERIAL = "default";
};

}  // namespace Tamsel::Racing

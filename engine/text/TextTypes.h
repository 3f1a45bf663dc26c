// Registers the text components with the content type registry, with their
// serialized fields: TextMesh (the 3D text) and MeshText (the mesh text).
#pragma once

namespace Engine {

/// Safe to call more than once.
void RegisterTextTypes();

}  // namespace Engine

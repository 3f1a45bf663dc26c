// Registers the rendering components with the content type registry, with
// their serialized fields (named as the engine's properties): Renderer,
// MeshRenderer, MeshFilter, Camera, Light and TextMesh.
#pragma once

namespace Engine {

/// Safe to call more than once.
void RegisterRenderTypes();

}  // namespace Engine

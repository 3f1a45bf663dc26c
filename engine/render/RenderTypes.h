// Registers the rendering components with the content type registry, with
// their serialized fields (named as the engine's properties): Renderer,
// MeshRenderer, MeshFilter, Camera, Light, ParticleSystem and LODGroup; and
// the typed loads of materials, textures and sprites.
#pragma once

namespace Engine {

/// Safe to call more than once.
void RegisterRenderTypes();

}  // namespace Engine

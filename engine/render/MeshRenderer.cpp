/*
 * Picks the mesh to draw from the components on the same object, looking them up on each call so
 * that nothing cached can go stale.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/GameObject.h"
#include "engine/render/IMeshSource.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

std::shared_ptr<Mesh> MeshRenderer::DrawMesh() const {
    // A filter wins even when its mesh is null; the mesh source is asked just when there is no
    // filter.
    if (const MeshFilter* filter = GetComponent<MeshFilter>()) return filter->sharedMesh();
    const IMeshSource* source = GetComponent<IMeshSource>();
    return source ? source->SourceMesh() : nullptr;
}

}  // namespace Engine

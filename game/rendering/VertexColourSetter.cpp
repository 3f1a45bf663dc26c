/*
 * A colour given to SetTargetColour reaches the mesh only through UpdateColour, which refills a
 * buffer that Initialize sized and hands it to the private mesh copy. Initialize has to come
 * first, as UpdateColour returns at once without it. After that, CleanUp drops the copy but keeps
 * the initialised flag, so later calls to either method do nothing.
 */
#include "game/rendering/VertexColourSetter.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace Tamsel::Racing::Rendering {

void VertexColourSetter::DescribeFields(Engine::FieldTable<VertexColourSetter>& fields) {
    fields.Field("m_TargetColour", &VertexColourSetter::m_TargetColour);
    fields.Field("m_MeshFilter", &VertexColourSetter::m_MeshFilter);
}

void VertexColourSetter::Initialize() {
    if (m_IsInitialized) return;
    m_IsInitialized = true;
    Engine::MeshFilter* filter = m_MeshFilter.get();
    const std::shared_ptr<Engine::Mesh> shared = filter != nullptr ? filter->sharedMesh() : nullptr;
    // Without a filter or a shared mesh, a new mesh takes the copy's place, so the steps below
    // need no null case.
    m_InstantiatedMesh = shared != nullptr ? std::make_shared<Engine::Mesh>(*shared) : std::make_shared<Engine::Mesh>();
    if (filter != nullptr) filter->setSharedMesh(m_InstantiatedMesh);
    m_VertexColours.assign(static_cast<size_t>(m_InstantiatedMesh->vertexCount()), m_TargetColour);
    UpdateColour();
}

void VertexColourSetter::UpdateColour() {
    if (!m_IsInitialized || m_InstantiatedMesh == nullptr) return;
    std::fill(m_VertexColours.begin(), m_VertexColours.end(), m_TargetColour);
    m_InstantiatedMesh->setColors(m_VertexColours);
}

void VertexColourSetter::CleanUp() {
    // Destroyed while the shared pointer still holds it; after the reset, get() would give null.
    if (m_InstantiatedMesh != nullptr) Engine::Object::DestroyImmediate(m_InstantiatedMesh.get());
    m_InstantiatedMesh.reset();
    if (Engine::MeshFilter* filter = m_MeshFilter.get()) filter->setSharedMesh(nullptr);
    m_VertexColours.clear();
}

}  // namespace Tamsel::Racing::Rendering

/*
 * Gives the wind mesh filter a private mesh, so that fading it by vertex alpha leaves the shared
 * source mesh untouched. Initialize makes the copy and caches its colours, intensity updates
 * rewrite that cache and upload it whole, and cleaning up releases both. Placing the anchor is
 * independent of the copy and can be repeated when the car's visual changes.
 */
#include "game/vehicles/SpeedBoostCarVFX.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void SpeedBoostCarVFX::DescribeFields(Engine::FieldTable<SpeedBoostCarVFX>& f) {
    f.Field("m_WindMesh", &SpeedBoostCarVFX::m_WindMesh);
    f.Field("m_CarFrontAnchor", &SpeedBoostCarVFX::m_CarFrontAnchor);
}

void SpeedBoostCarVFX::Initialize(VehicleComponent* car) {
    Engine::MeshFilter* filter = m_WindMesh.get();
    // An existing copy is kept, so a repeated call only places the anchor again.
    if (filter != nullptr && filter->sharedMesh() && !m_MeshCopy) {
        const std::shared_ptr<Engine::Mesh>& source = filter->sharedMesh();
        m_MeshCopy = std::make_shared<Engine::Mesh>(*source);
        m_MeshCopy->setName(std::string(source->name()).append(COPY_SUFFIX));
        m_VertexColors = m_MeshCopy->colors();
        // A mesh without one colour per vertex, for instance with none at all, starts from white,
        // so the later upload always matches the vertex count.
        if (static_cast<int>(m_VertexColors.size()) != m_MeshCopy->vertexCount())
            m_VertexColors.assign(static_cast<std::size_t>(m_MeshCopy->vertexCount()), Engine::Color::white);
        filter->setSharedMesh(m_MeshCopy);
    }
    PositionMesh(car);
}

void SpeedBoostCarVFX::PositionMesh(VehicleComponent* car) {
    Engine::Transform* anchor = m_CarFrontAnchor.get();
    Engine::GameObject* visual = car != nullptr ? car->Visual() : nullptr;
    if (anchor == nullptr || visual == nullptr) return;
    const Engine::Transform* space = visual->transform();
    float front = -std::numeric_limits<float>::infinity();
    for (const Engine::Renderer* renderer : visual->GetComponentsInChildren<Engine::Renderer>()) {
        // Anything on or under the anchor is left out; otherwise its own extent would count as the
        // car's front and could push the anchor further out on each call.
        if (renderer->gameObject() == anchor->gameObject() || renderer->transform()->IsChildOf(anchor)) continue;
        const Engine::Bounds bounds = renderer->bounds();
        // The three bits of the index pick min or max per axis: 5 is max x, min y, max z. All
        // eight are tried because any corner can be foremost once the box is turned into the
        // visual's space.
        for (int corner = 0; corner < 8; ++corner) {
            const Engine::Vector3 point{(corner & 1) ? bounds.max().x : bounds.min().x,
                                        (corner & 2) ? bounds.max().y : bounds.min().y,
                                        (corner & 4) ? bounds.max().z : bounds.min().z};
            front = std::max(front, space->InverseTransformPoint(point).z);
        }
    }
    // No renderer was measured, so the anchor stays where it is instead of moving to infinity.
    if (front == -std::numeric_limits<float>::infinity()) return;
    // Only z is replaced; the anchor keeps its sideways and height offsets in the visual's space.
    Engine::Vector3 local = space->InverseTransformPoint(anchor->position());
    local.z = front;
    anchor->setPosition(space->TransformPoint(local));
}

void SpeedBoostCarVFX::UpdateIntensity(float intensity) {
    Engine::MeshFilter* filter = m_WindMesh.get();
    if (filter == nullptr) return;
    if (intensity <= 0.0f) {
        filter->gameObject()->SetActive(false);
        return;
    }
    filter->gameObject()->SetActive(true);
    if (!m_MeshCopy) return;
    // Red, green and blue are kept, and the intensity is stored without clamping.
    for (Engine::Color& colour : m_VertexColors) colour.a = intensity;
    m_MeshCopy->CopyColors(m_VertexColors);
}

void SpeedBoostCarVFX::CleanUp() {
    if (m_VertexColors.empty() && !m_MeshCopy) return;
    // The filter is emptied only while it still holds this copy; a mesh assigned since then is
    // left alone.
    if (Engine::MeshFilter* filter = m_WindMesh.get(); filter != nullptr && filter->sharedMesh() == m_MeshCopy)
        filter->setSharedMesh(nullptr);
    m_MeshCopy.reset();
    m_VertexColors.clear();
}

}  // namespace Tamsel::Racing

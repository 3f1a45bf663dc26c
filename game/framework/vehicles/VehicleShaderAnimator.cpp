/*
 * Shifts the u coordinates of grouped meshes by whole numbers, so that the integer part of u tells
 * the group and the fraction still addresses the texture.
 */
#include "game/framework/vehicles/VehicleShaderAnimator.h"

#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "engine/render/Mesh.h"

namespace Tamsel::Racing::Vehicles {

void VehicleShaderAnimator::Initialize(Engine::Material* /*duplicatedMaterial*/) {
    for (std::size_t group = 0; group < m_MeshOffsets.size(); ++group) {
        // Bands start at 1, which leaves [0, 1) to meshes that are in no group.
        const float band = static_cast<float>(group + 1);
        for (const auto& filter : m_MeshOffsets[group].MeshFilters) {
            auto* meshFilter = filter.get();
            if (meshFilter == nullptr || !meshFilter->sharedMesh()) continue;
            // The shared mesh itself is rewritten, so every user of it sees the new band, and a
            // mesh listed in two groups keeps the later one.
            auto& mesh = *meshFilter->sharedMesh();
            std::vector<Engine::Vector2> uvs = mesh.uv();
            // Dropping the old whole part first makes a second run harmless: in group 1, 0.25
            // becomes 2.25, and 2.25 becomes 2.25 again.
            for (auto& uv : uvs) uv.x = band + std::fmod(uv.x, 1.0f);
            mesh.setUv(std::move(uvs));
        }
    }
}

void VehicleShaderAnimator::sMeshOffsets::DescribeFields(Engine::FieldTable<sMeshOffsets>& f) {
    f.Field("Offset", &sMeshOffsets::Offset);
    f.Field("MeshFilters", &sMeshOffsets::MeshFilters);
}

void VehicleShaderAnimator::DescribeFields(Engine::FieldTable<VehicleShaderAnimator>& f) {
    f.Field("m_MeshOffsets", &VehicleShaderAnimator::m_MeshOffsets);
}

void CarSetupUtility::DescribeFields(Engine::FieldTable<CarSetupUtility>& f) {
    f.Field("m_VehicleVisual", &CarSetupUtility::m_VehicleVisual);
    f.Field("m_VisualElementsAccessor", &CarSetupUtility::m_VisualElementsAccessor);
    f.Field("m_ParticleSystemHandler", &CarSetupUtility::m_ParticleSystemHandler);
    f.Field("m_VisualControllers", &CarSetupUtility::m_VisualControllers);
}

}  // namespace Tamsel::Racing::Vehicles

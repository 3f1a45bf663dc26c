#include "game/framework/vehicles/VehicleShaderAnimator.h"

#include <cmath>

#include "engine/render/Mesh.h"

namespace Tamsel::Racing::Vehicles {

void VehicleShaderAnimator::Initialize(Engine::Material* /*duplicatedMaterial*/) {
    for (std::size_t group = 0; group < m_MeshOffsets.size(); ++group) {
        const float band = static_cast<float>(group + 1);
        for (const auto& filter : m_MeshOffsets[group].MeshFilters) {
            auto* meshFilter = filter.get();
            if (meshFilter == nullptr || !meshFilter->sharedMesh()) continue;
            auto& mesh = *meshFilter->sharedMesh();
            std::vector<Engine::Vector2> uvs = mesh.uv();
            for (auto& uv : uvs) uv.x = band + std::fmod(uv.x, 1.0f);
            mesh.setUv(std::move(uvs));
        }
    }
}

}  // namespace Tamsel::Racing::Vehicles

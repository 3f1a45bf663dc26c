// Moves each group of a car's meshes into its own band of texture space, so
// that the car's shader can animate the groups apart: the meshes of group
// i (from 0) get u coordinates in [i + 1, i + 2).
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/render/MeshFilter.h"

namespace Engine {
class Material;
}

namespace Tamsel::Racing::Vehicles {

class VehicleShaderAnimator : public Engine::Behaviour {
public:
    /// One group of meshes.
    struct sMeshOffsets {
        float Offset = 0.0f;  // authored; the band follows the group's position
        std::vector<Engine::Ref<Engine::MeshFilter>> MeshFilters;
        static void DescribeFields(Engine::FieldTable<sMeshOffsets>& f);
    };

    std::vector<sMeshOffsets> m_MeshOffsets;

    /// Rewrites the groups' shared texture coordinates (the car's duplicated
    /// material is the shader the bands are meant for).
    void Initialize(Engine::Material* duplicatedMaterial);

    static void DescribeFields(Engine::FieldTable<VehicleShaderAnimator>& f);
};

class CarSetupUtility : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> m_VehicleVisual;                  // the car's visual
    Engine::Ref<Engine::Behaviour> m_VisualElementsAccessor;          // its visual elements
    Engine::Ref<Engine::Behaviour> m_ParticleSystemHandler;           // its particle systems
    std::vector<Engine::Ref<Engine::Behaviour>> m_VisualControllers;  // empty at creation

    static void DescribeFields(Engine::FieldTable<CarSetupUtility>& f);
};

}  // namespace Tamsel::Racing::Vehicles

// One piece of the garbage zone's border drawn around the grid: placed at its
// corner of the grid's touch box, it stretches along the grid's side it
// covers, and draws with its own copy of its material, whose ramp texture
// may be swapped.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Material;
class MeshRenderer;
class Texture;
}  // namespace Engine

namespace Tamsel::Racing {

class GridHandler;

class GarbageZonePiece : public Engine::Behaviour {
public:
    /// World units a piece covers at scale 1.
    static constexpr float DEFAULT_WIDTH = 24.0f;
    static constexpr float DEFAULT_HEIGHT = 18.0f;

#define RACING_GARBAGE_ZONE_CORNERS(X) X(TOP_LEFT, 0) X(TOP_RIGHT, 1) X(BOTTOM_LEFT, 3) X(BOTTOM_RIGHT, 4)
    ENGINE_NESTED_ENUM(eCorner, int, RACING_GARBAGE_ZONE_CORNERS)
#define RACING_GARBAGE_ZONE_SCALING(X) X(NONE, 0) X(VERTICAL, 1) X(HORIZONTAL, 2)
    ENGINE_NESTED_ENUM(eScalingType, int, RACING_GARBAGE_ZONE_SCALING)

    GarbageZonePiece();
    ~GarbageZonePiece() override;

    /// To its corner of the grid's touch box, with a material of its own, stretched along its side.
    void Initialize(const GridHandler* gridHandler);
    /// The ramp texture ("_RampTex") of its own material.
    void SwapZoneTexture(std::shared_ptr<Engine::Texture> texture);
    /// Its material copy is let go; the renderer draws with its own material again.
    void CleanUp();

    void SetCorner(eCorner corner) { m_Corner = corner; }
    void SetScalingType(eScalingType scaling) { m_ScalingType = scaling; }
    void SetRenderer(Engine::MeshRenderer* renderer);
    const std::shared_ptr<Engine::Material>& DuplicateMaterial() const { return m_DuplicateMaterial; }

    static void DescribeFields(Engine::FieldTable<GarbageZonePiece>& fields);

private:
    eCorner m_Corner = eCorner::TOP_LEFT;
    eScalingType m_ScalingType = eScalingType::NONE;
    Engine::Ref<Engine::MeshRenderer> m_Renderer;
    std::shared_ptr<Engine::Material> m_DuplicateMaterial;
    std::shared_ptr<Engine::Material> m_SourceMaterial;  // given back to the renderer at clean-up
};

}  // namespace Tamsel::Racing

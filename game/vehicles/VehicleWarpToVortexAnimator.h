// The car's warp into the finish vortex: the warp sequence (played by hand)
// drives an emission level on the car's own copies of its materials and the
// vortex-animator anchor; the copies are drawn in front of the vortex
// effect while the car crosses the finish, and the car turns toward the
// vortex's end along the vortex camera's line of sight.
#pragma once

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Director.h"
#include "game/vehicles/VehicleVisualElementsAccessor.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Tamsel::Racing {

class VehicleComponent;

class VehicleWarpToVortexAnimator : public BaseVehicleVisualController {
public:
    static constexpr int CAR_VORTEX_RENDER_QUEUE = 1998;
    static constexpr std::string_view EMISSION_COLOUR_LEVEL = "_EmissionColourLevel";
    static constexpr std::string_view VORTEX_CAMERA_ANCHOR = "VortexCameraAnchor";
    static constexpr std::string_view VORTEX_END = "VortexEnd";

    /// The director off, and the vortex-animator anchor's rest pose recorded.
    void Awake() override;
    /// Records the vortex-animator anchor's rest pose (once, when the accessor is known).
    void CaptureInitialState();

    /// Copies the car's materials, emission 0, and plays the warp sequence from its start.
    void StartAnimation(VehicleComponent* vehicle);
    /// Advances a playing sequence by hand (held at its end), then writes the emission level.
    void UpdateAnimation(float deltaTime);
    /// The car's material copies drawn in front of the vortex effect.
    void SetVortexRenderQueue(VehicleComponent* vehicle);
    /// Render queues, emission and the anchors back as they were; the copies stay listed.
    void ResetToInitialState(VehicleComponent* vehicle);
    /// Forgets the copies and puts the car's renderers back on their own materials.
    void CleanUp(VehicleComponent* vehicle);
    /// Turns the car toward the end piece's "VortexEnd" along the line of sight from its
    /// "VortexCameraAnchor"; nothing without an end piece or those two parts.
    void AdjustTowardsVortexCenter();

    /// The point `distance` from the car on the line from the camera toward the vortex end,
    /// beyond the point of that line nearest the car (that nearest point when the car is farther
    /// than `distance` from the line).
    static Engine::Vector3 GetLineOfSightAtDistance(Engine::Vector3 carPosition, Engine::Vector3 cameraPosition,
                                                    Engine::Vector3 vortexEnd, float distance);

    const std::vector<std::shared_ptr<Engine::Material>>& DuplicatedMaterials() const { return m_DuplicatedMaterials; }
    float EmissionColourLevel() const { return m_EmissionColourLevel; }

    static void DescribeFields(Engine::FieldTable<VehicleWarpToVortexAnimator>& fields);
    /// The warp sequence animates "m_EmissionColourLevel".
    static void RegisterAnimatedProperties();

    // Set on the visual; the sequence animates the emission level and the vortex-animator anchor.
    Engine::Ref<Engine::Director> m_Timeline;
    float m_EmissionColourLevel = 0.0f;
    Engine::Ref<Engine::Transform> m_VortexEndParticleAnchor;
    float m_VehicleWarpDistance = 5.0f;

private:
    void DuplicateMaterials(VehicleComponent* vehicle);
    void WriteEmission();
    static std::vector<Engine::MeshRenderer*> CarRenderers(const VehicleComponent* vehicle);

    std::vector<std::shared_ptr<Engine::Material>> m_DuplicatedMaterials;
    std::vector<int> m_DuplicatedMaterialInitialRenderQueue;
    bool m_HasInitialState = false;
    Engine::Vector3 m_VortexAnimatorTransformInitialLocalPosition;
    Engine::Vector3 m_VortexAnimatorTransformInitialLocalEulerAngles;
    Engine::Vector3 m_VortexAnimatorTransformInitialLocalScale{1.0f, 1.0f, 1.0f};
};

}  // namespace Tamsel::Racing

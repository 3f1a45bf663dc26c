// The glowing outline drawn on the car body while the car is protected (a
// shield, the invulnerable part of a boost). The outline is a set of
// duplicate body meshes from the car's visual that share one material copy;
// the copy gets the car's axes every frame and scrolls its mask texture. A
// short flash, drawn by further copies of those meshes with their own shared
// material, plays when the outline is shown or hidden.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/vehicles/VehicleGlowCopies.h"
#include "game/vehicles/VehicleVisualElementsAccessor.h"

namespace Engine {
class Director;
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Tamsel::Racing {

class VehicleComponent;

class VehiclePickupEdgeVisual : public BaseVehicleVisualController {
public:
    /// The suffix of the flash copies' material group.
    static constexpr const char* CAR_FLASH_ID = "_CarFlashEffect";
    static constexpr float DEFAULT_SCROLL_SPEED = 1.0f;
    /// The flash copies are this much larger than the outline meshes.
    static constexpr float CAR_FLASH_SCALE = 1.05f;
    /// The show and hide sequences' track that animates the flash copies.
    static constexpr const char* CAR_FLASH_TRACK = "Animation Track (2)";

    static void DescribeFields(Engine::FieldTable<VehiclePickupEdgeVisual>& fields);
    /// The car's outline (its animation controller's), or none.
    static VehiclePickupEdgeVisual* Of(const VehicleComponent* car);

    /// Keeps the car, shares one material copy among the outline meshes (switched off) and makes
    /// the flash copies. A car without outline meshes logs that it needs them, unless it is a
    /// computer car ("NPC" in its grid object's name).
    void Initialize(VehicleComponent* vehicleComponent);
    /// The outline and the flash appear: the hide and idle sequences stop, the show one plays.
    void ShowVisual();
    /// The flash plays and the outline goes when the hide sequence ends.
    void HideVisual();
    void CleanUp();
    /// The car's axes go to the outline's material and its mask scrolls (wrapping at 1).
    void UpdateVisual(float deltaTime);

    /// The material copy exists and the first outline mesh is on.
    bool IsEffectActive() const;
    const std::vector<Engine::Ref<Engine::MeshRenderer>>& EffectRenderer() const { return _renderers; }
    const std::vector<Engine::Ref<Engine::MeshRenderer>>& CarFlashEffect() const { return m_CarFlashEffect; }
    const std::shared_ptr<Engine::Material>& DuplicatedMaterial() const { return m_DuplicatedMaterial; }
    Engine::Vector2 ShieldUVOffset() const { return m_ShieldUVOffset; }
    float ShieldEffectScrollSpeed() const { return m_ShieldEffectScrollSpeed; }
    void SetShieldEffectScrollSpeed(float speed) { m_ShieldEffectScrollSpeed = speed; }

    // Set on the visual.
    std::vector<Engine::Ref<Engine::MeshRenderer>> _renderers;  // the outline meshes
    Engine::Ref<Engine::Transform> m_EffectDirectionAnchor;     // its axes and position drive the shader
    Engine::Ref<Engine::Director> m_ShowEffectTimeline;
    Engine::Ref<Engine::Director> m_HideEffectTimeline;
    Engine::Ref<Engine::Director> m_IdleEffectTimeline;
    std::string m_CarFlashMeshShader;  // the flash copies' shader, by name
    Engine::Color m_CarFlashMeshColor = Engine::Color::white;

protected:
    void LateUpdate() override;

private:
    void SetupCarFlashEffect();
    void SetupTimelines();
    void OnPickUpTimelineStopped(Engine::Director* director);
    void OnShowTimelineDone(Engine::Director* director);
    void OnHideTimelineDone(Engine::Director* director);
    void RemoveTimelineListeners();
    std::string OutlineGroupID() const;

    float m_ShieldEffectScrollSpeed = DEFAULT_SCROLL_SPEED;
    std::shared_ptr<Engine::Material> m_DuplicatedMaterial;
    Engine::Vector2 m_ShieldUVOffset;
    Engine::Ref<VehicleComponent> m_VehicleComponent;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_CarFlashEffect;
    GlowCopyGroup m_FlashGroup{CAR_FLASH_ID, {}, nullptr};  // the flash copies' shared material
};

}  // namespace Tamsel::Racing

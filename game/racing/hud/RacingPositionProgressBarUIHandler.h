// The vertical position bar of a player's HUD: two filled bars, one for the
// car on each side of the road (player one and the opponent shown beside it),
// a car icon sliding on each between the min and max anchors, and the
// placement badges of the human cars. The bars fill through the "_PositionTop"
// float of their own material copies; a ratio that is not a number is not
// drawn.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace Engine
namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class RacePlacementAnimation;
class VehicleComponent;

class RacingPositionProgressBarUIHandler : public Engine::Behaviour {
public:
    static constexpr std::string_view PROGRESS_BAR_RATIO_NAME = "_PositionTop";
    static constexpr std::string_view RAMP_TEXTURE_NAME = "_RampTex";
    /// Rows of the colour ramp the human car's bar samples.
    static constexpr int COLOR_RAMP_ROWS = 31;

    RacingPositionProgressBarUIHandler();
    ~RacingPositionProgressBarUIHandler() override;

    void Initialize(VehicleComponent* leftSideVehicleComponent, VehicleComponent* rightSideVehicleComponent);
    void UpdatePlayersProgressBarRatio(float leftSideRatio, float rightSideRatio);
    /// Keeps the flag; false also hides the bar.
    void SetActiveStatus(bool isActive);
    /// Shows the bar when its flag is set.
    void TryShow();
    void Hide();
    void CleanUp();

    bool IsActiveStatus() const { return m_IsActive; }
    VehicleComponent* LeftSideVehicle() const { return m_LeftSideVehicleComponent.get(); }
    VehicleComponent* RightSideVehicle() const { return m_RightSideVehicleComponent.get(); }
    Engine::Material* LeftSideMaterial() const { return m_LeftSideProgressBarDuplicatedMaterial.get(); }
    Engine::Material* RightSideMaterial() const { return m_RightSideProgressBarDuplicatedMaterial.get(); }

    static void DescribeFields(Engine::FieldTable<RacingPositionProgressBarUIHandler>& f);

protected:
    void OnDestroy() override { CleanUp(); }

private:
    struct Side;
    Side LeftSide();
    Side RightSide();
    void SetUpSide(const Side& side, VehicleComponent* vehicle);
    void DrawSide(const Side& side, float ratio);
    void UpdatePlacementBadges();

    Engine::Ref<Sprites::TamselSprite> m_LeftSideVehicleIcon;
    Engine::Ref<Sprites::TamselSprite> m_RightSideVehicleIcon;
    Engine::Ref<Engine::MeshRenderer> m_LeftSideProgressBarRenderer;
    Engine::Ref<Engine::MeshFilter> m_LeftSideProgressBarMeshFilter;
    Engine::Ref<Engine::MeshRenderer> m_RightSideProgressBarRenderer;
    Engine::Ref<Engine::MeshFilter> m_RightSideProgressBarMeshFilter;
    Engine::Ref<Engine::Transform> m_MaxSliderAnchor;  // an icon's height at ratio 1
    Engine::Ref<Engine::Transform> m_MinSliderAnchor;  // and at ratio 0
    Engine::Ref<Engine::Transform> m_LeftLanePlacementAnchor;
    Engine::Ref<Engine::Transform> m_RightLanePlacementAnchor;
    bool m_ShowAllPlacementSprites = false;
    Engine::Ref<Engine::GameObject> m_LeftPlacementContainer;
    Engine::Ref<Engine::GameObject> m_RightPlacementContainer;
    Engine::Ref<RacePlacementAnimation> m_RacePlacementAnimation;

    std::shared_ptr<Engine::Material> m_LeftSideProgressBarDuplicatedMaterial;  // owned copies
    std::shared_ptr<Engine::Material> m_RightSideProgressBarDuplicatedMaterial;
    std::shared_ptr<Engine::Mesh> m_LeftSideProgressBarDuplicatedMesh;
    std::shared_ptr<Engine::Mesh> m_RightSideProgressBarDuplicatedMesh;
    std::shared_ptr<Engine::Material> m_LeftSideSharedMaterial;  // the assets the copies replaced
    std::shared_ptr<Engine::Material> m_RightSideSharedMaterial;
    std::shared_ptr<Engine::Mesh> m_LeftSideSharedMesh;
    std::shared_ptr<Engine::Mesh> m_RightSideSharedMesh;
    Engine::Ref<VehicleComponent> m_LeftSideVehicleComponent;
    Engine::Ref<VehicleComponent> m_RightSideVehicleComponent;
    bool m_IsActive = false;
};

}  // namespace Tamsel::Racing

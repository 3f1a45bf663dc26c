// The portrait rig: a car anchor, a camera kept off and a camera anchor on
// each side. A loaded car is borrowed onto the anchor, rendered into its
// player's texture (twice the size and copied down, straight on devices
// short of memory) and put back where it was. Car selection portrays the
// human cars with it, the versus screen the AI cars.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/enums/GameEnums.h"

namespace Engine {
class Camera;
class RenderTexture;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class GridObject;
class VehicleDefinition;

class CarsRenderSetup : public Engine::Behaviour {
public:
    /// How far above the car's collider the camera anchor is raised.
    float CAMERA_ANCHOR_Y_OFFSET = 100.0f;
    Engine::Ref<Engine::Transform> m_VehicleAnchor;          // where a borrowed car is put
    Engine::Ref<Engine::Camera> m_RenderTextureCamera;       // on only while it renders
    Engine::Ref<Engine::Transform> m_LeftSideCameraAnchor;   // player one's side
    Engine::Ref<Engine::Transform> m_RightSideCameraAnchor;  // every other player's side
    int m_TextureSize = 128;                                 // width and height of each portrait

    /// One texture a player, index = player id − 1 (made at the rig's size when the rig wakes).
    const std::vector<std::shared_ptr<Engine::RenderTexture>>& CarRenderTextures() const { return m_CarRenderTextures; }

    /// Renders the car into the player's texture and returns it; nothing for
    /// an id outside players one to six or without a car.
    std::shared_ptr<Engine::RenderTexture> SetupCarAndTakeScreenshot(GameEnums::ePlayerID playerId,
                                                                     GridObject* loadedGridObject,
                                                                     const VehicleDefinition* definition);

    static void DescribeFields(Engine::FieldTable<CarsRenderSetup>& fields);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Render(const std::shared_ptr<Engine::RenderTexture>& texture);

    std::vector<std::shared_ptr<Engine::RenderTexture>> m_CarRenderTextures;
    Engine::Ref<Engine::Transform> m_OriginalParentAnchor;  // the borrowed car's own parent
};

}  // namespace Tamsel::Racing

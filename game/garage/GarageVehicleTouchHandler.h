// One car slot of a garage floor: the car's definition, the visual it
// borrows from the holder, the silhouette look of a locked car, and the
// button that opens the showroom for an unlocked one.
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/framework/enums/GameEnums.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class GarageManager;
class GarageVehicleAnchorAnimationHandler;
class VehicleDefinition;
class VehicleVisual;

class GarageVehicleTouchHandler : public Engine::Behaviour {
public:
    static inline const Engine::Vector3 MONSTER_TRUCK_SCALE{0.8f, 0.8f, 0.8f};

    Engine::Ref<UI::UIButton> m_Button;                                   // opens the showroom
    Engine::Ref<Engine::Transform> m_CarPlacementAnchor;                  // the car stands here
    Engine::Ref<GarageVehicleAnchorAnimationHandler> m_AnimationHandler;  // the pop-up

    /// Takes the car (none: the slot stays empty); a colourize shader makes
    /// it a silhouette whose button is off.
    void SetupCar(GarageManager* manager, std::shared_ptr<VehicleDefinition> vehicle, std::string colourizeShader,
                  Engine::Color colour);
    /// Borrows the holder's visual onto the anchor, shown on visible floors only.
    void LoadCar(bool isVisibleFloor);
    /// Gives the duplicated materials back and forgets the car; the visual stays on the anchor.
    void CleanUp();
    /// NONE when the slot is empty.
    GameEnums::eVehicleID VehicleID() const;
    GarageVehicleAnchorAnimationHandler* AnimationHandler() const { return m_AnimationHandler.get(); }
    const std::shared_ptr<VehicleDefinition>& Vehicle() const { return m_Vehicle; }
    VehicleVisual* Visual() const { return m_Visual.get(); }
    bool IsSilhouette() const { return !m_ColourizeShader.empty(); }

    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<GarageVehicleTouchHandler>& f);

private:
    void OnButtonPressed();

    std::shared_ptr<VehicleDefinition> m_Vehicle;  // the car of the slot
    Engine::Ref<VehicleVisual> m_Visual;           // borrowed from the holder
    Engine::Ref<GarageManager> m_Manager;
    std::string m_ColourizeShader;       // by name; empty: shown normally
    Engine::Color m_Colour{0, 0, 0, 1};  // the silhouette's colour
    bool m_PressRegistered = false;
};

}  // namespace Tamsel::Racing

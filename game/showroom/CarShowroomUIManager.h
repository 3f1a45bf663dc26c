// The showroom's screen: it sizes the car's anchor (monster trucks smaller),
// loads the car onto it and lifts it on the podium, shows the car's name
// and skin and one button per edge, plays the engine roar, slides the stats
// panel in and out, opens the customisation editor, and on the way back
// lowers the car and closes with the car's definition. A car that cannot be
// loaded is reported (CarLoadFailed) so the showroom can still be left.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/cars/CarPodiumLoader.h"

namespace Engine {
class Transform;
}
namespace Tamsel::UI {
class UIButton;
}
namespace Tamsel::UI::Components::Text {
class LocalizedText;
}

namespace Tamsel::Racing {

class CarShowroomCarRotationController;
class CarShowroomContext;
class CarShowroomEdgesButton;
class CarShowroomPodiumController;
class EliteUIPanel;
class HintUIButtonEffect;
class VehicleDefinition;
class VehicleVisual;

class CarShowroomUIManager : public Engine::Behaviour {
public:
    static constexpr std::string_view ENGINE_ROAR_SUFFIX = "_EngineRoar";
    /// The anchor's scale factor for monster trucks.
    static constexpr float MONSTER_TRUCK_SCALE = 0.9f;
    static constexpr std::string_view CLOSE_ACTION = "CLOSE";
    static constexpr std::string_view CUSTOMIZATION_ACTION = "GO_TO_CAR_CUSTOMIZATION";

    CarShowroomUIManager();
    ~CarShowroomUIManager() override;

    // Set in the scene.
    Engine::Vector3 LOADED_NORMAL_VEHICLE_SCALE{1.15f, 1.15f, 1.15f};  // the loaded visual's scale
    Engine::Vector3 LOADED_MONSTER_TRUCK_SCALE{1.0f, 1.0f, 1.0f};
    Engine::Ref<HintUIButtonEffect> m_BackButtonHintEffect;
    Engine::Ref<UI::UIButton> m_BackButton;
    Engine::Ref<UI::UIButton> m_EngineRoarButton;
    Engine::Ref<UI::UIButton> m_StatsButton;
    Engine::Ref<UI::UIButton> _customizationButton;
    Engine::Ref<EliteUIPanel> m_BackButtonPanel;
    Engine::Ref<EliteUIPanel> m_EdgesPanel;
    Engine::Ref<EliteUIPanel> m_NameplatePanel;
    Engine::Ref<EliteUIPanel> m_StatsPanel;
    std::vector<Engine::Ref<CarShowroomEdgesButton>> m_EdgesButtons;
    Engine::Ref<UI::Components::Text::LocalizedText> m_CarNameText;
    Engine::Ref<UI::Components::Text::LocalizedText> m_SkinNameText;
    Engine::Ref<Engine::Transform> m_VehicleAnchor;  // holds the car
    Engine::Ref<CarShowroomPodiumController> m_PodiumController;
    Engine::Ref<CarShowroomCarRotationController> m_CarRotationController;

    /// Sizes the anchor, records its orientation, loads the car, fills the
    /// nameplate and the edges, sets the camera orbit up and listens to the
    /// buttons and to the flow's back button.
    void Initialize(std::shared_ptr<VehicleDefinition> vehicleDefinition, CarShowroomContext* carShowroomContext);
    void CleanUp();
    /// Destroys the car shown and loads the definition's visual.
    void LoadCurrentSelectedCar();
    void SetNameplateText();
    /// One button per edge of the car, as far as there are buttons; the others hidden.
    void SetEdgesOnDisplay();
    /// Hides the back-button, edges and nameplate panels.
    void HideUI();
    /// Shown or showing: hidden, and back to the state before; hidden or hiding: shown, and STATS.
    void TriggerStatsPanel();
    /// The back (button in IDLE, or the flow's back key): stops the back
    /// hint and, in IDLE only, hides the UI and lowers the car, then closes.
    void OnBackButtonFired();
    void TriggerEngineRoarButtonFired();
    void OnCustomizationFired();

    /// The car is on the anchor and the podium starts lifting it.
    Tamsel::Event<>& CarLoaded() { return m_CarLoaded; }
    /// The podium has lifted the car.
    Tamsel::Event<>& ShowCarDone() { return m_ShowCarDone; }
    /// No car could be shown: the asset is unknown, did not instantiate or has no car visual.
    Tamsel::Event<>& CarLoadFailed() { return m_CarLoadFailed; }

    const Engine::Vector3& OriginalVehicleOrientation() const { return m_OriginalVehicleOrientation; }
    const Engine::Vector3& DefaultScale() const { return m_DefaultScale; }
    VehicleVisual* LoadedVisual() const { return m_LoadedVisual.get(); }
    const CarPodiumLoader& VehicleAssetLoader() const { return m_VehicleAssetLoader; }

    static void DescribeFields(Engine::FieldTable<CarShowroomUIManager>& f);

protected:
    void OnDestroy() override;

private:
    bool OnCarInstantiated(Engine::GameObject* instance, CarPodiumLoader::AssetHandlePtr& handle);
    void OnShowPodiumDone();
    void OnHidePodiumDone();
    void OnStatsButtonFired() { TriggerStatsPanel(); }
    void DestroyLoadedVisual();
    void SetListening(bool listening);

    CarPodiumLoader m_VehicleAssetLoader{this};  // the car's pending load
    Engine::Ref<VehicleVisual> m_LoadedVisual;   // the car on the anchor; owns its asset handle
    std::shared_ptr<VehicleDefinition> m_SelectedVehicleDefinition;
    Engine::Ref<CarShowroomContext> m_CarShowroomContext;
    Engine::Vector3 m_OriginalVehicleOrientation;      // the anchor's local Euler angles at set-up
    Engine::Vector3 m_DefaultScale{1.0f, 1.0f, 1.0f};  // the anchor's local scale at set-up
    Tamsel::Event<> m_CarLoaded;
    Tamsel::Event<> m_ShowCarDone;
    Tamsel::Event<> m_CarLoadFailed;
};

}  // namespace Tamsel::Racing

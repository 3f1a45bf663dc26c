// Everything of the customisation editor around its steps: the back, next,
// previous and save buttons, the podium that holds the car being edited
// (at most one placed, at most one loading), and leaving the editor to the
// screen it was opened from.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/content/assets/IAssetHandle.h"
#include "game/cars/PodiumCarLoader.h"

class CarCapture;

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Tamsel::UI {
class UIButton;
}
namespace CarCustomization::Vehicle {
class CustomVehicleVisuals;
}

namespace Tamsel::Racing {

class GridObject;
class CarCustomizationCardInfo;
class CarCustomizationContext;
class CarCustomizationVisualPool;
class EliteUIPanel;
class VehicleDefinition;
class VehicleVisual;

class CarCustomizationUIManager : public Engine::Behaviour {
public:
    using AssetHandlePtr = std::shared_ptr<Tamsel::Assets::IAssetHandle<Engine::GameObject>>;

    static constexpr std::string_view SAVE_POPUP_ACTION = "GO_TO_SAVE_CAR_CUSTOMIZATION_POPUP";
    static constexpr std::string_view SAVE_FAILED_POPUP_ACTION = "GO_TO_GENERIC_MESSAGE_POPUP";
    static constexpr std::string_view SAVE_FAILED_MESSAGE_KEY = "CAR_CUSTOMIZATION_SAVE_FAILED";
    static constexpr std::string_view SAVE_FAILED_POPUP_ID = "CarCustomizationSaveFailed";
    /// Where an editor opened from a view outside the table returns.
    static constexpr std::string_view FALLBACK_RETURN_ACTION = "GO_TO_RX_MAIN_MENU";

    /// The action that leaves the editor opened from `view`; the main menu's
    /// for a view outside the table.
    static std::string_view ReturnActionFor(std::string_view view);

    void Initialize();
    void Dispose();
    void StepChanged(bool showNext, bool showPrevious);
    void HideUI();
    /// Brings the back panel and the step buttons back after a failed save.
    void ShowUI();
    void OnNextButtonFired();
    void OnPreviousButtonFired();
    void OnBackButtonFired();
    void OnSaveButtonFired();
    void LoadCurrentSelectedCar();
    void SetupInitialSelectedCar();
    void UnselectCurrentSelectedCard();
    void SetCurrentSelectedCard(std::shared_ptr<CarCustomizationCardInfo> card);
    /// Places an instantiated car on the podium as the current card's car
    /// and tells the steps; the car's asset handle is already its own.
    void PlaceCar(GridObject* car);

    CarCustomizationContext* GetCarCustomizationContext() const { return _carCustomizationContext.get(); }
    CarCustomizationVisualPool* CarCardVisualPool() const { return _carCustomizationVisualPool.get(); }
    const std::shared_ptr<CarCustomizationCardInfo>& CurrentSelectedCarCard() const { return _currentSelectedCarCard; }
    /// The placed car's look; none while no car is placed (a new pick destroys the old car at once).
    CarCustomization::Vehicle::CustomVehicleVisuals* CustomVehicleVisuals() const;
    bool IsCustomCarMonsterTruck() const { return _isCustomCarMonsterTruck; }
    GridObject* LoadedVehicleGridObject() const;
    const std::shared_ptr<VehicleDefinition>& LoadedVehicleDefinition() const { return _loadedVehicleDefinition; }
    const AssetHandlePtr& PendingVehicleAsset() const { return _podiumCar.PendingAsset(); }
    const std::string& LastActiveView() const { return _lastActiveView; }
    const std::string& InitialCarId() const { return _initialCarId; }

    void OnDestroy() override;
    static void DescribeFields(Engine::FieldTable<CarCustomizationUIManager>& f);

    // Set in the scene.
    Engine::Ref<CarCustomizationContext> _carCustomizationContext;
    Engine::Ref<UI::UIButton> _backButton;
    Engine::Ref<UI::UIButton> _nextStepButton;
    Engine::Ref<UI::UIButton> _previousStepButton;
    Engine::Ref<UI::UIButton> _saveCarButton;
    Engine::Ref<EliteUIPanel> _backButtonPanel;
    Engine::Ref<Engine::Transform> _vehiclePodiumAnchor;
    Engine::Vector3 _defaultVehicleScale{1.0f, 1.0f, 1.0f};
    Engine::Ref<CarCustomizationVisualPool> _carCustomizationVisualPool;
    Engine::Ref<CarCapture> _carImageCapture;

private:
    void DestroyLoadedCar();
    /// The newest pick's car is on the podium: its definition and look kept, the steps told.
    void OnCarPlaced(GridObject& car);
    void SubscribeButtons(bool subscribe);
    /// The save's failure: the error popup, and the editor stays open.
    void OnSaveFailed();

    PodiumCarLoader _podiumCar{this, "CarCustomizationUIManager"};  // the placed car and the pending load
    std::shared_ptr<VehicleDefinition> _loadedVehicleDefinition;
    Engine::Ref<CarCustomization::Vehicle::CustomVehicleVisuals> _customVehicleVisuals;
    bool _isCustomCarMonsterTruck = false;
    std::shared_ptr<CarCustomizationCardInfo> _currentSelectedCarCard;
    std::string _initialCarId;
    std::string _lastActiveView;
    bool _initialized = false;
};

}  // namespace Tamsel::Racing

// The customisation editor's step machine: its states are the steps in the
// scene's order (the initialization step first, the save step last), and
// the step dots follow the current step.
#pragma once

#include <any>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/patterns/observer/ISubject.h"
#include "game/framework/states/MachineContext.h"

namespace Engine {
class Camera;
}
namespace Tamsel::UI::Scrollers {
class ScrollItemController;
}
namespace CarCustomization::Vehicle {
class CustomVehicleVisuals;
}

namespace Tamsel::Racing {

class CarCustomizationUIManager;
class CarSelectionScrollData;
class StepsDots;

class CarCustomizationContext : public MachineContext, public Patterns::Observer::IObserver {
public:
    static constexpr std::string_view SAVE_POPUP_VIEW = "SAVE_CAR_CUSTOMIZATION_POPUP";

    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    void SetState(MachineState* state) override;
    using MachineContext::SetState;
    void OnNotify(Patterns::Observer::ISubject* /*subject*/, const std::any& /*args*/) override {}
    /// Back from the save popup, the editor leaves.
    void OnFocusGain();
    void Cleanup() override;

    /// Raised once a picked car is placed; adding a handler first removes the same one.
    Tamsel::Event<CarCustomizationContext*>& OnCarLoaded() { return _onCarLoaded; }
    void TriggerCarLoadedAction() { _onCarLoaded.Invoke(this); }
    void ScrollToInitialSelectedCar();
    /// Empties the list's containers and entries and builds them again from the cars.
    void RebuildCarList();
    /// Rebuilds the containers of the list without filling it again.
    void InitializeCarScrollerData();
    void ResetScroller();

    CarCustomizationUIManager* UIManager() const { return _uiManager.get(); }
    StepsDots* GetStepsDots() const { return _stepsDots.get(); }
    UI::Scrollers::ScrollItemController* GetScrollItemController() const { return _scrollItemController.get(); }
    Engine::Camera* PerspectiveCamera() const { return _perspectiveCamera.get(); }
    CarCustomization::Vehicle::CustomVehicleVisuals* CustomVehicleVisuals() const;
    CarSelectionScrollData* CarList() const;

    static void DescribeFields(Engine::FieldTable<CarCustomizationContext>& f);

    Engine::Ref<CarCustomizationUIManager> _uiManager;
    Engine::Ref<StepsDots> _stepsDots;
    Engine::Ref<UI::Scrollers::ScrollItemController> _scrollItemController;
    Engine::Ref<Engine::Camera> _perspectiveCamera;

private:
    void ResetItemContainers();
    /// The list's containers made again and laid out from its first entry.
    void RebuildContainers();

    Tamsel::Event<CarCustomizationContext*> _onCarLoaded;
};

}  // namespace Tamsel::Racing

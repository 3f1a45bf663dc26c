// The colour steps of the editor (body, rims, windows): a swatch list whose
// item ids are palette keys. A tap on a swatch paints the step's part with
// its ramp value and marks it the only one selected; going back reverts the
// part to the car data's default. Rims and windows pulse until a colour is
// tapped or the step is left. While the picked car is still loading the
// swatches are off; they come (and the pulse starts) once it is placed.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/patterns/observer/ISubject.h"
#include "game/customization/CarCustomizationState.h"

namespace Tamsel::UI::Scrollers {
class ScrollItemController;
}
namespace CarCustomization::Vehicle {
class CustomVehicleVisuals;
}
namespace Tamsel::Racing {
class CarCustomizationContext;
}

namespace Tamsel {

class CarCustomizationBaseColorSelectionState : public Racing::CarCustomizationState,
                                                public Patterns::Observer::IObserver {
public:
    void Start() override;
    void StartState() override;
    void EndState() override;
    void CancelState() override;
    void CleanUp() override;
    void OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) override;
    virtual void LeaveState();
    const std::string& LastSelectedID() const { return _lastSelectedID; }

    static void DescribeFields(Engine::FieldTable<CarCustomizationBaseColorSelectionState>& f);

    Engine::Ref<UI::Scrollers::ScrollItemController> _mainColorScroller;

protected:
    /// Paints the step's part.
    virtual void ApplyColor(CarCustomization::Vehicle::CustomVehicleVisuals& visuals, float ramp) = 0;
    /// Puts the step's part back to the data's default.
    virtual void RevertColor(CarCustomization::Vehicle::CustomVehicleVisuals& visuals) = 0;
    /// After a tap that painted the part (the pulsing steps stop pulsing).
    virtual void OnColorApplied(CarCustomization::Vehicle::CustomVehicleVisuals& /*visuals*/) {}
    /// The step has a placed car to paint (the pulsing steps start pulsing).
    virtual void OnCarReady(CarCustomization::Vehicle::CustomVehicleVisuals& /*visuals*/) {}
    CarCustomization::Vehicle::CustomVehicleVisuals* Visuals() const;
    void SetScrollerActive(bool active);
    void SelectOnly(const std::string& id);

    std::string _lastSelectedID;
    bool _observing = false;
    bool _waitingForCar = false;  // subscribed to the context's car-loaded event

private:
    void OnCarLoaded(Racing::CarCustomizationContext* context);
    void StopWaitingForCar();
};

}  // namespace Tamsel

namespace Tamsel::Racing {

class CarCustomizationMainColorSelectionState : public CarCustomizationBaseColorSelectionState {
protected:
    void ApplyColor(CarCustomization::Vehicle::CustomVehicleVisuals& visuals, float ramp) override;
    void RevertColor(CarCustomization::Vehicle::CustomVehicleVisuals& visuals) override;
};

class CarCustomizationRimColorSelectionState : public CarCustomizationBaseColorSelectionState {
public:
    void LeaveState() override;

protected:
    void OnCarReady(CarCustomization::Vehicle::CustomVehicleVisuals& visuals) override;
    void ApplyColor(CarCustomization::Vehicle::CustomVehicleVisuals& visuals, float ramp) override;
    void RevertColor(CarCustomization::Vehicle::CustomVehicleVisuals& visuals) override;
    void OnColorApplied(CarCustomization::Vehicle::CustomVehicleVisuals& visuals) override;
};

class CarCustomizationWindowColorSelectionState : public CarCustomizationBaseColorSelectionState {
public:
    void LeaveState() override;

protected:
    void OnCarReady(CarCustomization::Vehicle::CustomVehicleVisuals& visuals) override;
    void ApplyColor(CarCustomization::Vehicle::CustomVehicleVisuals& visuals, float ramp) override;
    void RevertColor(CarCustomization::Vehicle::CustomVehicleVisuals& visuals) override;
    void OnColorApplied(CarCustomization::Vehicle::CustomVehicleVisuals& visuals) override;
};

}  // namespace Tamsel::Racing

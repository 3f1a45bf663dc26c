// The editor's other steps: building the car list, choosing the car, the
// side and top decals (skipped for a car without decals of that kind), and
// the save step that shows the save button and places the snapshot camera.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/customization/CarCustomizationState.h"

namespace Engine {
class Camera;
}
namespace Tamsel {
class CustomCarDecalDataItem;
}
namespace Tamsel::UI {
class UIButton;
}
namespace CarCustomization::Vehicle {
class CustomVehicleVisuals;
}

namespace Tamsel::Racing {

class EliteUIPanel;

// A step that passes through: StartState does the work and ends the step in the same call.
class CarCustomizationInitializationState : public CarCustomizationState {
public:
    void StartState() override;
};

// Lets the player pick a car and holds back the next button until a card is selected or a car has
// loaded.
class CarCustomizationCarSelectionState : public CarCustomizationState {
public:
    void StartState() override;
    // Hides the panel and drops the car-loaded handler; CleanUp drops the handler as well.
    void EndState() override;
    void CleanUp() override;
    // The parameter is there to fit the event's signature and is not used.
    void OnCarLoaded(CarCustomizationContext* context);

    static void DescribeFields(Engine::FieldTable<CarCustomizationCarSelectionState>& f);

    Engine::Ref<EliteUIPanel> _scroller;
};

/// What the side and top decal steps share.
class CarCustomizationDecalSelectionState : public CarCustomizationState {
public:
    // Fixes the order for both kinds of decal: the CarHasDecals test, then the items, then the
    // panel. Subclasses fill in the four pure virtuals below.
    void StartState() override;
    void GoToNextStep() override;
    void GoToPreviousStep() override;
    // Called with the tapped item; null is ignored.
    void OnDecalSelected(CustomCarDecalDataItem* item);
    // Null until a decal has been picked.
    CustomCarDecalDataItem* CurrentItem() const { return _currentItem.get(); }

    static void DescribeFields(Engine::FieldTable<CarCustomizationDecalSelectionState>& f);

    // Empty references are allowed and are skipped.
    std::vector<Engine::Ref<CustomCarDecalDataItem>> _dataItems;

protected:
    // May return null; the step then runs without showing a panel.
    virtual EliteUIPanel* Panel() const = 0;
    // Asked on entry, once a car is known to be present; false skips the step.
    virtual bool CarHasDecals(const CarCustomization::Vehicle::CustomVehicleVisuals& visuals) const = 0;
    // Runs before the item becomes _currentItem.
    virtual void ApplyDecal(CarCustomization::Vehicle::CustomVehicleVisuals& visuals, CustomCarDecalDataItem& item) = 0;
    // Called when the player goes back, not when going forward.
    virtual void RevertDecal(CarCustomization::Vehicle::CustomVehicleVisuals& visuals) = 0;
    // Looked up at each use instead of being stored, because loading another car replaces the
    // look.
    CarCustomization::Vehicle::CustomVehicleVisuals* Visuals() const;
    void CleanUpItems();

    Engine::Ref<CustomCarDecalDataItem> _currentItem;  // kept between visits of the step
};

// The decal step for the car's sides, with its own item list and current choice.
class CarCustomizationSideDecalSelectionState : public CarCustomizationDecalSelectionState {
public:
    static void DescribeFields(Engine::FieldTable<CarCustomizationSideDecalSelectionState>& f);
    Engine::Ref<EliteUIPanel> _sideDecalPanel;

protected:
    EliteUIPanel* Panel() const override { return _sideDecalPanel.get(); }
    bool CarHasDecals(const CarCustomization::Vehicle::CustomVehicleVisuals& visuals) const override;
    void ApplyDecal(CarCustomization::Vehicle::CustomVehicleVisuals& visuals, CustomCarDecalDataItem& item) override;
    void RevertDecal(CarCustomization::Vehicle::CustomVehicleVisuals& visuals) override;
};

// The counterpart for the top; its choice is independent of the side step's.
class CarCustomizationTopDecalSelectionState : public CarCustomizationDecalSelectionState {
public:
    static void DescribeFields(Engine::FieldTable<CarCustomizationTopDecalSelectionState>& f);
    Engine::Ref<EliteUIPanel> _topDecalPanel;

protected:
    EliteUIPanel* Panel() const override { return _topDecalPanel.get(); }
    bool CarHasDecals(const CarCustomization::Vehicle::CustomVehicleVisuals& visuals) const override;
    void ApplyDecal(CarCustomization::Vehicle::CustomVehicleVisuals& visuals, CustomCarDecalDataItem& item) override;
    void RevertDecal(CarCustomization::Vehicle::CustomVehicleVisuals& visuals) override;
};

// Shows the save button while the step is active; the saving itself is done by the UI manager.
class CarCustomizationSaveState : public CarCustomizationState {
public:
    void StartState() override;
    void EndState() override;

    static void DescribeFields(Engine::FieldTable<CarCustomizationSaveState>& f);

    Engine::Ref<UI::UIButton> _saveCarButton;
    // A camera apart from the context's perspective camera, placed on the step's anchor on entry.
    Engine::Ref<Engine::Camera> _saveSnapshotCamera;
};

}  // namespace Tamsel::Racing

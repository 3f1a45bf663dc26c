// One card of the editor's car list: the custom car it stands for, its
// names and sprite, and its state (unselected, selected or locked). A tap
// on an unselected card selects it, unselects the previous one and loads its
// car onto the podium; selected, locked and filler cards only play the sound.
#pragma once

#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/content/EnumNames.h"

namespace Tamsel::Racing {

class CarCustomizationCardVisual;
class CarCustomizationUIManager;
class VehicleDefinition;

#define RACING_CAR_CUSTOMIZATION_CARD_STATES(X) X(None, 0) X(UnSelected, 1) X(Selected, 2) X(Locked, 3)

class CarCustomizationCardInfo : public std::enable_shared_from_this<CarCustomizationCardInfo> {
public:
    ENGINE_NESTED_ENUM(eCarCardState, int, RACING_CAR_CUSTOMIZATION_CARD_STATES)

    ~CarCustomizationCardInfo();

    void Init(CarCustomizationUIManager* uiManager, std::shared_ptr<Racing::VehicleDefinition> definition,
              bool initiallySelected);
    void SetupCardButton();
    void CleanUpCardButton();
    void SetupCarCardVisual(CarCustomizationCardVisual* visual);
    void SelectCard();
    void UnselectCard();
    void CleanUp();

    bool IsInitialized() const { return _isInitialized; }
    const std::string& CarName() const { return _carName; }
    const std::string& SkinName() const { return _carSkinName; }
    const std::string& CarSpriteName() const { return _carSpriteName; }
    eCarCardState CurrentCardState() const { return _currentCardState; }
    const std::shared_ptr<Racing::VehicleDefinition>& VehicleDefinition() const { return _vehicleDefinition; }
    CarCustomizationCardVisual* Visual() const { return _carCustomizationCardVisual.get(); }

private:
    void UpdateVisual();

    bool _isInitialized = false;
    std::shared_ptr<Racing::VehicleDefinition> _vehicleDefinition;
    std::string _carName;
    std::string _carSkinName;
    std::string _carSpriteName;
    eCarCardState _currentCardState = eCarCardState::None;
    Engine::Ref<CarCustomizationCardVisual> _carCustomizationCardVisual;
    Engine::Ref<CarCustomizationUIManager> _carCustomizationUIManager;
};

}  // namespace Tamsel::Racing

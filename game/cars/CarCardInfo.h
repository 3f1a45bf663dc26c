// The model of one card of a player's car list: which car, its localised
// names, picture and edges, and the card's state (unselected, selected,
// locked, or taken by the other player). A card outlives the pooled visual
// that shows it while its scroll item is on screen; a tap on that visual
// selects the card through the player's UI manager.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/vehicles/VehicleEdgeType.h"

#define RACING_ECARCARDSTATE_LIST(X) \
    X(NONE, 0)                       \
    X(UNSELECTED, 1)                 \
    X(SELECTED, 2)                   \
    X(LOCKED, 4)                     \
    X(ALREADY_SELECTED, 5)

namespace Tamsel::Racing {

class CarCardVisual;
class CarSelectionUIManager;
class VehicleDefinition;

class CarCardInfo : public std::enable_shared_from_this<CarCardInfo> {
public:
    ENGINE_NESTED_ENUM(eCarCardState, int, RACING_ECARCARDSTATE_LIST)

    /// Takes the car's names, edges and picture; the card is SELECTED (and
    /// the UI manager's current card) when initially selected, else
    /// UNSELECTED for an unlocked car and LOCKED for any other.
    void Init(CarSelectionUIManager* uiManager, std::shared_ptr<Racing::VehicleDefinition> vehicleDefinition,
              bool initiallySelected);
    /// A tap: plays the selection sound; an UNSELECTED card becomes SELECTED
    /// (the previous current card unselected, the car loaded onto the
    /// podium, the nameplate and display edges showing it). Other states
    /// stay as they are.
    void SelectCard();
    /// UNSELECTED, no longer taken by anyone; the visual refreshed.
    void UnselectCard();
    /// ALREADY_SELECTED by `playerId` (the other player); the visual refreshed and its lock set.
    void SetToAlreadySelectedState(GameEnums::ePlayerID playerId);
    /// The visual now showing this card (none: no visual).
    void SetupCarCardVisual(CarCardVisual* visual);
    /// Connects the visual's button to SelectCard (an earlier connection removed first).
    void SetupCardButton();
    void CleanUpCardButton();
    /// Forgets names, edges, visual, UI manager and car.
    void CleanUp();

    bool IsInitialized() const { return m_IsInitialized; }
    const std::string& CarName() const { return m_CarName; }
    const std::string& SkinName() const { return m_CarSkinName; }
    const std::string& CarSpriteName() const { return m_CarSpriteName; }
    const std::vector<Vehicles::eVehicleEdgeType>& CarEdgesList() const { return m_CarEdgesList; }
    eCarCardState CurrentCardState() const { return m_CurrentCardState; }
    const std::shared_ptr<Racing::VehicleDefinition>& VehicleDefinition() const { return m_VehicleDefinition; }
    GameEnums::ePlayerID AlreadySelectedByPlayerId() const { return m_AlreadySelectedByPlayerId; }
    CarCardVisual* Visual() const;
    CarSelectionUIManager* UIManager() const { return m_CarSelectionUIManager.get(); }

private:
    /// Refreshes the visual, when one shows the card.
    void RefreshVisual();

    bool m_IsInitialized = false;
    Engine::Ref<CarCardVisual> m_CarCardVisual;  // the visual showing this card, or none
    std::shared_ptr<Racing::VehicleDefinition> m_VehicleDefinition;
    std::string m_CarName;        // localised model name
    std::string m_CarSkinName;    // localised skin name
    std::string m_CarSpriteName;  // the card picture
    std::vector<Vehicles::eVehicleEdgeType> m_CarEdgesList;
    eCarCardState m_CurrentCardState = eCarCardState::NONE;
    Engine::Ref<CarSelectionUIManager> m_CarSelectionUIManager;  // the owning player's
    GameEnums::ePlayerID m_AlreadySelectedByPlayerId = GameEnums::ePlayerID::NONE;
};

}  // namespace Tamsel::Racing

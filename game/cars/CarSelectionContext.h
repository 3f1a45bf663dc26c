// The state machine of one player of car selection, bound to the screen's
// flow: it wires the player's buttons to its UI manager, re-sorts the
// player's card list by an edge, scrolls the list to the first selected
// card (aligning that card to an anchor once the scroll ends) and tells the
// screen when the player's car is loaded and when race or back is pressed.
#pragma once

#include <any>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/patterns/observer/ISubject.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/states/FlowMachineContext.h"
#include "game/framework/vehicles/VehicleEdgeType.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing::RXN {
class CarSelectionScrollItemController;
}

namespace Tamsel::Racing {

class CarSelectionUIManager;

class CarSelectionContext : public FlowMachineContext, public Patterns::Observer::IObserver {
public:
    static constexpr int INITIAL_SCROLL_TO_OFFSET_INDEX = 3;

    /// The states, the UI manager, the sort and race and back buttons.
    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    void Cleanup() override;
    /// The scroller's ScrollFinished: the selected card's container is aligned to the half-scroll anchor.
    void OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) override;

    /// Rebuilds the card list sorted by `edgeType` (the containers and items
    /// dropped, the list built again, the containers rebuilt).
    void SortByEdge(Vehicles::eVehicleEdgeType edgeType, bool selectRandomSortedResult);
    /// Snaps near the first selected card, then scrolls onto it.
    void ScrollToInitialSelectedCar();
    void ResetScroller();
    void ResetItemContainers();
    void ResetScrollDataItems();
    void TriggerRaceButtonFired();
    void TriggerBackButtonAction();
    void TriggerCarLoadedAction();
    void TriggerAICarLoadedAction();

    GameEnums::ePlayerID PlayerId() const { return m_PlayerId; }
    bool IsMultiplayer() const { return m_IsMultiplayer; }
    void SetIsMultiplayer(bool value) { m_IsMultiplayer = value; }
    CarSelectionUIManager* GetCarSelectionUIManager() const { return m_CarSelectionUIManager.get(); }
    RXN::CarSelectionScrollItemController* ScrollItemController() const { return m_ScrollItemController.get(); }
    CarSelectionContext* MultiplayerOtherCarContext() const { return m_OtherCarSelectionContext.get(); }

    Tamsel::Event<CarSelectionContext*>& CarLoaded() { return m_CarLoaded; }
    Tamsel::Event<CarSelectionContext*>& AICarLoaded() { return m_AICarLoaded; }
    Tamsel::Event<>& RaceButtonPressed() { return m_RaceButtonPressed; }
    Tamsel::Event<>& BackButtonPressed() { return m_BackButtonPressed; }

    static void DescribeFields(Engine::FieldTable<CarSelectionContext>& f);

    // Set in the scene.
    Engine::Ref<Engine::Transform> _halfScrollAnchor;  // optional
    GameEnums::ePlayerID m_PlayerId = GameEnums::ePlayerID::PLAYER_ONE;
    Engine::Ref<CarSelectionUIManager> m_CarSelectionUIManager;
    Engine::Ref<RXN::CarSelectionScrollItemController> m_ScrollItemController;
    Engine::Ref<CarSelectionContext> m_OtherCarSelectionContext;

private:
    void OnSortByEdge(Vehicles::eVehicleEdgeType edgeType, bool selectRandomSortedResult);
    void OnBackButtonConnection();

    bool m_IsMultiplayer = false;  // set by the screen before initialisation
    bool m_ObservingScroller = false;
    Tamsel::Event<CarSelectionContext*> m_CarLoaded;
    Tamsel::Event<CarSelectionContext*> m_AICarLoaded;
    Tamsel::Event<> m_RaceButtonPressed;
    Tamsel::Event<> m_BackButtonPressed;
};

}  // namespace Tamsel::Racing

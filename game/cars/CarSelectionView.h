// The car-selection screen.
// Stand-in: the screen's own life cycle, its onboarding states and the race start.
// The builder's racing selection opens it for one player
// ("GO_TO_CAR_SELECTION") or two ("GO_TO_CAR_SELECTION_MULTIPLAYER").
// It is a plain screen of the flow: its scene says whether it seats two
// players; it holds one selection context per player, each with its
// interface manager and that manager's back action, and installs the
// car-selection chain while loaded.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"
#include "game/cars/CarSelectionContext.h"
#include "game/cars/CarSelectionUIManager.h"
#include "game/framework/backbutton/BackButtonScreenView.h"
#include "game/framework/backbutton/GameSceneBackButtonService.h"
#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing {

class CarSelectionView : public BackButtonScreenView<VehicleSelectionBackButtonService> {
public:
    std::vector<Engine::Ref<CarSelectionContext>> m_CarSelectionContexts;  // one per player, in seat order
    // Seam: the view initialises each context (multiplayer flag, Initialize, ScrollToInitialSelectedCar) when it opens and cleans them up when it closes; car selection part 2 (cars and garage) brings it.

    /// Two players choose their cars on this screen.
    bool IsMultiplayer() const { return m_IsMultiplayer; }

    static void DescribeFields(Engine::FieldTable<CarSelectionView>& f);

    /// The computer cars of a one-player race.
    static constexpr int NUMBER_OF_AI_CARS = 5;

    /// Fills the computer roster to NUMBER_OF_AI_CARS cars, each of another
    /// model, none of the player's base model nor a monster truck: a roster
    /// of more than four does not change; otherwise each missing car is a
    /// model drawn from those left, then one of its skins, both uniformly
    /// with the engine's random source. `shippedVehicles` (all when empty)
    /// are the cars the game holds: only their models and skins are drawn,
    /// so a roster may stay short when fewer models ship.
    static void FillAIRosterWithRandomSkins(std::vector<GameEnums::eVehicleID>& aiVehicles,
                                            GameEnums::eVehicleID playerVehicleID,
                                            const std::vector<GameEnums::eVehicleID>& shippedVehicles = {});

private:
    bool m_IsMultiplayer = false;  // set in the scene
};

}  // namespace Tamsel::Racing

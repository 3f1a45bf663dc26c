/*
 * Registers the car selection views with the type registry, each with its base class and a full
 * type name. A guard keyed to this function lets only the first call through, and the cars' types
 * are registered before the views.
 */
#include "game/car_selection/CarSelectionScreenTypes.h"

#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/views/View.h"
#include "game/car_selection/CarSelectionEndlessRunnerView.h"
#include "game/car_selection/CarSelectionMonsterTruckView.h"
#include "game/car_selection/CarSelectionView.h"
#include "game/car_selection/RaceChallengeCarSelectionView.h"
#include "game/cars/CarsTypes.h"

namespace Tamsel::Racing {

void RegisterCarSelectionScreenTypes() {
    if (!Engine::FirstRegistration(&RegisterCarSelectionScreenTypes)) return;
    RegisterCarsTypes();
    using Engine::TypeRegistry;
    // The common base is registered before the three views that name it as theirs.
    TypeRegistry::Register<CarSelectionView, Flow::View>("Tamsel.Racing.CarSelectionView");
    TypeRegistry::Register<CarSelectionEndlessRunnerView, CarSelectionView>(
        "Tamsel.Racing.CarSelectionEndlessRunnerView");
    // This name has no Racing part because the class lives in Tamsel itself, where lookup from the
    // nested namespace still finds it.
    TypeRegistry::Register<CarSelectionMonsterTruckView, CarSelectionView>("Tamsel.CarSelectionMonsterTruckView");
    TypeRegistry::Register<RaceChallengeCarSelectionView, CarSelectionView>(
        "Tamsel.Racing.RaceChallengeCarSelectionView");
}

}  // namespace Tamsel::Racing

/*
 * Registers the car selection views with the type registry under fixed names, each paired with its
 * base type. The general car types are registered first, and CarSelectionView comes before the
 * views derived from it.
 */
#include "game/cars/screen/CarSelectionScreenTypes.h"

#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/views/View.h"
#include "game/cars/CarsTypes.h"
#include "game/cars/screen/CarSelectionEndlessRunnerView.h"
#include "game/cars/screen/CarSelectionMonsterTruckView.h"
#include "game/cars/screen/CarSelectionView.h"
#include "game/cars/screen/RaceChallengeCarSelectionView.h"

namespace Tamsel::Racing {

void RegisterCarSelectionScreenTypes() {
    // The function's own address is the key, so repeated calls return here.
    if (!Engine::FirstRegistration(&RegisterCarSelectionScreenTypes)) return;
    RegisterCarsTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<CarSelectionView, Flow::View>("Tamsel.Racing.CarSelectionView");
    TypeRegistry::Register<CarSelectionEndlessRunnerView, CarSelectionView>(
        "Tamsel.Racing.CarSelectionEndlessRunnerView");
    // This name has no Racing part, unlike its neighbours, so the names cannot be built from one
    // common prefix.
    TypeRegistry::Register<CarSelectionMonsterTruckView, CarSelectionView>("Tamsel.CarSelectionMonsterTruckView");
    TypeRegistry::Register<RaceChallengeCarSelectionView, CarSelectionView>(
        "Tamsel.Racing.RaceChallengeCarSelectionView");
}

}  // namespace Tamsel::Racing

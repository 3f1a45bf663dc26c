#include "game/stage/backbutton/BackButtonTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/views/View.h"
#include "game/car_selection/CarSelectionScreenTypes.h"
#include "game/cars/CarsTypes.h"
#include "game/endless/EndlessTypes.h"
#include "game/stage/PuzzleRaceSceneView.h"
#include "game/stage/backbutton/ModeBackButtonActions.h"

namespace Tamsel::Racing {

void RegisterBackButtonTypes() {
    using Engine::TypeRegistry;
    ModeBackButtonActions::SetMaker(&MakeModeBackButtonAction);

    // The race scene of a puzzle (the builder's and the race's states are their own).
    TypeRegistry::Register<PuzzleRaceSceneView, RaceSceneView>("Tamsel.Racing.PuzzleRaceSceneView");

    // The endless runner.
    RegisterEndlessTypes();

    // Car selection: the cards, lists and per-player contexts are the cars' own.
    RegisterCarsTypes();
    RegisterCarSelectionScreenTypes();
}

}  // namespace Tamsel::Racing

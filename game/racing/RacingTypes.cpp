#include "game/racing/RacingTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/views/View.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/racing/CustomPickupCollider.h"
#include "game/racing/PickupWeightDataAsset.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingModeStates.h"
#include "game/racing/mode/TierInitializationView.h"
#include "game/rendering/RenderingTypes.h"
#include "game/tracks/GameTrackTypes.h"

namespace Tamsel::Racing {

void RegisterRacingTypes() {
    RegisterGameFrameworkTypes();
    RegisterRenderingTypes();
    RegisterGameTrackTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<TierInitializationView, Flow::View>("Tamsel.Racing.TierInitializationView");
    TypeRegistry::Register<RacingModeContext, GameSceneContext>("Tamsel.Racing.RacingModeContext");
    TypeRegistry::Register<RacingModeCountdownState, MachineState>("Tamsel.Racing.RacingModeCountdownState");
    TypeRegistry::Register<RacingModePlayState, MachineState>("Tamsel.Racing.RacingModePlayState");
    TypeRegistry::Register<RacingModePauseState, MachineState>("Tamsel.Racing.RacingModePauseState");
    TypeRegistry::Register<RacingModePayoffState, MachineState>("Tamsel.Racing.RacingModePayoffState");
    TypeRegistry::Register<PausePopupView, Flow::View>("Tamsel.Racing.PausePopupView");
    TypeRegistry::Register<PickupWeightDataAsset, Engine::DataAsset>("Tamsel.Racing.PickupWeightDataAsset");
    TypeRegistry::Register<CustomPickupCollider, CollisionCastReceiver>("Tamsel.Racing.Grids.CustomPickupCollider");
}

}  // namespace Tamsel::Racing

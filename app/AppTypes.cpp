#include "app/AppTypes.h"

#include "app/LapforgeInitializer.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/animations/AnimationLayerTypes.h"
#include "framework/launch/LaunchTypes.h"
#include "game/framework/GameFrameworkTypes.h"

namespace Tamsel::Racing {

void RegisterAppTypes() {
    // The launch actions, the screen flow and, below them, the core framework.
    Tamsel::Initialization::Launch::RegisterLaunchTypes();
    Tamsel::Animations::RegisterAnimationLayerTypes();
    RegisterGameFrameworkTypes();
    Engine::TypeRegistry::Register<LapforgeInitializer, Tamsel::Initialization::GameInitializer>(
        "Tamsel.Racing.LapforgeInitializer");
}

}  // namespace Tamsel::Racing

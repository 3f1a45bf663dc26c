#include "app/runner/AppTypes.h"

#include "engine/net/NetworkSettings.h"
#include "framework/content/assets/AssetTypes.h"
#include "framework/flow_ui/animations/AnimationLayerTypes.h"
#include "framework/launch/LaunchTypes.h"
#include "game/stage/GameStageTypes.h"

namespace Tamsel::Racing {

void RegisterAppTypes() {
    // The launch actions, the screen flow and, below them, the core framework.
    Tamsel::Initialization::Launch::RegisterLaunchTypes();
    Tamsel::Animations::RegisterAnimationLayerTypes();
    // The asset handles' dependency lists, configured sources and catalog settings.
    Tamsel::Assets::RegisterAssetTypes();
    // The game: its framework, stage, status and start-up step.
    RegisterGameStageTypes();
    // The engine's network settings (a data asset), kept out of the engine's own types with its library.
    Engine::NetworkSettings::RegisterType();
}

}  // namespace Tamsel::Racing

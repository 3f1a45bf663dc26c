/*
 * Enters the endless runner's types in the type registry, each under a fixed string name and with
 * its base type. One function does all of it: it passes a run-once guard, has the track and car
 * types registered, and then adds the sound player, the terrain-blend shader, the data assets, the
 * components and finally the mode context with its states. The function keeps no state of its own.
 */
#include "game/endless/EndlessTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/driving/VehicleCarTypes.h"
#include "game/endless/BackgroundAnchors.h"
#include "game/endless/BackgroundMovingVehicle.h"
#include "game/endless/BackgroundPatternGenerator.h"
#include "game/endless/BiomeTileObject.h"
#include "game/endless/EndlessPickupCollider.h"
#include "game/endless/EndlessRunner3LaneController.h"
#include "game/endless/EndlessRunnerCamera.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/endless/EndlessRunnerPatternHelper.h"
#include "game/endless/EndlessRunnerPlayState.h"
#include "game/endless/EndlessRunnerSequenceStates.h"
#include "game/endless/EndlessRunnerTrackSpawner.h"
#include "game/endless/EndlessSFXPlayer.h"
#include "game/endless/EndlessTerrainBlendShader.h"
#include "game/endless/EndlessTerrainHandler.h"
#include "game/endless/PatternGenerator.h"
#include "game/endless/TileObject.h"
#include "game/endless/TrackBGTileObject.h"
#include "game/endless/TrundaxJawUIController.h"
#include "game/tracks/GameTrackTypes.h"

namespace Tamsel::Racing {

void RegisterEndlessTypes() {
    // The function's own address is the key of the guard, so another module can call this function
    // as a prerequisite, just as it calls the two below, without entering the types twice.
    if (!Engine::FirstRegistration(&RegisterEndlessTypes)) return;
    using Engine::TypeRegistry;
    RegisterGameTrackTypes();
    RegisterVehicleCarTypes();
    // The second template argument names the base type, here the race scene's sound player rather
    // than Engine::Behaviour. The string is independent of the C++ name: renaming the class leaves
    // the registered name as it was until the string is changed too.
    TypeRegistry::Register<Audio::EndlessSFXPlayer, Audio::RaceSceneSFXPlayer>("Tamsel.Racing.Audio.EndlessSFXPlayer");
    EndlessTerrainBlendShader::Register();
    // Types based on Engine::DataAsset are authored data, such as the TileObject pattern book that
    // PatternGenerator refers to; those based on Engine::Behaviour are components that sit on game
    // objects.
    TypeRegistry::Register<BiomeTileObject, Engine::DataAsset>("Tamsel.Racing.BiomeTileObject");
    TypeRegistry::Register<TrackBGTileObject, Engine::DataAsset>("Tamsel.Racing.TrackBGTileObject");
    TypeRegistry::Register<BackgroundAnchors, Engine::Behaviour>("Tamsel.Racing.BackgroundAnchors");
    TypeRegistry::Register<BackgroundMovingVehicle, Engine::Behaviour>("Tamsel.Racing.BackgroundMovingVehicle");
    TypeRegistry::Register<BackgroundPatternGenerator, Engine::Behaviour>("Tamsel.Racing.BackgroundPatternGenerator");
    TypeRegistry::Register<EndlessTerrainHandler, Engine::Behaviour>("Tamsel.Racing.EndlessTerrainHandler");
    TypeRegistry::Register<EndlessRunnerCamera, Engine::Behaviour>("Tamsel.Racing.EndlessRunnerCamera");
    TypeRegistry::Register<EndlessRunner3LaneController, Engine::Behaviour>(
        "Tamsel.Racing.EndlessRunner3LaneController");
    TypeRegistry::Register<EndlessRunnerTrackSpawner, Engine::Behaviour>("Tamsel.Racing.EndlessRunnerTrackSpawner");
    TypeRegistry::Register<TileObject, Engine::DataAsset>("Tamsel.Racing.TileObject");
    TypeRegistry::Register<PatternGenerator, Engine::Behaviour>("Tamsel.Racing.PatternGenerator");
    TypeRegistry::Register<EndlessRunnerPatternHelper, Engine::Behaviour>("Tamsel.Racing.EndlessRunnerPatternHelper");
    // Registered under CollisionCastReceiver, not directly under Engine::Behaviour.
    // InteractableObjectData looks this component up on each spawned prop.
    TypeRegistry::Register<EndlessPickupCollider, CollisionCastReceiver>("Tamsel.Racing.EndlessPickupCollider");
    TypeRegistry::Register<TrundaxJawUIController, Engine::Behaviour>("Tamsel.Racing.TrundaxJawUIController");
    // The mode context and its states.
    TypeRegistry::Register<EndlessRunnerContext, GameSceneContext>("Tamsel.Racing.EndlessRunnerContext");
    // The common base of the mode's states comes before the states that name it as their base. A
    // new state belongs after this line, with EndlessRunnerState as its second argument.
    TypeRegistry::Register<EndlessRunnerState, MachineState>("Tamsel.Racing.EndlessRunnerState");
    TypeRegistry::Register<EndlessRunnerInactiveState, EndlessRunnerState>("Tamsel.Racing.EndlessRunnerInactiveState");
    TypeRegistry::Register<EndlessRunnerInitializeState, EndlessRunnerState>(
        "Tamsel.Racing.EndlessRunnerInitializeState");
    TypeRegistry::Register<EndlessRunnerIntroState, EndlessRunnerState>("Tamsel.Racing.EndlessRunnerIntroState");
    TypeRegistry::Register<EndlessRunnerOnboardingPopupState, EndlessRunnerState>(
        "Tamsel.Racing.EndlessRunnerOnboardingPopupState");
    TypeRegistry::Register<EndlessRunnerCountdownState, EndlessRunnerState>(
        "Tamsel.Racing.EndlessRunnerCountdownState");
    TypeRegistry::Register<EndlessRunnerStartState, EndlessRunnerState>("Tamsel.Racing.EndlessRunnerStartState");
    TypeRegistry::Register<EndlessRunnerPlayState, EndlessRunnerState>("Tamsel.Racing.EndlessRunnerPlayState");
    TypeRegistry::Register<EndlessRunnerPauseState, EndlessRunnerState>("Tamsel.Racing.EndlessRunnerPauseState");
    TypeRegistry::Register<EndlessRunnerLoseState, EndlessRunnerState>("Tamsel.Racing.EndlessRunnerLoseState");
    TypeRegistry::Register<EndlessRunnerGameOverState, EndlessRunnerState>("Tamsel.Racing.EndlessRunnerGameOverState");
}

}  // namespace Tamsel::Racing

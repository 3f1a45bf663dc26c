#include "game/stage/GameStageTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/animation/GameAnimationTypes.h"
#include "game/audio/players/SoundPlayerTypes.h"
#include "game/builder/BuilderModeSFXPlayer.h"
#include "game/challenge_zone/ChallengeZoneTypes.h"
#include "game/customization/CarCustomizationTypes.h"
#include "game/driving/VehicleCarTypes.h"
#include "game/endless/EndlessTypes.h"
#include "game/endless_screens/EndlessScreenTypes.h"
#include "game/garage/GarageTypes.h"
#include "game/grid/GridObject.h"
#include "game/mainmenu/MainMenuTypes.h"
#include "game/menus/MenusTypes.h"
#include "game/puzzles/PuzzleHintTypes.h"
#include "game/puzzles/PuzzleModeTypes.h"
#include "game/puzzles/PuzzleSequenceTypes.h"
#include "game/scenery/RenderingSceneTypes.h"
#include "game/showroom/CarShowroomTypes.h"
#include "game/stadium/effects/SandboxEffectsTypes.h"
#include "game/stadium/sandbox/SandboxTypes.h"
#include "game/stadium_mode/StadiumModeTypes.h"
#include "game/stage/SceneViewTypes.h"
#include "game/stage/StageTypes.h"
#include "game/stage/initialization/StartupTypes.h"
#include "game/track_selection/TracksTypes.h"
#include "game/tracks/GameTrackTypes.h"

namespace Tamsel::Racing {

void RegisterGameStageTypes() {
    // The subsystems the stage drives, each after the libraries it stands on:
    // the sound players over the audio, the cars, the racing mode, the
    // builder, the challenges and the grid; the track pieces; the animation
    // behaviours over sounds, stadium characters and track paths.
    RegisterSoundPlayerTypes();
    RegisterGameTrackTypes();
    RegisterVehicleCarTypes();
    RegisterRenderingSceneTypes();
    RegisterGameAnimationTypes();
    RegisterChallengeZoneTypes();
    RegisterPuzzleSequenceTypes();
    RegisterPuzzleHintTypes();
    RegisterPuzzleModeTypes();
    RegisterMenusTypes();
    RegisterEndlessTypes();
    RegisterEndlessScreenTypes();
    RegisterGarageTypes();
    RegisterCarShowroomTypes();
    RegisterCarCustomizationTypes();
    RegisterMainMenuTypes();
    RegisterTracksTypes();
    // The stadium's sandbox framework.
    KOVA::RegisterSandboxTypes();
    KOVA::RegisterSandboxEffectsTypes();
    ::RXN::RegisterStadiumModeTypes();
    // The builder's sounds find a piece's tray by its item id, which the grid layer knows.
    Audio::BuilderModeSFXPlayer::GridObjectItemIdReader() = [](const GridObject* gridObject) {
        return gridObject != nullptr ? gridObject->ItemID() : std::string();
    };
    // Every builder context makes its sound player here.
    IBuilderModeSFXPlayer::SetMaker(
        []() -> std::unique_ptr<IBuilderModeSFXPlayer> { return std::make_unique<Audio::BuilderModeSFXPlayer>(); });

    // The stage and its services, the playable scenes' views and the start-up step.
    RegisterStageTypes();
    RegisterSceneViewTypes();
    RegisterStartupTypes();
}

}  // namespace Tamsel::Racing

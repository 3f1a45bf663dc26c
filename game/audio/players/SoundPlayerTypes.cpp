#include "game/audio/players/SoundPlayerTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/audio/GameAudioTypes.h"
#include "game/audio/players/CarSFXPlayer.h"
#include "game/audio/players/EndlessSFXPlayer.h"
#include "game/audio/players/EngineSFXSettings.h"
#include "game/audio/players/MonsterTruckSFXPlayer.h"
#include "game/audio/players/RacingSFXPlayer.h"
#include "game/builder/BuilderTypes.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/racing/RacingTypes.h"
#include "game/vehicles/VehicleTypes.h"

namespace Tamsel::Racing {

void RegisterSoundPlayerTypes() {
    RegisterGameAudioTypes();
    RegisterVehicleTypes();
    RegisterRacingTypes();
    RegisterBuilderTypes();
    RegisterChallengeTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<Audio::EngineSFXSettings, Engine::DataAsset>("Tamsel.Racing.Audio.EngineSFXSettings");
    TypeRegistry::Register<Audio::CarSFXPlayer, Engine::Behaviour>("Tamsel.Racing.Audio.CarSFXPlayer");
    TypeRegistry::Register<Audio::RaceSceneSFXPlayer, Engine::Behaviour>("Tamsel.Racing.Audio.RaceSceneSFXPlayer");
    TypeRegistry::Register<Audio::RacingSFXPlayer, Audio::RaceSceneSFXPlayer>("Tamsel.Racing.Audio.RacingSFXPlayer");
    TypeRegistry::Register<Audio::EndlessSFXPlayer, Audio::RaceSceneSFXPlayer>("Tamsel.Racing.Audio.EndlessSFXPlayer");
    TypeRegistry::Register<Audio::MonsterTruckSFXPlayer, Engine::Behaviour>(
        "Tamsel.Racing.Audio.MonsterTruckSFXPlayer");
}

}  // namespace Tamsel::Racing

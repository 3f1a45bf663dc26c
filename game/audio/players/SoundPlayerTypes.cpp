#include "game/audio/players/SoundPlayerTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/audio/GameAudioTypes.h"
#include "game/audio/players/EngineSFXSettings.h"
#include "game/audio/players/MonsterTruckSFXPlayer.h"

namespace Tamsel::Racing {

void RegisterSoundPlayerTypes() {
    RegisterGameAudioTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<Audio::EngineSFXSettings, Engine::DataAsset>("Tamsel.Racing.Audio.EngineSFXSettings");
    TypeRegistry::Register<Audio::MonsterTruckSFXPlayer, Engine::Behaviour>(
        "Tamsel.Racing.Audio.MonsterTruckSFXPlayer");
}

}  // namespace Tamsel::Racing

#include "game/audio/GameAudioTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/audio/AudioListenerHandler.h"
#include "game/audio/AudioSourceHandler.h"
#include "game/audio/CarSFXPlayer.h"
#include "game/audio/EndlessSFXPlayer.h"
#include "game/audio/EngineSFXSettings.h"
#include "game/audio/LoopingSFX3DHandler.h"
#include "game/audio/MonsterTruckSFXPlayer.h"
#include "game/audio/RXAudioListener.h"
#include "game/audio/RXAudioManager.h"
#include "game/audio/RacingSFXPlayer.h"

namespace Tamsel::Racing {

void RegisterGameAudioTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<RXAudioManager, Engine::Behaviour>("Tamsel.Racing.RXAudioManager");
    TypeRegistry::Register<AudioSourceHandler, Engine::Behaviour>("Tamsel.Racing.AudioSourceHandler");
    TypeRegistry::Register<LoopingSFX3DHandler, Engine::Behaviour>("Tamsel.Racing.LoopingSFX3DHandler");
    TypeRegistry::Register<AudioListenerHandler, Engine::Behaviour>("Tamsel.Racing.AudioListenerHandler");
    TypeRegistry::Register<Audio::RXAudioListener, Engine::Behaviour>("Tamsel.Racing.Audio.RXAudioListener");
    TypeRegistry::Register<Audio::EngineSFXSettings, Engine::DataAsset>("Tamsel.Racing.Audio.EngineSFXSettings");
    TypeRegistry::Register<Audio::CarSFXPlayer, Engine::Behaviour>("Tamsel.Racing.Audio.CarSFXPlayer");
    TypeRegistry::Register<Audio::RaceSceneSFXPlayer, Engine::Behaviour>("Tamsel.Racing.Audio.RaceSceneSFXPlayer");
    TypeRegistry::Register<Audio::RacingSFXPlayer, Audio::RaceSceneSFXPlayer>("Tamsel.Racing.Audio.RacingSFXPlayer");
    TypeRegistry::Register<Audio::EndlessSFXPlayer, Audio::RaceSceneSFXPlayer>("Tamsel.Racing.Audio.EndlessSFXPlayer");
    TypeRegistry::Register<Audio::MonsterTruckSFXPlayer, Engine::Behaviour>(
        "Tamsel.Racing.Audio.MonsterTruckSFXPlayer");
}

}  // namespace Tamsel::Racing

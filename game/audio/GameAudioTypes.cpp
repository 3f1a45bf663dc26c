/*
 * Registers five game audio component types with the engine's type registry, each with
 * Engine::Behaviour as its base and under its full dotted name. The game framework's types go
 * first, so they are known before the audio types are added.
 */
#include "game/audio/GameAudioTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/audio/AudioListenerHandler.h"
#include "game/audio/AudioSourceHandler.h"
#include "game/audio/LoopingSFX3DHandler.h"
#include "game/audio/RXAudioListener.h"
#include "game/audio/RXAudioManager.h"
#include "game/framework/GameFrameworkTypes.h"

namespace Tamsel::Racing {

void RegisterGameAudioTypes() {
    // The function's own address is the key, so a repeat call leaves here before any Register line
    // runs.
    if (!Engine::FirstRegistration(&RegisterGameAudioTypes)) return;  // reached from every library above
    RegisterGameFrameworkTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<RXAudioManager, Engine::Behaviour>("Tamsel.Racing.RXAudioManager");
    TypeRegistry::Register<AudioSourceHandler, Engine::Behaviour>("Tamsel.Racing.AudioSourceHandler");
    TypeRegistry::Register<LoopingSFX3DHandler, Engine::Behaviour>("Tamsel.Racing.LoopingSFX3DHandler");
    TypeRegistry::Register<AudioListenerHandler, Engine::Behaviour>("Tamsel.Racing.AudioListenerHandler");
    TypeRegistry::Register<Audio::RXAudioListener, Engine::Behaviour>("Tamsel.Racing.Audio.RXAudioListener");
}

}  // namespace Tamsel::Racing

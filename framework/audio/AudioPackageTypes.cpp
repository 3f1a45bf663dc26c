#include "framework/audio/AudioPackageTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/audio/AudioManager.h"

namespace Tamsel::Audio {

void RegisterAudioTypes() {
    Engine::TypeRegistry::Register<AudioManager, Engine::Behaviour>("Tamsel.Audio.AudioManager");
}

}  // namespace Tamsel::Audio

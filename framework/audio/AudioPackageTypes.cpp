#include "framework/audio/AudioPackageTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioManagerPauseHandler.h"
#include "framework/audio/LocationAudioData.h"
#include "framework/audio/SimulatedStereoAudio.h"
#include "framework/audio/initialization/AudioInitializer.h"
#include "framework/audio/initialization/AudioSettings.h"
#include "framework/audio/interop/AudioRouteListener.h"

namespace Tamsel::Audio {

void RegisterAudioTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<AudioManager, Engine::Behaviour>("Tamsel.Audio.AudioManager");
    TypeRegistry::Register<AudioManagerPauseHandler, Engine::Behaviour>("Tamsel.Audio.AudioManagerPauseHandler");
    TypeRegistry::Register<SimulatedStereoAudio, Engine::Behaviour>("Tamsel.Audio.SimulatedStereoAudio");
    TypeRegistry::Register<LocationAudioData, Engine::DataAsset>("Tamsel.Audio.LocationAudioData");
    TypeRegistry::Register<Interop::AudioRouteListener, Engine::Behaviour>("Tamsel.Audio.Interop.AudioRouteListener");
    TypeRegistry::Register<Initialization::AudioSettings, Tamsel::Initialization::ModuleSettings>(
        "Tamsel.Audio.Initialization.AudioSettings");
    TypeRegistry::Register<Initialization::AudioInitializer, Tamsel::Initialization::ModuleInitializer>(
        "Tamsel.Audio.Initialization.AudioInitializer");
}

}  // namespace Tamsel::Audio

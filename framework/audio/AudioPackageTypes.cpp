/*
 * Enters the package's components, data assets, settings and initializers in the engine's type
 * registry, each under a full dotted name and beneath a base type. A guard lets the body run once,
 * and the content types are registered ahead of the audio ones. The voice-over assets form a small
 * tree, entered from the root down so that a base from this package precedes the types that name
 * it.
 */
#include "framework/audio/AudioPackageTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioManagerPauseHandler.h"
#include "framework/audio/LocationAudioData.h"
#include "framework/audio/SimulatedStereoAudio.h"
#include "framework/audio/initialization/AudioInitializer.h"
#include "framework/audio/initialization/AudioSettings.h"
#include "framework/audio/interop/AudioRouteListener.h"
#include "framework/audio/voiceovers/VoiceoverManager.h"
#include "framework/audio/voiceovers/assets/AssetPackVoiceover.h"
#include "framework/audio/voiceovers/assets/CatalogVoiceover.h"
#include "framework/audio/voiceovers/assets/RandomVoiceover.h"
#include "framework/audio/voiceovers/assets/Voiceover.h"
#include "framework/audio/voiceovers/assets/VoiceoverSequence.h"
#include "framework/audio/voiceovers/behaviours/VoiceoverBehaviour.h"
#include "framework/audio/voiceovers/initialization/VoiceoversInitializer.h"
#include "framework/content/ContentTypes.h"

namespace Tamsel::Audio {

void RegisterAudioTypes() {
    // The function's own address serves as the key of this registration, so a repeat call leaves
    // here before any type is entered a second time.
    if (!Engine::FirstRegistration(&RegisterAudioTypes)) return;  // reached from every library above
    Tamsel::RegisterContentTypes();
    using Engine::TypeRegistry;
    // The second template argument is a base type and need not be the direct parent:
    // AudioManagerPauseHandler derives from PausableBehaviour but is entered under
    // Engine::Behaviour.
    TypeRegistry::Register<AudioManager, Engine::Behaviour>("Tamsel.Audio.AudioManager");
    TypeRegistry::Register<AudioManagerPauseHandler, Engine::Behaviour>("Tamsel.Audio.AudioManagerPauseHandler");
    TypeRegistry::Register<SimulatedStereoAudio, Engine::Behaviour>("Tamsel.Audio.SimulatedStereoAudio");
    TypeRegistry::Register<LocationAudioData, Engine::DataAsset>("Tamsel.Audio.LocationAudioData");
    TypeRegistry::Register<Interop::AudioRouteListener, Engine::Behaviour>("Tamsel.Audio.Interop.AudioRouteListener");
    TypeRegistry::Register<Initialization::AudioSettings, Tamsel::Initialization::ModuleSettings>(
        "Tamsel.Audio.Initialization.AudioSettings");
    TypeRegistry::Register<Initialization::AudioInitializer, Tamsel::Initialization::ModuleInitializer>(
        "Tamsel.Audio.Initialization.AudioInitializer");

    namespace VO = Voiceovers;
    // The VO alias shortens only the C++ names; the registered strings still spell out Voiceovers
    // in full.
    TypeRegistry::Register<VO::VoiceoverManager, Engine::Behaviour>("Tamsel.Audio.Voiceovers.VoiceoverManager");
    // Root of the voice-over assets; the single voice-overs and the collection below name it as
    // their base.
    TypeRegistry::Register<VO::Assets::VoiceoverResource, Engine::DataAsset>(
        "Tamsel.Audio.Voiceovers.Assets.VoiceoverResource");
    TypeRegistry::Register<VO::Assets::Voiceover, VO::Assets::VoiceoverResource>(
        "Tamsel.Audio.Voiceovers.Assets.Voiceover");
    TypeRegistry::Register<VO::Assets::CatalogVoiceover, VO::Assets::VoiceoverResource>(
        "Tamsel.Audio.Voiceovers.Assets.CatalogVoiceover");
    TypeRegistry::Register<VO::Assets::AssetPackVoiceover, VO::Assets::VoiceoverResource>(
        "Tamsel.Audio.Voiceovers.Assets.AssetPackVoiceover");
    // The collection is itself a resource and also the base of the next two types, which gives the
    // chain RandomVoiceover, VoiceoverResourceCollection, VoiceoverResource, DataAsset.
    TypeRegistry::Register<VO::Assets::VoiceoverResourceCollection, VO::Assets::VoiceoverResource>(
        "Tamsel.Audio.Voiceovers.Assets.VoiceoverResourceCollection");
    TypeRegistry::Register<VO::Assets::RandomVoiceover, VO::Assets::VoiceoverResourceCollection>(
        "Tamsel.Audio.Voiceovers.Assets.RandomVoiceover");
    TypeRegistry::Register<VO::Assets::VoiceoverSequence, VO::Assets::VoiceoverResourceCollection>(
        "Tamsel.Audio.Voiceovers.Assets.VoiceoverSequence");
    TypeRegistry::Register<VO::Behaviours::VoiceoverBehaviour, Engine::Behaviour>(
        "Tamsel.Audio.Voiceovers.Behaviours.VoiceoverBehaviour");
    // Settings and initializer are separate entries under separate bases, as with the audio
    // module's own pair above.
    TypeRegistry::Register<VO::Initialization::VoiceoversSettings, Tamsel::Initialization::ModuleSettings>(
        "Tamsel.Audio.Voiceovers.Initialization.VoiceoversSettings");
    TypeRegistry::Register<VO::Initialization::VoiceoversInitializer, Tamsel::Initialization::ModuleInitializer>(
        "Tamsel.Audio.Voiceovers.Initialization.VoiceoversInitializer");
}

}  // namespace Tamsel::Audio

/*
 * Obtains the manager, configures it and reports success last, once the pause handler is attached.
 */
#include "framework/audio/initialization/AudioInitializer.h"

#include "engine/GameObject.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioManagerPauseHandler.h"

namespace Tamsel::Audio::Initialization {

void AudioInitializer::InitializeModule() {
    AudioManager* manager = AudioManager::Instance();
    if (manager == nullptr) Fail("The audio manager cannot be created.");
    // Without settings the manager keeps its own lookup values.
    if (Settings()) {
        manager->UseLocalizedVO = Settings()->IsVoiceoverLocalized();
        manager->UseCatalogVO = Settings()->IsVoiceOverCatalog();
    }
    // The handler must share the manager's object, because its Awake searches there.
    manager->gameObject()->AddComponent<AudioManagerPauseHandler>();
    OnSuccess();
}

bool AudioInitializer::IsModuleInitialized() const { return !AudioManager::IsInstanceNull(); }

}  // namespace Tamsel::Audio::Initialization

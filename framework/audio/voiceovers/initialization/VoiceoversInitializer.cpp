/*
 * Obtains the voice-over manager at start-up, sets whether it is enabled and reports success.
 */
#include "framework/audio/voiceovers/initialization/VoiceoversInitializer.h"

#include "framework/audio/voiceovers/VoiceoverManager.h"

namespace Tamsel::Audio::Voiceovers::Initialization {

void VoiceoversInitializer::InitializeModule() {
    VoiceoverManager* manager = VoiceoverManager::Instance();
    if (manager == nullptr) Fail("The voice-over manager cannot be created.");
    // Reaching this line with no manager would dereference null, so Fail must not return. Without
    // settings, sound is on.
    manager->SetIsEnabled(Settings() ? Settings()->IsAudioEnabled() : true);
    OnSuccess();
}

bool VoiceoversInitializer::IsModuleInitialized() const { return !VoiceoverManager::IsInstanceNull(); }

}  // namespace Tamsel::Audio::Voiceovers::Initialization

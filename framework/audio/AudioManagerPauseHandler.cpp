/*
 * Awake looks up the manager once on its own object, and the pause and resume callbacks then steer
 * the same three groups of sounds in matching order, doing nothing while the reference is empty.
 */
#include "framework/audio/AudioManagerPauseHandler.h"

#include "framework/audio/AudioManager.h"

namespace Tamsel::Audio {

void AudioManagerPauseHandler::Awake() { _audioManager = GetComponent<AudioManager>(); }

void AudioManagerPauseHandler::OnPaused() {
    AudioManager* manager = _audioManager.get();
    if (manager == nullptr) return;
    manager->PauseSFX();
    manager->PauseAllLoopingSFX();
    manager->PauseVOSFX();
}

void AudioManagerPauseHandler::OnResumed() {
    AudioManager* manager = _audioManager.get();
    if (manager == nullptr) return;
    manager->ResumeSFX();
    manager->ResumeAllLoopingSFX();
    manager->ResumeVOSFX();
}

}  // namespace Tamsel::Audio

// Follows the global pause for the audio manager on its object: effects,
// looping sounds and the voice-over clip pause and resume with the game;
// music and UI music play on.
#pragma once

#include "engine/Object.h"
#include "framework/core/pausing/PausableBehaviour.h"

namespace Tamsel::Audio {

class AudioManager;

class AudioManagerPauseHandler : public Pausing::PausableBehaviour {
public:
    void Awake() override;

protected:
    void OnPaused() override;
    void OnResumed() override;

private:
    Engine::Ref<AudioManager> _audioManager;  // the manager on the same object
};

}  // namespace Tamsel::Audio

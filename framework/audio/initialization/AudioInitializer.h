// The audio package's start-up: makes the audio manager, gives it the
// settings' voice-over lookup, and hangs the pause hook on its object.
#pragma once

#include "framework/audio/initialization/AudioSettings.h"
#include "framework/core/initialization/ModuleInitializer.h"

namespace Tamsel::Audio::Initialization {

class AudioInitializer : public Tamsel::Initialization::ModuleInitializerT<AudioSettings> {
protected:
    void InitializeModule() override;
    /// While an audio manager exists.
    bool IsModuleInitialized() const override;
};

}  // namespace Tamsel::Audio::Initialization

// The voice-over package's start-up: makes the voice-over manager and
// switches its sound on or off from the settings.
#pragma once

#include "framework/audio/voiceovers/initialization/VoiceoversSettings.h"
#include "framework/core/initialization/ModuleInitializer.h"

namespace Tamsel::Audio::Voiceovers::Initialization {

class VoiceoversInitializer : public Tamsel::Initialization::ModuleInitializerT<VoiceoversSettings> {
protected:
    void InitializeModule() override;
    /// While a voice-over manager exists.
    bool IsModuleInitialized() const override;
};

}  // namespace Tamsel::Audio::Voiceovers::Initialization

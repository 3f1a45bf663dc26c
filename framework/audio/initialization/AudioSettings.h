// The audio package's settings: which kinds of sound are switched on and
// where voice-over clips come from. The start-up reads the last two.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "framework/core/initialization/ModuleSettings.h"

namespace Tamsel::Audio::Initialization {

class AudioSettings : public Tamsel::Initialization::ModuleSettings {
public:
    bool IsMusicEnabled() const { return _isMusicEnabled; }
    bool IsSoundEffectsEnabled() const { return _isSoundEffectsEnabled; }
    bool IsVoiceoversEnabled() const { return _isVoiceoversEnabled; }
    bool IsVoiceoverLocalized() const { return _isVoiceoverLocalized; }
    bool IsVoiceOverCatalog() const { return _isVoiceOverCatalog; }

    static void DescribeFields(Engine::FieldTable<AudioSettings>& f);

private:
    bool _isMusicEnabled = true;
    bool _isSoundEffectsEnabled = true;
    bool _isVoiceoversEnabled = true;
    bool _isVoiceoverLocalized = true;  // voice-over clips are looked up per locale first
    bool _isVoiceOverCatalog = false;   // voice-over clips come from the asset catalog
};

}  // namespace Tamsel::Audio::Initialization

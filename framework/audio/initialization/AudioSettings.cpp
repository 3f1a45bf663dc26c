/*
 * Maps the five switches to the field table under their member names; a switch left out of this
 * list would not be reachable through the table and would stay at its default of on or off.
 */
#include "framework/audio/initialization/AudioSettings.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Audio::Initialization {

void AudioSettings::DescribeFields(Engine::FieldTable<AudioSettings>& f) {
    f.Field("_isMusicEnabled", &AudioSettings::_isMusicEnabled);
    f.Field("_isSoundEffectsEnabled", &AudioSettings::_isSoundEffectsEnabled);
    f.Field("_isVoiceoversEnabled", &AudioSettings::_isVoiceoversEnabled);
    f.Field("_isVoiceoverLocalized", &AudioSettings::_isVoiceoverLocalized);
    f.Field("_isVoiceOverCatalog", &AudioSettings::_isVoiceOverCatalog);
}

}  // namespace Tamsel::Audio::Initialization

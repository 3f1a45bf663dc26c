// The timed sounds of the animator state behaviours as controller documents
// write them, and the settings of the behaviours' one-shot 3D sounds.
#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "game/audio/RXAudioManager.h"

namespace KOVA::Animation {

/// A timed sound as controller documents write it.
struct TimedSFXData {
    std::string SFXName;
    float TriggerTime = 0.0f;
    int CharacterName = 0;  // eCharacterName; NONE is any
    bool WithMusicDucking = false;
    bool IsRepeatableEachAnimationLoop = false;

    static void DescribeFields(Engine::FieldTable<TimedSFXData>& f);
    /// The timed sounds of documents, and back.
    static std::vector<Tamsel::Racing::RXAudioManager::sSFXTrigger> ToTriggers(const std::vector<TimedSFXData>& data);
    static std::vector<TimedSFXData> FromTriggers(
        const std::vector<Tamsel::Racing::RXAudioManager::sSFXTrigger>& triggers);
};

/// The settings of the behaviours' one-shot 3D sounds, heard up to `maxDistance`.
Tamsel::Racing::AudioSourceData StadiumAnimation3DSettings(float maxDistance);

}  // namespace KOVA::Animation

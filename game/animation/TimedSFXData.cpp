/*
 * Converts timed sounds between the form stored in documents and the triggers the audio manager
 * works with, and builds the shared settings for 3D sounds. Loading goes through ToTriggers and
 * saving through FromTriggers; both keep order and count, and neither carries over whether a sound
 * has played.
 */
#include "game/animation/TimedSFXData.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace KOVA::Animation {

using SFXTrigger = Tamsel::Racing::RXAudioManager::sSFXTrigger;

void TimedSFXData::DescribeFields(Engine::FieldTable<TimedSFXData>& f) {
    f.Field("SFXName", &TimedSFXData::SFXName);
    f.Field("TriggerTime", &TimedSFXData::TriggerTime);
    f.Field("CharacterName", &TimedSFXData::CharacterName);
    f.Field("WithMusicDucking", &TimedSFXData::WithMusicDucking);
    f.Field("IsRepeatableEachAnimationLoop", &TimedSFXData::IsRepeatableEachAnimationLoop);
}

// Members are assigned by name, so trigger members without a counterpart in the data keep their
// default values.
std::vector<SFXTrigger> TimedSFXData::ToTriggers(const std::vector<TimedSFXData>& data) {
    std::vector<SFXTrigger> triggers(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        triggers[i].SFXName = data[i].SFXName;
        triggers[i].TriggerTime = data[i].TriggerTime;
        triggers[i].CharacterName = data[i].CharacterName;
        triggers[i].WithMusicDucking = data[i].WithMusicDucking;
        triggers[i].IsRepeatableEachAnimationLoop = data[i].IsRepeatableEachAnimationLoop;
    }
    return triggers;
}

std::vector<TimedSFXData> TimedSFXData::FromTriggers(const std::vector<SFXTrigger>& triggers) {
    std::vector<TimedSFXData> data(triggers.size());
    // Filled by position: the values must follow the declaration order of TimedSFXData.
    for (std::size_t i = 0; i < triggers.size(); ++i)
        data[i] = {triggers[i].SFXName, triggers[i].TriggerTime, triggers[i].CharacterName,
                   triggers[i].WithMusicDucking, triggers[i].IsRepeatableEachAnimationLoop};
    return data;
}

// Callers vary only the distance; the linear rolloff and the other values are common to all of
// them.
Tamsel::Racing::AudioSourceData StadiumAnimation3DSettings(float maxDistance) {
    return Tamsel::Racing::AudioSourceData(false, 1.0f, 1.0f, 1.0f, maxDistance, Engine::AudioRolloffMode::Linear);
}

}  // namespace KOVA::Animation

/*
 * Ties each private member to a name in the engine's field table; the strings match the member
 * names exactly, and a new member needs its own line here to be reachable through the table.
 */
#include "framework/audio/LocationAudioData.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Audio {

void LocationAudioData::DescribeFields(Engine::FieldTable<LocationAudioData>& f) {
    f.Field("_gameMusicIntro", &LocationAudioData::_gameMusicIntro);
    f.Field("_gameMusicLoop", &LocationAudioData::_gameMusicLoop);
    f.Field("_gameMusicVolume", &LocationAudioData::_gameMusicVolume);
    f.Field("_ambienceIntro", &LocationAudioData::_ambienceIntro);
    f.Field("_ambienceLoop", &LocationAudioData::_ambienceLoop);
    f.Field("_ambienceEnd", &LocationAudioData::_ambienceEnd);
}

}  // namespace Tamsel::Audio

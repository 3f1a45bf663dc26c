// The music and ambience of a location, set in the asset: an intro and a
// loop of game music with its volume, and the three parts of the ambience.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Audio {

class LocationAudioData : public Engine::DataAsset {
public:
    const std::shared_ptr<Engine::AudioClip>& GameMusicIntro() const { return _gameMusicIntro; }
    const std::shared_ptr<Engine::AudioClip>& GameMusicLoop() const { return _gameMusicLoop; }
    float GameMusicVolume() const { return _gameMusicVolume; }
    const std::shared_ptr<Engine::AudioClip>& AmbienceIntro() const { return _ambienceIntro; }
    const std::shared_ptr<Engine::AudioClip>& AmbienceLoop() const { return _ambienceLoop; }
    const std::shared_ptr<Engine::AudioClip>& AmbienceEnd() const { return _ambienceEnd; }

    static void DescribeFields(Engine::FieldTable<LocationAudioData>& f);

private:
    std::shared_ptr<Engine::AudioClip> _gameMusicIntro;
    std::shared_ptr<Engine::AudioClip> _gameMusicLoop;
    float _gameMusicVolume = 1.0f;
    std::shared_ptr<Engine::AudioClip> _ambienceIntro;
    std::shared_ptr<Engine::AudioClip> _ambienceLoop;
    std::shared_ptr<Engine::AudioClip> _ambienceEnd;
};

}  // namespace Tamsel::Audio

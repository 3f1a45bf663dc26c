/*
 * Forwards payoff effects to the flat sound player and jingles to the audio manager, turning music
 * looping off first; without a manager the jingle is skipped.
 */
#include "game/payoffs/PayoffAudio.h"

#include "framework/audio/AudioManager.h"
#include "game/audio/players/GameSFX.h"

namespace Tamsel::Racing::PayoffAudio {

void PlaySound(std::string_view key) { Audio::GameSFX::PlayFlat(key); }

void PlayJingle(std::string_view music) {
    if (Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance()) {
        audio->SetMusicAsLooping(false);
        audio->PlayMusic(music, false);
    }
}

}  // namespace Tamsel::Racing::PayoffAudio

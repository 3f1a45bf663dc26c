// Shared pieces of the sound-player and voice-over front-end tests: a fresh
// engine with the audio types, an English localization service, the audio
// managers, and the flat sounds heard since the last look.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "framework/audio/AudioManager.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "game/audio/RXAudioManager.h"
#include "game/audio/players/SoundPlayerTypes.h"
#include "tests/support/EngineTestFixture.h"

namespace GameAudioTesting {

using Keys = std::vector<std::string>;

class GameAudioTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterSoundPlayerTypes();
        auto service = std::make_shared<Tamsel::Localization::TableLocalizationService>();
        service->CurrentLocale = Tamsel::Localization::Locale::Parse("en");
        Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(service);
        audio = Tamsel::Audio::AudioManager::Instance();
        rx = Tamsel::Racing::RXAudioManager::Instance();
        Frame();  // the managers start
        audio->ClearPlayedSounds();
    }
    /// The clip names of the flat sounds played since the last call.
    Keys Heard() {
        Keys keys;
        for (const auto& sound : audio->PlayedSounds()) keys.push_back(sound.Clip ? sound.Clip->name() : "?");
        audio->ClearPlayedSounds();
        return keys;
    }

    Tamsel::Audio::AudioManager* audio = nullptr;
    Tamsel::Racing::RXAudioManager* rx = nullptr;
};

}  // namespace GameAudioTesting

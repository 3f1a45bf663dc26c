// The audio manager as the widgets call it: what it plays and records,
// clips found by path, paused effects, the one delayed effect that waits at
// a time, and no manager once it has been destroyed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/AudioManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Audio::AudioManager;

// The cases drive the manager through its instance and its own object, and the base fixture
// supplies the frame steps.
class AudioManagerTest : public EngineTesting::EngineTest {
protected:
    /// "name@delay:volume" for every sound played, in order.
    static std::vector<std::string> Played() {
        // std::to_string prints six decimals, so cutting to three characters turns 0.500000 into
        // "0.5" and 0.800000 into "0.8". The text stays readable for values below 10, such as the
        // delays and volumes used here.
        std::vector<std::string> out;
        // Instance() is dereferenced unchecked, so call this only while the manager exists.
        for (const auto& sound : AudioManager::Instance()->PlayedSounds())
            out.push_back(sound.Clip->name() + "@" + std::to_string(sound.Delay).substr(0, 3) + ":" +
                          std::to_string(sound.Volume).substr(0, 3));
        return out;
    }
};

TEST_F(AudioManagerTest, EffectsAreFoundByPathUnderTheEffectsFolderOrAsGiven) {
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->gameObject()->name(), "AudioManager");
    audio->PlayUISFX("RXNA_UI_ButtonFire");
    audio->PlaySFX("Audio/SFX/RXNA_UI_ButtonDown", false, 0.0f, 0.5f);
    audio->PlaySFX("NoSuchSound", false, 0.0f, 1.0f);
    // Null clips and paths must return without adding an entry, or the list compared below would
    // hold more than two.
    audio->PlayUISFX(nullptr, true);
    audio->PlaySFX(nullptr);
    EXPECT_EQ(Played(), (std::vector<std::string>{"RXNA_UI_ButtonFire@0.0:1.0", "RXNA_UI_ButtonDown@0.0:0.5"}))
        << "missing clips play nothing";
    EXPECT_EQ(audio->PlayedSounds()[0].Channel, AudioManager::eSoundChannel::UISFX);
    // Path keeps the string the caller passed, whereas Played() shows the name of the clip that
    // was found.
    EXPECT_EQ(audio->PlayedSounds()[0].Path, "RXNA_UI_ButtonFire");
}

TEST_F(AudioManagerTest, PausedEffectsAreDroppedAndOneDelayedEffectWaitsAtATime) {
    AudioManager* audio = AudioManager::Instance();
    auto clip = Engine::Resources::Load<Engine::AudioClip>("Audio/SFX/RXNA_UI_ButtonDown");
    audio->IsPausedSFX = true;
    audio->PlaySFX(clip);
    audio->PlaySFX("RXNA_UI_ButtonDown", false, 0.5f, 1.0f);
    Frames(60);
    EXPECT_TRUE(audio->PlayedSounds().empty()) << "dropped, not queued";

    audio->IsPausedSFX = false;
    audio->PlaySFX("RXNA_UI_ButtonDown", false, 0.5f, 1.0f);
    // The first request is still waiting here. The one slot for delayed effects passes to the
    // second, so ButtonDown is never heard and the half second counts from the second call.
    Frames(6);
    audio->PlaySFX("RXNA_UI_ButtonFire", true, 0.5f, 0.8f);
    // The wait has to end after these 24 frames but within the 12 that follow. Counted from the
    // first request, 30 frames have gone by already.
    Frames(24);
    EXPECT_TRUE(audio->PlayedSounds().empty()) << "the second request restarted the wait";
    Frames(12);
    EXPECT_EQ(Played(), (std::vector<std::string>{"RXNA_UI_ButtonFire@0.5:0.8"}));
    EXPECT_TRUE(audio->PlayedSounds()[0].Localized);
}

TEST_F(AudioManagerTest, NoManagerIsMadeAgainOnceItHasBeenDestroyed) {
    AudioManager* audio = AudioManager::Instance();
    audio->PlaySFX("RXNA_UI_ButtonDown", false, 0.2f, 1.0f);
    // Destruction takes effect inside this call, so the checks below need no frame in between.
    Engine::Object::DestroyImmediate(audio->gameObject());
    EXPECT_TRUE(AudioManager::IsInstanceNull());
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    Frames(30);  // the delayed effect of the manager gone never runs
    EXPECT_EQ(Engine::GameObject::Find("AudioManager"), nullptr);
}

}  // namespace

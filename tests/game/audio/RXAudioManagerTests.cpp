// The game audio manager's 3D sounds: type switches, the pool limit without
// stealing, handlers reset to their templates, mute overrides and volumes
// across a global mute, stopping with the end part, owners that go away, and
// the vehicle sound swap whose fades keep their times.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioManager.h"
#include "game/audio/GameAudioTypes.h"
#include "game/audio/RXAudioManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Audio::AudioManager;
using Tamsel::Racing::AudioSourceData;
using Tamsel::Racing::AudioSourceHandler;
using Tamsel::Racing::eSfxType;
using Tamsel::Racing::LoopingSFX3DHandler;
using Tamsel::Racing::RXAudioManager;

// Makes a mono clip at 8000 samples a second, so 10 seconds become 80000 samples. A fraction of a
// sample is cut off.
std::shared_ptr<Engine::AudioClip> RXTestClip(const std::string& name, float seconds) {
    return Engine::AudioClip::Create(name, static_cast<int>(seconds * 8000), 1, 8000);
}

class RXAudioManagerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterGameAudioTypes();
        audio = AudioManager::Instance();
        manager = RXAudioManager::Instance();
        ASSERT_NE(manager, nullptr);
        owner = Engine::GameObject::Create("Car");
        Frame();  // the managers start
    }
    // Starts a loop on the current owner with an end part that plays after a stop. The tag tells
    // apart several loops of one owner, and the result is null when the type is muted.
    LoopingSFX3DHandler* PlayEngine(const char* tag = "Engine") {
        return manager->Play3DLoopingSFXUnderTransform(owner, eSfxType::SFX, owner->transform(), "", "RXNA_Race_Boost",
                                                       "RXNA_Race_LaunchGO", tag, std::nullopt);
    }

    AudioManager* audio = nullptr;
    RXAudioManager* manager = nullptr;
    Engine::GameObject* owner = nullptr;
    // Outlasts the frames run by each test that plays it, so a handler holding it stays busy until
    // it is stopped.
    std::shared_ptr<Engine::AudioClip> longClip = RXTestClip("Long", 10.0f);
};

TEST_F(RXAudioManagerTest, AMutedTypeDropsItsSoundsWhileTheOtherPlays) {
    audio->MuteSFX(true);
    // A muted type gives no handler at all, so callers have to expect null.
    EXPECT_EQ(manager->Play3DSFXAtPosition(owner, eSfxType::SFX, {}, longClip, std::nullopt, 0.0f), nullptr);
    AudioSourceHandler* music = manager->Play3DSFXAtPosition(owner, eSfxType::MUSIC, {}, longClip, std::nullopt, 0.0f);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->AudioSource()->isPlaying());
    EXPECT_EQ(PlayEngine(), nullptr);
    audio->MuteSFX(false);
    Frame();
    int playing = 0;
    // Idle handlers may remain in the pool, so the sources that play are counted instead of the
    // pool's size. The one left is the music.
    for (const auto& handler : manager->AudioSourcePool()) playing += handler->AudioSource()->isPlaying() ? 1 : 0;
    EXPECT_EQ(playing, 1) << "the dropped sound does not start later";
}

TEST_F(RXAudioManagerTest, FiftyBusySoundsFillThePoolAndNoneIsStolen) {
    std::vector<AudioSourceHandler*> taken;
    for (int i = 0; i < RXAudioManager::DEFAULT_AUDIO_SOURCE_POOL_MAX_SIZE; ++i)
        taken.push_back(manager->Play3DSFXAtPosition(owner, eSfxType::SFX, {}, longClip, std::nullopt, 0.0f));
    EXPECT_EQ(manager->AudioSourcePool().size(), 50u);
    // All fifty handlers are busy, so one more request fails and no running sound is cut off for
    // it.
    EXPECT_EQ(manager->Play3DSFXAtPosition(owner, eSfxType::SFX, {}, longClip, std::nullopt, 0.0f), nullptr);
    // Stopping the source is enough to free its handler. No frame is needed, and the next request
    // gets exactly this one.
    taken[17]->AudioSource()->Stop();
    EXPECT_EQ(manager->Play3DSFXAtPosition(owner, eSfxType::SFX, {}, longClip, std::nullopt, 0.0f), taken[17]);
}

TEST_F(RXAudioManagerTest, HandlersTakenAgainKeepNothingOfTheSoundBefore) {
    // The source data asks for looping and other settings that differ from the template's, so
    // anything left over would show after the handler is used again.
    AudioSourceHandler* oneShot = manager->Play3DSFXUnderTransform(
        owner, eSfxType::SFX, owner->transform(), "RXNA_Race_Boost", AudioSourceData(true, 0.3f, 0.5f, 2, 8, {}));
    ASSERT_NE(oneShot, nullptr);
    EXPECT_EQ(oneShot->transform()->parent(), owner->transform());
    EXPECT_TRUE(manager->Is3DSFXPlaying("RXNA_Race_Boost", owner));
    manager->Stop3DSFX("RXNA_Race_Boost", owner);
    AudioSourceHandler* again =
        manager->Play3DSFXAtPosition(nullptr, eSfxType::SFX, {4, 0, 0}, longClip, std::nullopt, 0);
    // The checks below mean something only if the same handler came back, hence the fatal
    // assertion.
    ASSERT_EQ(again, oneShot);
    EXPECT_FLOAT_EQ(again->AudioSource()->volume(), 1.0f) << "the template's volume";
    EXPECT_FALSE(again->AudioSource()->loop()) << "the template's loop flag";
    EXPECT_FALSE(again->AudioSourceData().has_value());
    // The first sound hung under its owner. Taken again for a plain position, the handler must
    // return to the manager, or it would keep moving with the car.
    EXPECT_EQ(again->transform()->parent(), manager->transform());

    LoopingSFX3DHandler* looping = PlayEngine();
    ASSERT_NE(looping, nullptr);
    // Pitch and low-pass filter are both changed before the stop, so the reset has something to
    // undo.
    looping->SetPitch(1.4f);
    manager->SetLooping3DSFXLowPassFilter(0.0f);
    auto filters = looping->GetComponentsInChildren<Engine::AudioLowPassFilter>(true);
    ASSERT_EQ(filters.size(), 3u);
    EXPECT_FLOAT_EQ(filters[0]->cutoffFrequency(), RXAudioManager::Sfx3DSourceLowEndCutoff);
    manager->StopLooping3DSFX("Engine", owner);
    // Fifty frames are about 0.83 s at sixty a second, just past the end part, so the handler is
    // free again.
    Frames(50);  // the end part (0.75 s) is over
    LoopingSFX3DHandler* next = PlayEngine("Horn");
    ASSERT_EQ(next, looping);
    EXPECT_FLOAT_EQ(next->LoopingAudioSource()->pitch(), 1.0f);
    // The filters were fetched before the stop and can still be read, because the same handler was
    // taken again.
    for (auto* filter : filters) EXPECT_FLOAT_EQ(filter->cutoffFrequency(), 22000.0f);
}

TEST_F(RXAudioManagerTest, MuteOverridesAndSetVolumesAcrossAGlobalMuteCycle) {
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    PlayEngine();
    // Both loops carry the same tag and differ only in their owner, so the calls below must match
    // on the pair.
    manager->Play3DLoopingSFXUnderTransform(other, eSfxType::SFX, other->transform(), "", "RXNA_Race_Boost", "",
                                            "Engine", std::nullopt);
    manager->SetMuteLoopingSFX("Engine", owner, true);
    manager->SetVolumeLoopingSFX("Engine", other, 0.4f);
    audio->MuteSFX(true);
    Frame();
    audio->MuteSFX(false);
    Frame();
    // The entries stand in the order in which the loops were started: the car first, the other
    // object second.
    const auto* muted = manager->LoopingSFX3Ds()[0].get();
    const auto* turned = manager->LoopingSFX3Ds()[1].get();
    EXPECT_TRUE(muted->IsMuted()) << "an overridden mute stays";
    // The 0.4 set earlier does not survive the mute cycle. A caller that wants it has to set it
    // again.
    EXPECT_FLOAT_EQ(turned->m_LoopingSFX->LoopAudioSource->volume(), 1.0f) << "the restore goes back to 1.0";
    // Only this explicit call lifts the owner's mute; the global unmute did not.
    manager->SetMuteLoopingSFX("Engine", owner, false);
    EXPECT_FALSE(muted->IsMuted());
}

TEST_F(RXAudioManagerTest, AStoppedLoopKeepsItsHandlerUntilTheEndPartIsOver) {
    LoopingSFX3DHandler* handler = PlayEngine();
    EXPECT_EQ(manager->TryPlay3DLoopingSFXUnderTransform(owner, eSfxType::SFX, owner->transform(), "",
                                                         "RXNA_Race_Boost", "", "Engine", std::nullopt),
              nullptr)
        << "the same owner and tag already loop";
    EXPECT_TRUE(manager->IsLooping3DSFXPlaying("Engine", owner));
    manager->StopLooping3DSFX("Engine", owner);
    EXPECT_FALSE(manager->IsLooping3DSFXPlaying("Engine", owner)) << "false from the moment the end part plays";
    // The loop counts as stopped, yet its handler is still in use, so being free cannot be judged
    // from the loop alone.
    EXPECT_TRUE(handler->IsEndAudioSourcePlaying());
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    EXPECT_NE(manager->Play3DLoopingSFXUnderTransform(other, eSfxType::SFX, other->transform(), "", "RXNA_Race_Boost",
                                                      "", "Engine", std::nullopt),
              handler)
        << "still taken during the end part";
    Frames(50);
    // The list is looked at only after a further looping call, so the test does not claim that the
    // entry leaves it at the very moment the end part finishes.
    manager->Play3DLoopingSFXUnderTransform(other, eSfxType::SFX, other->transform(), "", "RXNA_Race_Boost", "", "Idle",
                                            std::nullopt);
    int ownerSounds = 0;
    for (const auto& entry : manager->LoopingSFX3Ds()) ownerSounds += entry->m_SfxId.get() == owner ? 1 : 0;
    EXPECT_EQ(ownerSounds, 0) << "the stopped sound was dropped once its end part finished";
}

TEST_F(RXAudioManagerTest, DestroyingTheOwnerFreesItsLoopAtTheNextLoopingCall) {
    PlayEngine();
    Engine::Object::DestroyImmediate(owner);
    // The helper plays on the current owner, so the member must point to a living object before it
    // is called again.
    owner = Engine::GameObject::Create("Car2");
    PlayEngine("Idle");
    // No frame has run since the owner was destroyed, so the second call itself must have dropped
    // the old entry.
    EXPECT_EQ(manager->LoopingSFX3Ds().size(), 1u);
    EXPECT_EQ(manager->LoopingSFX3Ds()[0]->m_LoopingSFX->Tag, "Idle");
}

TEST_F(RXAudioManagerTest, TheVehicleSwapFadesForTheWholeTimesGiven) {
    RXAudioManager::sVehicleSFXData data;
    data.LoopSFX = "RXNA_Race_Boost";
    data.SFXTag = "Idle";
    data.FadeInTime = 2.0f;
    // Without a sound object the swap goes to the audio manager's flat loops, which is why they
    // are looked up there.
    manager->CrossFadeVehicleSFX(data);
    // The fade needs two seconds, yet the shared fade time already reads 1.0 again. The running
    // fade must therefore keep its own time and not read the shared one each frame.
    EXPECT_FLOAT_EQ(audio->FadeTime(), 1.0f) << "the manager's fade time is back at once";
    Frames(60);
    // Sixty frames are one second, half of the two-second fade. The 65 after that bring it to a
    // little over two seconds and full volume.
    EXPECT_NEAR(audio->FindLoopingSFX("Idle")->LoopAudioSource->volume(), 0.5f, 0.05f);
    Frames(65);
    EXPECT_FLOAT_EQ(audio->FindLoopingSFX("Idle")->LoopAudioSource->volume(), 1.0f);

    // Now the old loop fades out over two seconds while the new one has no fade-in, so the two
    // overlap.
    data.PreviousSFXTag = "Idle";
    data.SFXTag = "Drive";
    data.FadeInTime = 0.0f;
    data.FadeOutTime = 2.0f;
    manager->CrossFadeVehicleSFX(data);
    Frames(60);
    ASSERT_TRUE(audio->IsLoopingSFXPlaying("Idle")) << "still fading out after one second";
    EXPECT_NEAR(audio->FindLoopingSFX("Idle")->LoopAudioSource->volume(), 0.5f, 0.05f);
    Frames(65);
    EXPECT_FALSE(audio->IsLoopingSFXPlaying("Idle"));
    EXPECT_TRUE(audio->FindLoopingSFX("Drive")->LoopAudioSource->isPlaying());

    Engine::GameObject* car = Engine::GameObject::Create("Racer");
    // With a sound object the same data starts a 3D loop instead. The previous tag is cleared
    // first, so this swap has nothing to fade out.
    data.SFXObject = car;
    data.PreviousSFXTag.clear();
    manager->CrossFadeVehicleSFX(data);
    EXPECT_TRUE(manager->IsLooping3DSFXPlaying("Drive", car));
    // The newest loop stands last in the list.
    const auto& placed = manager->LoopingSFX3Ds().back()->m_LoopingSFX3DHandler;
    EXPECT_FLOAT_EQ(placed->LoopingAudioSource()->maxDistance(), RXAudioManager::MAX_VEHICLE_SFX_3D_DISTANCE);
}

TEST_F(RXAudioManagerTest, LoopedSoundsFollowTheAudioManagersPause) {
    LoopingSFX3DHandler* handler = PlayEngine();
    // A few frames of play come first, so the pause falls part-way into the loop and not at its
    // start.
    Frames(5);
    audio->PauseAllLoopingSFX();
    Frame();
    EXPECT_FALSE(handler->LoopingAudioSource()->isPlaying());
    // A paused source no longer reports playing, so a handler must be asked this way before it is
    // taken for free.
    EXPECT_TRUE(handler->IsLoopingSFXPlayingOrPaused()) << "paused part-way still counts";
    audio->ResumeAllLoopingSFX();
    Frame();
    EXPECT_TRUE(handler->LoopingAudioSource()->isPlaying());
}

}  // namespace

// The game's music and timed sounds: the final-lap switch after 1.7 s of
// unpaused time, intro-then-loop with its seam on the audio clock (pushed
// while an advertisement shows), timed triggers, cooldowns on real and scene
// time, the looping helper and the mixer channel of a looping sound.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "game/audio/GameAudioTypes.h"
#include "game/audio/RXAudioManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Audio::AudioManager;
using Tamsel::Racing::RXAudioManager;

// The tests step the audio managers frame by frame and read the outcome from two places: the list
// of played sounds and the two music sources. SetUp registers the game's audio types before it
// fetches the instances, then lets one frame pass. A frame is 1/60 s, and the frame counts below
// rest on that.
class RXAudioMusicTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterGameAudioTypes();
        audio = AudioManager::Instance();
        manager = RXAudioManager::Instance();
        Frame();
    }
    // Adds up the entries since the last ClearPlayedSounds, so a sound played twice counts twice.
    // An entry without a clip would crash here.
    int PlayedCount(const std::string& name) const {
        int count = 0;
        for (const auto& sound : audio->PlayedSounds()) count += sound.Clip->name() == name ? 1 : 0;
        return count;
    }

    AudioManager* audio = nullptr;
    RXAudioManager* manager = nullptr;
};

TEST_F(RXAudioMusicTest, TheFinalLapSwitchesToTheFastPieceAfterUnpausedTime) {
    audio->PlayMusic("RXNA_Music_Race_2", false);
    manager->PlayFinalLapMusic();
    EXPECT_FALSE(audio->IsPlayingMusic()) << "the music stops at once";
    EXPECT_EQ(PlayedCount("RXNA_Race_FinalLap"), 1);
    // 60 frames before the pause and 40 after it make 100, or 1.67 s, just short of 1.7 s. Three
    // more make 103, or 1.72 s. Had the paused second counted, the music would already play at the
    // first check.
    Frames(60);
    Tamsel::Pausing::PauseManager::Instance().Pause();
    Frames(60);  // a second of pause does not count
    Tamsel::Pausing::PauseManager::Instance().Resume();
    Frames(40);
    EXPECT_FALSE(audio->IsPlayingMusic()) << "1.67 s of unpaused time so far";
    Frames(3);
    // The fast piece is not the normal name plus a suffix: "Race_2" becomes "Race2_FAST".
    EXPECT_EQ(audio->PlayingMusicClipName(), "RXNA_Music_Race2_FAST");
    EXPECT_TRUE(audio->MusicAudioSource1->loop());
    EXPECT_FLOAT_EQ(audio->MusicAudioSource1->volume(), 1.0f) << "at once, no fade";

    // Emptied so that the zero below speaks of the second request alone.
    audio->ClearPlayedSounds();
    manager->PlayFinalLapMusic();
    EXPECT_EQ(audio->PlayingMusicClipName(), "RXNA_Music_Race2_FAST") << "a fast piece already plays: nothing";
    EXPECT_EQ(PlayedCount("RXNA_Race_FinalLap"), 0);
}

TEST_F(RXAudioMusicTest, TheLoopStartsExactlyAtTheSeamPushedByAnAdvertisement) {
    manager->PlayMTMusic();
    // Read in the frame of the request, because the seam is worked out from this moment.
    const double requested = Engine::AudioSettings::dspTime();
    ASSERT_TRUE(manager->HasMusicLoop("MT_MUSIC_TAG"));
    EXPECT_EQ(audio->MusicAudioSource1->clip()->name(), "RXNA_Music_MT_Start");
    // Taken while the first source still holds the intro.
    const double intro = audio->MusicAudioSource1->clip()->length();
    EXPECT_FALSE(audio->MusicAudioSource1->loop());
    manager->PlayMTMusic();
    EXPECT_EQ(audio->MusicAudioSource1->timeSamples(), 0) << "the intro plays already: nothing restarts";

    Frames(60);
    Tamsel::Advertisement::AdvertisementHelper::SetIsAdBeingDisplayed(true);
    Frames(30);  // the seam moves half a second later
    Tamsel::Advertisement::AdvertisementHelper::SetIsAdBeingDisplayed(false);
    // With the 90 frames before it this makes 590, about 9.8 s, which must cover the intro and
    // both half seconds around it. The loop must not have wrapped yet either, since its position
    // is compared with the time since the seam.
    Frames(500);
    EXPECT_FALSE(manager->HasMusicLoop("MT_MUSIC_TAG"));
    Engine::AudioSource& loop = *audio->MusicAudioSource2;
    ASSERT_NE(loop.clip(), nullptr);
    EXPECT_EQ(loop.clip()->name(), "RXNA_Music_MT_Loop");
    EXPECT_TRUE(loop.loop());
    // The request, a lead of 0.5 s, the intro's length, then the 30 advertisement frames, another
    // 0.5 s.
    const double seam = requested + 0.5 + intro + 0.5;
    // Samples divided by the clip's rate give seconds, and one frame of difference is allowed.
    const double played = static_cast<double>(loop.timeSamples()) / loop.clip()->frequency();
    EXPECT_NEAR(played, Engine::AudioSettings::dspTime() - seam, 1.0 / 60.0);
}

TEST_F(RXAudioMusicTest, TimedTriggersFireOncePerArmingForTheirCharacter) {
    // Both triggers are due at 0.5 s, but the second names character 3 while the calls below play
    // for character 7.
    std::vector<RXAudioManager::sSFXTrigger> triggers(2);
    triggers[0].SFXName = "RXNA_Race_Boost";
    triggers[0].TriggerTime = 0.5f;
    triggers[0].IsRepeatableEachAnimationLoop = true;
    triggers[1].SFXName = "RXNA_Race_Go";
    triggers[1].TriggerTime = 0.5f;
    triggers[1].CharacterName = 3;
    struct Step {
        float time;
        int loop;
        bool resetByLoop;
        int boosts;  // times the first trigger has played after this step
    };
    // The time runs on across loops of 1.0 s. At 1.2 in loop 1 the position is 0.2, so the
    // re-armed trigger stays silent; at 1.5 it is 0.5 and the trigger plays its second time. The
    // trigger time itself counts as reached, as the step at 0.5 shows.
    const Step steps[] = {
        {0.4f, 0, false, 0}, {0.5f, 0, false, 1}, {0.9f, 0, false, 1}, {1.2f, 1, true, 1}, {1.5f, 1, false, 2}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.time);
        // Re-arming comes before the check, so the new loop's position decides whether the trigger
        // plays.
        if (step.resetByLoop) RXAudioManager::ResetTimedTriggers(&triggers, true);
        RXAudioManager::TriggerTimedSFXs(&triggers, step.time, 7, step.loop, 1.0f);
        EXPECT_EQ(PlayedCount("RXNA_Race_Boost"), step.boosts);
    }
    EXPECT_EQ(PlayedCount("RXNA_Race_Go"), 0);
    EXPECT_FALSE(triggers[1].HasTriggered()) << "another character's trigger stays armed";
    triggers[0].IsRepeatableEachAnimationLoop = false;
    RXAudioManager::ResetTimedTriggers(&triggers, true);
    EXPECT_TRUE(triggers[0].HasTriggered()) << "not repeatable: a loop reset keeps its state";
    RXAudioManager::ResetTimedTriggers(&triggers, false);
    EXPECT_FALSE(triggers[0].HasTriggered());
    // A null list must simply be accepted; returning is the whole check.
    RXAudioManager::TriggerTimedSFXs(nullptr, 1.0f, 0, 0, 1.0f);
}

TEST_F(RXAudioMusicTest, CooldownsCountRealTimeAndSceneTime) {
    // The attempt at 1.0 falls inside the 2 s cooldown. The one at 2.5 passes because time counts
    // from the last sound that played; counted from the refused attempt it would be only 1.5 s.
    // The small tolerance keeps rounding from costing an extra frame.
    for (float at : {0.0f, 1.0f, 2.5f}) {
        while (Engine::Time::realtimeSinceStartup() < at + 1.0f - 1e-4f) Frame();
        manager->PlaySFXWithCooldown("RXNA_Race_Boost", "Boost", 2.0f, 1.0f);
    }
    EXPECT_EQ(PlayedCount("RXNA_Race_Boost"), 2) << "played at 0 and 2.5 s";

    float lastTimePlayed = RXAudioManager::TimeSinceSceneLoaded();
    EXPECT_FALSE(RXAudioManager::CanPlaySFXWithCooldown(lastTimePlayed, 0.5f));
    // 31 frames are 0.52 s, just past the cooldown of 0.5 s.
    Frames(31);
    EXPECT_TRUE(RXAudioManager::CanPlaySFXWithCooldown(lastTimePlayed, 0.5f));
    // A granted play writes the current time into the caller's variable, which is why the next
    // call is refused at once.
    EXPECT_FLOAT_EQ(lastTimePlayed, RXAudioManager::TimeSinceSceneLoaded());
    EXPECT_FALSE(RXAudioManager::CanPlaySFXWithCooldown(lastTimePlayed, 0.5f));
}

TEST_F(RXAudioMusicTest, TheLoopingHelperReplaysAndTheChannelIsTheMixersGroup) {
    RXAudioManager::LoopingSFXHelper helper("RXNA_ELD_Magnet_START", "RXNA_ELD_Magnet_LOOP", "RXNA_ELD_Magnet_END",
                                            "Magnet");
    helper.PlayLoopingSFX(true);
    Frames(70);
    helper.PlayLoopingSFX(true);  // the faded-in sound has no end part: the stop removes it at once
    ASSERT_TRUE(audio->IsLoopingSFXPlaying("Magnet"));
    EXPECT_TRUE(audio->HasLoopingSFXRoutine("Magnet")) << "the replay fades in again";
    EXPECT_LT(audio->FindLoopingSFX("Magnet")->LoopAudioSource->volume(), 0.1f);
    manager->SetLoopingSFXChannel("Magnet", RXAudioManager::DEFAULT_SFX_CHANNEL);
    ASSERT_NE(audio->FindLoopingSFX("Magnet")->LoopAudioSource->outputAudioMixerGroup(), nullptr);
    EXPECT_EQ(audio->FindLoopingSFX("Magnet")->LoopAudioSource->outputAudioMixerGroup()->name(), "SFXDefault");
    helper.StopLoopingSFX();
    // The stop gets 1.5 s to run out before the sound must be gone.
    Frames(90);
    EXPECT_FALSE(audio->IsLoopingSFXPlaying("Magnet"));
}

}  // namespace

// The audio manager's music: the slots of the cross-fade, switches while
// muted or paused, mute events and custom volumes, the volume setters, the
// name-based background music, ducking and its mended second call, the
// low-pass filters and the focus handling.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Delegate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/pausing/PauseManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Audio::AudioManager;

// The default of 60 s, 480000 samples, is longer than any run of frames in these tests, so no clip
// ends by itself.
std::shared_ptr<Engine::AudioClip> MusicClip(const std::string& name, float seconds = 60.0f) {
    return Engine::AudioClip::Create(name, static_cast<int>(seconds * 8000), 1, 8000);
}

// Gives each test the manager and three clips. Music1 and Music2 follow the manager's pointers on
// each call and need both sources to exist.
class AudioManagerMusicTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        audio = AudioManager::Instance();
        ASSERT_NE(audio, nullptr);
    }
    Engine::AudioSource& Music1() const { return *audio->MusicAudioSource1; }
    Engine::AudioSource& Music2() const { return *audio->MusicAudioSource2; }

    AudioManager* audio = nullptr;
    std::shared_ptr<Engine::AudioClip> menu = MusicClip("Menu");
    std::shared_ptr<Engine::AudioClip> race = MusicClip("Race");
    std::shared_ptr<Engine::AudioClip> builder = MusicClip("Builder");
};

TEST_F(AudioManagerMusicTest, FirstRequestFadesInOnTheFirstSourceAndALaterOneCrossFades) {
    audio->PlayMusic(menu, true, 0.8f, false, 0);
    EXPECT_EQ(Music1().clip(), menu);
    EXPECT_TRUE(Music1().isPlaying());
    EXPECT_EQ(Music2().clip(), nullptr);
    Frames(29);  // half of the one-second fade (the first step ran at once)
    EXPECT_NEAR(Music1().volume(), 0.4f, 0.03f);
    Frames(40);
    EXPECT_FLOAT_EQ(Music1().volume(), 0.8f);

    audio->PlayMusic(race);
    EXPECT_EQ(Music2().clip(), race) << "the free source takes the new clip";
    Frames(30);
    EXPECT_TRUE(Music1().isPlaying() && Music2().isPlaying()) << "both play during the cross-fade";
    EXPECT_LT(Music1().volume(), 0.8f) << "the old one fades out from the custom volume it played at";

    // During a cross-fade both sources are taken. The new clip goes to the first, which cuts the
    // menu music off, and the race music on the second becomes the one that fades out.
    audio->PlayMusic(builder);
    EXPECT_EQ(Music1().clip(), builder) << "during a cross-fade the new clip goes to the first source";
    EXPECT_EQ(Music2().clip(), race);
    Frames(70);
    EXPECT_FALSE(Music2().isPlaying());
    EXPECT_EQ(Music2().clip(), nullptr) << "the faded-out source is stopped and cleared";
    EXPECT_EQ(audio->PlayingMusicClipName(), "Builder");
}

TEST_F(AudioManagerMusicTest, MutedOrPausedMusicSwitchesAtOnceOnTheFirstSource) {
    struct Case {
        const char* name;
        bool muted;
        bool paused;
    };
    for (const Case& c : {Case{"muted", true, false}, Case{"paused", false, true}}) {
        SCOPED_TRACE(c.name);
        audio->StopMusic(false);
        audio->MuteMusic(c.muted);
        audio->PlayMusic(menu, false);
        // The flag is set directly once the menu music plays, so the switch alone is under test.
        // The call below asks for a fade, but with the music muted or paused the new clip replaces
        // the old one at once.
        audio->MusicPaused = c.paused;
        audio->PlayMusic(race, true);
        EXPECT_EQ(Music1().clip(), race);
        EXPECT_EQ(Music2().clip(), nullptr);
        EXPECT_EQ(Music1().isPlaying(), !c.paused) << "paused music loads the clip without playing it";
        EXPECT_FLOAT_EQ(Music1().volume(), c.muted ? 0.0f : 1.0f);
        // The manager stays the same for both cases, so its flags are put back before the next
        // one.
        audio->MusicPaused = false;
        audio->MuteMusic(false);
    }
}

TEST_F(AudioManagerMusicTest, TheClipAlreadyPlayingIsNotRestartedButItsCustomVolumeIsKept) {
    audio->PlayMusic(menu, false);
    Frames(30);
    const int position = Music1().timeSamples();
    audio->PlayMusic(menu, true, 0.5f, false, 0);
    EXPECT_GE(Music1().timeSamples(), position) << "no restart";
    EXPECT_FLOAT_EQ(Music1().volume(), 1.0f) << "no fade";
    // Asking for the clip already playing leaves the source alone and just records the volume.
    // Unmuting applies the recorded value, which is how 0.5 reaches the source here.
    audio->MuteMusic(true);
    audio->MuteMusic(false);
    EXPECT_FLOAT_EQ(Music1().volume(), 0.5f) << "the custom volume was still recorded";
}

TEST_F(AudioManagerMusicTest, MuteRaisesOneEventPerChangeAndUnmutingRestoresTheCustomVolume) {
    std::vector<bool> events;
    audio->OnMusicStatusChanged().Add(
        Tamsel::Delegate<void(bool)>(&events, [&events](bool muted) { events.push_back(muted); }));
    audio->PlayMusic(menu, false, 0.6f, false, 0);
    audio->MuteMusic(true);
    audio->MuteMusic(true);
    for (Engine::AudioSource* source : {audio->MusicAudioSource1.get(), audio->MusicAudioSource2.get(),
                                        audio->UIMusicAudioSource.get(), audio->VideoAudioSource.get()})
        EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    audio->MuteMusic(false);
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
    for (Engine::AudioSource* source : {audio->MusicAudioSource1.get(), audio->MusicAudioSource2.get(),
                                        audio->UIMusicAudioSource.get(), audio->VideoAudioSource.get()})
        EXPECT_FLOAT_EQ(source->volume(), 0.6f) << "all four sources, the UI music too";
}

TEST_F(AudioManagerMusicTest, VolumeSettersKeepTheirRanges) {
    // The setters treat values outside their range differently: the music setting drops 1.5 and
    // -0.1 and stays at 0.4, while the voice-over volume further down is clamped, 1.5 to 1 and -2
    // to 0.
    audio->SetMusicVolumeSetting(0.4f);
    audio->SetMusicVolumeSetting(1.5f);
    audio->SetMusicVolumeSetting(-0.1f);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.4f) << "out of range is ignored";
    audio->SetSFXVolume(1.5f);
    EXPECT_FLOAT_EQ(audio->SFXVolume(), 1.0f);
    audio->SetVOSFXVolume(1.5f);
    EXPECT_FLOAT_EQ(audio->VOSFXVolume(), 1.0f) << "clamped";
    audio->SetVOSFXVolume(-2.0f);
    EXPECT_FLOAT_EQ(audio->VOSFXVolume(), 0.0f);
    audio->SetFadeTime(0.0f);
    EXPECT_FLOAT_EQ(audio->FadeTime(), 1.0f);
    audio->SetFadeTime(2.5f);
    audio->ResetFadeTime();
    EXPECT_FLOAT_EQ(audio->FadeTime(), 1.0f);
    EXPECT_EQ(AudioManager::ParseFloat(" 1.5 "), 1.5f);
    EXPECT_EQ(AudioManager::ParseFloat("loud"), std::nullopt);
}

TEST_F(AudioManagerMusicTest, BackgroundMusicByNameAdjustsOnlyByAPercentageInZeroToOne) {
    struct Case {
        float percentage;
        float volume;
    };
    // A percentage inside the range scales the volume: 1.0 * 0.5 = 0.5. The other three, 0
    // included, count as no adjustment and leave 1.0, so a percentage of 0 does not silence the
    // music.
    for (const Case& c : {Case{0.5f, 0.5f}, Case{0.0f, 1.0f}, Case{1.5f, 1.0f}, Case{-1.0f, 1.0f}}) {
        SCOPED_TRACE(c.percentage);
        audio->StopMusic(false);
        audio->PlayBackgroundMusic("RXNA_Music_Race", 1.0f, c.percentage);
        Frames(70);
        ASSERT_NE(Music1().clip(), nullptr);
        EXPECT_EQ(Music1().clip()->name(), "RXNA_Music_Race");
        EXPECT_FLOAT_EQ(Music1().volume(), c.volume);
    }
    // The volume is set by hand so that a second start would show: it would bring the source back
    // towards 0.5.
    audio->SetMusicVolume(0.3f);
    audio->PlayBackgroundMusic("RXNA_Music_Race", 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(Music1().volume(), 0.3f) << "a clip of that name already plays: nothing happens";

    audio->StopMusic(false);
    audio->PlayBackgroundMusic("RXNA_Music_Race", "half");
    EXPECT_EQ(Music1().clip(), nullptr) << "a volume text that is no number plays nothing";
}

TEST_F(AudioManagerMusicTest, DuckingRampsHoldsAndComesBackAndASecondCallKeepsTheFirstVolume) {
    audio->PlayMusic(menu, false);
    // The speed of 1.0 is volume per second, so going from 1.0 to 0.2 takes 0.8 s. The two ramps
    // use 2 * 0.8 of the 3 s and leave 1.4 s of hold. At 0.4 s the volume is 1.0 - 0.4 = 0.6; at
    // 2.6 s, 0.4 s into the way up, it is 0.2 + 0.4 = 0.6 again.
    audio->DuckMusic(0.2f, 3.0f, 1.0f);  // 0.8 s down, 1.4 s held, 0.8 s up
    EXPECT_FLOAT_EQ(audio->DuckingParams().TransitionTime, 0.8f);
    EXPECT_FLOAT_EQ(audio->DuckingParams().DuckedTime, 1.4f);
    Frames(23);  // 0.4 s
    EXPECT_NEAR(Music1().volume(), 0.6f, 0.03f);
    Frames(66);  // 1.5 s
    EXPECT_FLOAT_EQ(Music1().volume(), 0.2f);
    Frames(66);  // 2.6 s
    EXPECT_NEAR(Music1().volume(), 0.6f, 0.05f);
    Frames(30);  // 3.1 s
    EXPECT_FLOAT_EQ(Music1().volume(), 1.0f);
    EXPECT_FALSE(audio->IsDuckingActive());

    audio->DuckMusic(0.2f, 3.0f, 1.0f);
    Frames(60);
    // The source stands at 0.2 now. Taking that as the volume to return to would leave the music
    // low for good, so the 1.0 of the first call is kept. The new ducking runs its own 3 s; 200
    // frames are 3.3 s.
    audio->DuckMusic(0.2f, 3.0f, 1.0f);  // while the first one holds the music low
    EXPECT_FLOAT_EQ(audio->DuckingParams().InitialVolume, 1.0f);
    Frames(200);
    EXPECT_FLOAT_EQ(Music1().volume(), 1.0f) << "the music comes back to where the first ducking started";

    audio->DuckMusic(0.2f, 1.0f, 0.0f);  // no speed: at once, no division by zero
    EXPECT_FLOAT_EQ(Music1().volume(), 0.2f);
    Frames(70);
    EXPECT_FLOAT_EQ(Music1().volume(), 1.0f);
}

TEST_F(AudioManagerMusicTest, LowPassFiltersClampAndKeepTheirValuesWhenDisabled) {
    // The cutoff is held to 22000 at most and the resonance between 1 and 10: 20 becomes 10 here,
    // 0.5 becomes 1 below. The UI music has a filter of its own, which this call leaves off.
    audio->EnableMusicLowPassFilter(30000.0f, 20.0f);
    for (Engine::AudioLowPassFilter* filter : {audio->MusicLowPassFilter1(), audio->MusicLowPassFilter2()}) {
        EXPECT_TRUE(filter->enabled());
        EXPECT_FLOAT_EQ(filter->cutoffFrequency(), 22000.0f);
        EXPECT_FLOAT_EQ(filter->lowpassResonanceQ(), 10.0f);
    }
    EXPECT_FALSE(audio->UIMusicLowPassFilter()->enabled());
    audio->EnableUIMusicLowPassFilter(800.0f, 0.5f);
    audio->DisableUIMusicLowPassFilter();
    EXPECT_FALSE(audio->UIMusicLowPassFilter()->enabled());
    EXPECT_FLOAT_EQ(audio->UIMusicLowPassFilter()->cutoffFrequency(), 800.0f);
    EXPECT_FLOAT_EQ(audio->UIMusicLowPassFilter()->lowpassResonanceQ(), 1.0f);
}

TEST_F(AudioManagerMusicTest, FocusLossPausesEverythingUnlessTheGameIsPaused) {
    std::vector<bool> events;
    audio->ApplicationFocusChanged.Add(
        Tamsel::Delegate<void(bool)>(&events, [&events](bool focused) { events.push_back(focused); }));
    audio->PlayMusic(menu, false);
    // A focus change during a game pause leaves the audio alone in both directions, yet the event
    // is still raised, hence four entries at the end. The Resume below is needed for the second
    // round to take the other path.
    Tamsel::Pausing::PauseManager::Instance().Pause();
    Engine::Application::SetFocused(false);
    EXPECT_TRUE(Music1().isPlaying()) << "the game was paused: audio is left as it is";
    Engine::Application::SetFocused(true);
    EXPECT_FALSE(audio->IsPausedSFX) << "nothing to resume";
    Tamsel::Pausing::PauseManager::Instance().Resume();

    Engine::Application::SetFocused(false);
    EXPECT_FALSE(Music1().isPlaying());
    EXPECT_TRUE(audio->MusicPaused && audio->IsPausedSFX && audio->IsPausedLoopingSFX && audio->IsVOSFXPaused);
    Engine::Application::SetFocused(true);
    EXPECT_TRUE(Music1().isPlaying());
    EXPECT_FALSE(audio->MusicPaused || audio->IsPausedSFX || audio->IsPausedLoopingSFX || audio->IsVOSFXPaused);
    EXPECT_EQ(events, (std::vector<bool>{false, true, false, true}));
}

TEST_F(AudioManagerMusicTest, AfterQuittingThereIsNoManager) {
    // After Quit, Instance returns null instead of a manager, so code that runs during shutdown
    // has to check the pointer.
    Engine::Application::Quit();
    EXPECT_EQ(AudioManager::Instance(), nullptr);
}

}  // namespace

// The audio package's start-up and platform hooks: the module and its
// settings, the global pause (music plays on), the route listener and the
// simulated stereo filter with blocks of changing shape.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/NativeCalls.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioManagerPauseHandler.h"
#include "framework/audio/SimulatedStereoAudio.h"
#include "framework/audio/initialization/AudioInitializer.h"
#include "framework/audio/interop/AudioRouteListener.h"
#include "framework/audio/interop/NativeAudio.h"
#include "framework/core/pausing/PauseManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Audio::AudioManager;

// Builds a mono clip at 8000 samples a second, so 10 seconds become 80000 samples. Clips that long
// outlast the few frames of a test, and a source that has stopped was therefore paused, not
// finished.
std::shared_ptr<Engine::AudioClip> StartupClip(const std::string& name, float seconds) {
    return Engine::AudioClip::Create(name, static_cast<int>(seconds * 8000), 1, 8000);
}

using AudioStartupTest = EngineTesting::EngineTest;

TEST_F(AudioStartupTest, TheModuleSetsTheVoiceOverLookupAndHangsThePauseHookOnTheManager) {
    // The new initializer already carries its settings. The manager takes the same two values when
    // Initialize runs, which also adds the pause handler to the manager's object.
    auto initializer = Engine::DataAsset::CreateInstance<Tamsel::Audio::Initialization::AudioInitializer>();
    ASSERT_TRUE(initializer->Settings());
    EXPECT_TRUE(initializer->Settings()->IsVoiceoverLocalized());
    EXPECT_FALSE(initializer->Settings()->IsVoiceOverCatalog());
    initializer->Initialize();
    EXPECT_TRUE(initializer->IsInitialized());
    AudioManager* audio = AudioManager::Instance();
    EXPECT_TRUE(audio->UseLocalizedVO);
    EXPECT_FALSE(audio->UseCatalogVO);
    EXPECT_NE(audio->GetComponent<Tamsel::Audio::AudioManagerPauseHandler>(), nullptr);
}

TEST_F(AudioStartupTest, TheGlobalPauseStopsEffectsLoopsAndVoiceButNotTheMusic) {
    AudioManager* audio = AudioManager::Instance();
    // This case skips the initializer, so the handler that links the global pause to the manager
    // is added by hand.
    audio->gameObject()->AddComponent<Tamsel::Audio::AudioManagerPauseHandler>();
    auto longClip = StartupClip("Long", 10.0f);
    audio->PlayMusic(longClip, false);
    audio->PlayUIMusic(StartupClip("Menu", 10.0f), false);
    // One clip serves music, effect, loop and voice. Each plays through a source of its own, which
    // is why pausing three of them can leave the music running.
    audio->PlaySFX(longClip);
    audio->PlayLoopingSFX("Hum", longClip, 1.0f, false);
    audio->PlayVOSFX(longClip);
    Frames(5);

    auto& pause = Tamsel::Pausing::PauseManager::Instance();
    // No frame runs between the pause and the checks, so the sources must be paused within this
    // call. The same holds for Resume.
    pause.Pause();
    EXPECT_TRUE(audio->MusicAudioSource1->isPlaying());
    EXPECT_TRUE(audio->UIMusicAudioSource->isPlaying());
    EXPECT_FALSE(audio->GetCurrentSFXAudioSource()->isPlaying());
    EXPECT_FALSE(audio->FindLoopingSFX("Hum")->LoopAudioSource->isPlaying());
    EXPECT_FALSE(audio->IsVOSFXPlaying());
    pause.Resume();
    EXPECT_TRUE(audio->GetCurrentSFXAudioSource()->isPlaying());
    EXPECT_TRUE(audio->FindLoopingSFX("Hum")->LoopAudioSource->isPlaying());
    EXPECT_TRUE(audio->IsVOSFXPlaying());
}

TEST_F(AudioStartupTest, TheRouteListenerReportsOnlyChanges) {
    using Tamsel::Audio::Interop::AudioRouteListener;
    // Asking whether the instance is null must not create one. The listener first appears with the
    // Instance() call below.
    EXPECT_TRUE(AudioRouteListener::IsInstanceNull());
    AudioRouteListener* listener = AudioRouteListener::Instance();
    EXPECT_EQ(listener->gameObject()->name(), "AudioRouteListener");
    EXPECT_EQ(AudioRouteListener::Instance(), listener);
    EXPECT_EQ(listener->CurrentAudioRoute(), "Unknown");
    std::vector<std::string> routes;
    // The handler refers to the local vector, so the listener is destroyed before the test
    // returns.
    listener->OnAudioRouteChanged = [&routes](const std::string& route) { routes.push_back(route); };
    // The route starts as "Unknown", so Headphones counts as a change, its repeat does not, and
    // Speaker does: three calls, two entries.
    listener->AudioRouteChangedCallback(AudioRouteListener::HeadphonesRoute);
    listener->AudioRouteChangedCallback(AudioRouteListener::HeadphonesRoute);
    listener->AudioRouteChangedCallback(AudioRouteListener::SpeakerRoute);
    EXPECT_EQ(routes, (std::vector<std::string>{"Headphones", "Speaker"}));
    // The native side reports by the listener's object name, from its own thread.
    std::thread([] {
        // The target is found by object name and method name as strings, so renaming either one in
        // the listener alone would break the delivery.
        Engine::NativeCalls::SendMessage(AudioRouteListener::ObjectName, "AudioRouteChangedCallback", "Airplay");
    }).join();
    // The join guarantees that the message has been sent, and this frame gives the main thread the
    // chance to deliver it before the vector is read.
    Frame();
    EXPECT_EQ(routes, (std::vector<std::string>{"Headphones", "Speaker", "Airplay"}));
    EXPECT_FALSE(Tamsel::Audio::Interop::NativeAudio::AreHeadphonesPluggedIn());
    Engine::Object::DestroyImmediate(listener->gameObject());
    EXPECT_TRUE(AudioRouteListener::IsInstanceNull());
}

TEST_F(AudioStartupTest, TheStereoFilterDelaysTheSecondChannelByOneBlockAndFollowsNewShapes) {
    auto* filter = Engine::GameObject::Create("Stereo")->AddComponent<Tamsel::Audio::SimulatedStereoAudio>();
    std::vector<float> first{1, 2, 3, 4};
    // Samples are interleaved: {1, 2, 3, 4} in two channels is the pairs (1, 2) and (3, 4). The
    // second channel holds 2 and 4, which the filter keeps for the next block.
    filter->OnAudioFilterRead(first, 2);
    EXPECT_EQ(first, (std::vector<float>{1, 2, 3, 4})) << "the first block passes unchanged";
    std::vector<float> second{5, 6, 7, 8};
    filter->OnAudioFilterRead(second, 2);
    // The first channel keeps its own 5 and 7, while the second takes the stored 2 and 4.
    EXPECT_EQ(second, (std::vector<float>{5, 2, 7, 4}));
    std::vector<float> third{9, 10, 11, 12};
    filter->OnAudioFilterRead(third, 2);
    // The second channel now gives 6 and 8, the previous block's input and not the 2 and 4 it was
    // replaced with. The filter must therefore save a block before overwriting it.
    EXPECT_EQ(third, (std::vector<float>{9, 6, 11, 8})) << "exactly one block behind";

    std::vector<float> longer{1, 2, 3, 4, 5, 6, 7, 8};
    filter->OnAudioFilterRead(longer, 2);
    EXPECT_EQ(longer, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8})) << "a longer block starts a new run";
    EXPECT_EQ(filter->Buffer.size(), 8u);
    // A silent block makes the delay visible: whatever is not zero afterwards comes from the
    // stored block.
    std::vector<float> next{0, 0, 0, 0, 0, 0, 0, 0};
    filter->OnAudioFilterRead(next, 2);
    EXPECT_EQ(next, (std::vector<float>{0, 2, 0, 4, 0, 6, 0, 8}));

    std::vector<float> mono{1, 2, 3, 4, 5, 6, 7, 8};
    // The call runs twice so that a stored block of the same shape exists the second time and
    // could be mixed in by mistake.
    filter->OnAudioFilterRead(mono, 1);
    filter->OnAudioFilterRead(mono, 1);
    EXPECT_EQ(mono, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8})) << "one channel has no second channel to delay";

    filter->SetIsEnabled(false);
    std::vector<float> off{3, 3};
    filter->OnAudioFilterRead(off, 2);
    EXPECT_EQ(off, (std::vector<float>{3, 3}));
}

}  // namespace

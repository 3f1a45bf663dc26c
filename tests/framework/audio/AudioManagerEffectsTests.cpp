// The audio manager's effects, looping sounds and voice-over clips: the pool
// taken in turn, the mute switch, the parts of a looping sound from begin to
// removal, the mended pause and stop-all paths, the voice-over clip source
// and the clip lookup along the locale's fallback chain (built-in and catalog).
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/assets/Catalogs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioManager.h"
#include "framework/content/assets/catalogs/SyncCatalogs.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Audio::AudioManager;
using Tamsel::Audio::LoopingSFX;

// The sample count is the length times the rate of 8000: 0.1 s gives 800 samples. The low rate and
// single channel keep the clips small.
std::shared_ptr<Engine::AudioClip> EffectsClip(const std::string& name, float seconds) {
    return Engine::AudioClip::Create(name, static_cast<int>(seconds * 8000), 1, 8000);
}

// Each test works on the manager instance and the sources on its game object. The clips differ in
// length so that waits can be placed between them: at 60 frames a second the begin part lasts 30
// frames, the end part 18.
class AudioManagerEffectsTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        audio = AudioManager::Instance();
        ASSERT_NE(audio, nullptr);
    }
    // Counts the audio sources on the manager's own object, fixed ones included, so tests compare
    // it with an earlier count and not with a set number.
    int SourceCount() const {
        return static_cast<int>(audio->gameObject()->GetComponents<Engine::AudioSource>().size());
    }

    AudioManager* audio = nullptr;
    std::shared_ptr<Engine::AudioClip> shortClip = EffectsClip("Short", 0.1f);
    std::shared_ptr<Engine::AudioClip> longClip = EffectsClip("Long", 5.0f);
    std::shared_ptr<Engine::AudioClip> begin = EffectsClip("Engine_START", 0.5f);
    std::shared_ptr<Engine::AudioClip> loop = EffectsClip("Engine_LOOP", 1.0f);
    std::shared_ptr<Engine::AudioClip> end = EffectsClip("Engine_END", 0.3f);
};

TEST_F(AudioManagerEffectsTest, ThePoolIsTakenInTurnUpToTenAndAFreeLastSourceIsReused) {
    // No frame passes and the clips last 5 s, so each call after the first finds the last source
    // busy and moves on: indices 0 to 9, then 0 again. PlayedSounds counts the 11 calls, not the
    // ten sources.
    for (int i = 0; i < 11; ++i) audio->PlaySFX(longClip);
    ASSERT_EQ(audio->SFXAudioSourceList.size(), 10u);
    EXPECT_EQ(audio->CurrentSFXAudioSource, 0) << "the eleventh wraps to the first source and cuts it off";
    EXPECT_EQ(audio->PlayedSounds().size(), 11u);
    audio->StopSFX();

    for (int i = 0; i < 4; ++i) audio->PlaySFX(longClip);  // sources 0 (free again), 1, 2, 3
    EXPECT_EQ(audio->CurrentSFXAudioSource, 3);
    audio->SFXAudioSourceList[3]->Stop();
    audio->PlaySFX(shortClip);
    EXPECT_EQ(audio->CurrentSFXAudioSource, 3) << "the source used last is free again: no advance";
    EXPECT_EQ(audio->GetCurrentSFXAudioSource()->clip(), shortClip);
    audio->PlaySFX(shortClip);
    EXPECT_EQ(audio->CurrentSFXAudioSource, 4);
}

TEST_F(AudioManagerEffectsTest, MutedEffectsStartSilentAndUnmutingGivesEachItsOwnVolume) {
    std::vector<bool> events;
    audio->OnSFXStatusChanged().Add(
        Tamsel::Delegate<void(bool)>(&events, [&](bool muted) { events.push_back(muted); }));
    audio->SetSFXVolume(0.7f);
    audio->MuteSFX(true);
    audio->MuteSFX(true);
    audio->PlaySFX(longClip, 0.0f, 0.4f);
    audio->PlayLoopingSFX("Hum", nullptr, loop, nullptr, 0.6f, false);
    EXPECT_FLOAT_EQ(audio->GetCurrentSFXAudioSource()->volume(), 0.0f);
    EXPECT_FLOAT_EQ(audio->FindLoopingSFX("Hum")->LoopAudioSource->volume(), 0.0f);
    // Unmuting restores different things: a pooled effect gets the general effect volume, 0.7, and
    // not the 0.4 it was played with; a looping sound gets its own 0.6; the UI effect source goes
    // to 1.0. The repeated MuteSFX(true) above changes nothing and raises no event.
    audio->MuteSFX(false);
    EXPECT_FLOAT_EQ(audio->GetCurrentSFXAudioSource()->volume(), 0.7f) << "the effect volume, not the call's";
    EXPECT_FLOAT_EQ(audio->FindLoopingSFX("Hum")->LoopAudioSource->volume(), 0.6f) << "the sound's own volume";
    EXPECT_FLOAT_EQ(audio->UISFXAudioSource()->volume(), 1.0f);
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST_F(AudioManagerEffectsTest, ALoopingSoundPlaysItsPartsAndIsRemovedOnceItsEndPartIsOver) {
    const int before = SourceCount();
    audio->PlayLoopingSFX("Engine", begin, loop, end, 0.8f, false);
    LoopingSFX* sound = audio->FindLoopingSFX("Engine");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(SourceCount(), before + 3);
    EXPECT_TRUE(sound->BeginAudioSource->isPlaying());
    Frames(40);  // past the begin part's 0.5 s
    EXPECT_TRUE(sound->LoopAudioSource->isPlaying());
    EXPECT_GT(sound->LoopAudioSource->timeSamples(), 0) << "the loop started when the begin part ended";

    audio->StopLoopingSFX("Engine", false);
    EXPECT_TRUE(sound->EndAudioSource->isPlaying());
    EXPECT_FALSE(sound->LoopAudioSource->isPlaying());
    EXPECT_TRUE(audio->IsLoopingSFXPlaying("Engine")) << "still there during the end part";
    // 30 frames are 0.5 s, past the end part's 0.3 s. The manager drops its entry then, so the
    // sound pointer must not be used from here on. The sources need one more frame to be
    // destroyed.
    Frames(30);
    EXPECT_FALSE(audio->IsLoopingSFXPlaying("Engine"));
    Frame();
    EXPECT_EQ(SourceCount(), before) << "its three sources are destroyed";

    audio->PlayLoopingSFX("Hum", begin, loop, end, 1.0f, true);
    EXPECT_EQ(SourceCount(), before + 1) << "a fade-in makes only the loop part";
    audio->StopLoopingSFX("Hum", true);
    EXPECT_EQ(audio->FadingSFXs(), (std::vector<std::string>{"Hum"}));
    // A stop without a fade does not cut short a fade-out under way; the source plays on until
    // that is done. 65 frames, 1.08 s, are enough for it.
    audio->StopLoopingSFX("Hum", false);
    EXPECT_TRUE(audio->FindLoopingSFX("Hum")->LoopAudioSource->isPlaying()) << "a second stop during the fade-out";
    Frames(65);
    EXPECT_FALSE(audio->IsLoopingSFXPlaying("Hum"));
    EXPECT_TRUE(audio->FadingSFXs().empty());
}

TEST_F(AudioManagerEffectsTest, ReplayingATagRestartsItsOldClipsAndWarns) {
    audio->PlayLoopingSFX("Engine", nullptr, loop, nullptr, 0.5f, false);
    Frames(10);
    Engine::ScopedLogCapture log;
    // The tag decides: this call's clip and volume are dropped, and the first loop plays again at
    // its 0.5.
    audio->PlayLoopingSFX("Engine", nullptr, longClip, nullptr, 1.0f, false);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning,
                              "Can't play the looping SFX, \"Engine\" already exists in the AudioManager."));
    LoopingSFX* sound = audio->FindLoopingSFX("Engine");
    EXPECT_EQ(sound->LoopAudioSource->clip(), loop);
    EXPECT_FLOAT_EQ(sound->Volume, 0.5f);
    EXPECT_TRUE(sound->LoopAudioSource->isPlaying());
}

TEST_F(AudioManagerEffectsTest, ASoundRequestedWhileLoopsArePausedStartsAtTheResume) {
    audio->PauseAllLoopingSFX();
    audio->PlayLoopingSFX("Late", nullptr, loop, nullptr, 0.9f, false);
    // IsLoopingSFXPlaying tells whether the manager holds the tag, not whether the sound can be
    // heard: it is true here although the source is not playing.
    EXPECT_TRUE(audio->IsLoopingSFXPlaying("Late"));
    EXPECT_FALSE(audio->FindLoopingSFX("Late")->LoopAudioSource->isPlaying());
    audio->ResumeAllLoopingSFX();
    EXPECT_TRUE(audio->FindLoopingSFX("Late")->LoopAudioSource->isPlaying());
    EXPECT_FLOAT_EQ(audio->FindLoopingSFX("Late")->LoopAudioSource->volume(), 0.9f);
}

TEST_F(AudioManagerEffectsTest, StoppingAllLoopsLeavesNoSourcesBehind) {
    const int before = SourceCount();
    audio->PlayLoopingSFX("A", begin, loop, end, 1.0f, false);
    audio->PlayLoopingSFX("B", nullptr, loop, nullptr, 1.0f, true);
    // A single stop would let A play its end part, and B is still in its fade-in. Stopping all
    // skips both: the entries go within the call, the sources a frame later, and B's routine ends
    // too, so it cannot go on working on a destroyed source.
    audio->StopAllLoopingSFX();
    EXPECT_TRUE(audio->LoopingSFXs.empty());
    Frame();
    EXPECT_EQ(SourceCount(), before);
    EXPECT_FALSE(audio->HasLoopingSFXRoutine("B"));
}

TEST_F(AudioManagerEffectsTest, TheVoiceOverSourceReportsEveryStop) {
    int completed = 0;
    audio->VOSFXComplete = [&completed] { ++completed; };
    audio->StopVOSFX();
    EXPECT_EQ(completed, 1) << "also with nothing playing";
    // PlayVOSFX stops the source before it starts the new clip, and a stop counts even when
    // nothing plays: 1 so far plus one for each of the two calls gives 3.
    audio->PlayVOSFX(longClip);
    audio->PlayVOSFX(shortClip, 0.5f);
    EXPECT_EQ(completed, 3) << "each new clip stops the one before";
    EXPECT_FLOAT_EQ(audio->VOSFXAudioSource()->volume(), 0.5f);
    Frames(2);
    audio->PauseVOSFX();
    audio->PlayVOSFX(longClip);
    EXPECT_EQ(audio->VOSFXAudioSource()->clip(), shortClip) << "dropped while paused";
    audio->ResumeVOSFX();
    EXPECT_TRUE(audio->IsVOSFXPlaying());
    audio->EnableVO(false);
    EXPECT_FALSE(audio->IsVOSFXPlaying());
    EXPECT_FLOAT_EQ(audio->VOSFXAudioSource()->volume(), 0.0f);
    // The callback holds a reference to the local counter, so it is cleared before the counter
    // goes out of scope.
    audio->VOSFXComplete = nullptr;
}

// Clips under a resources folder of the test's own, and a localization
// service whose locale is fr-CA (fallbacks fr-CA, fr).
class LocalizedClipTest : public AudioManagerEffectsTest {
protected:
    void SetUp() override {
        AudioManagerEffectsTest::SetUp();
        Engine::Resources::SetRoot(root.path());
        auto service = std::make_shared<Tamsel::Localization::TableLocalizationService>();
        service->CurrentLocale = Tamsel::Localization::Locale::Parse("fr-CA");
        Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(service);
        // Catalog clips load through the synchronous catalog, ready once its
        // initialisation has completed.
        Tamsel::Catalogs::SyncCatalogs::Initialize();
        // The wait is limited to ten frames, so a catalog that does not get ready fails the
        // assertion below instead of hanging the run.
        for (int frame = 0; frame < 10 && !Tamsel::Catalogs::SyncCatalogs::Ready(); ++frame) Frames(1);
        ASSERT_TRUE(Tamsel::Catalogs::SyncCatalogs::Ready());
    }
    // A clip on disk is a JSON description, not sound data. The path is given as a resource path,
    // without the extension, and missing folders are made. The temporary stream closes the file at
    // the end of its statement.
    void Write(const std::string& path, float seconds) const {
        std::filesystem::create_directories((root.path() / path).parent_path());
        std::ofstream(root.path() / (path + ".json"))
            << R"({"frequency": 8000, "channels": 1, "length": )" << seconds << "}";
    }
    void Remove(const std::string& path) const { std::filesystem::remove(root.path() / (path + ".json")); }

    EngineTesting::TempDir root;
};

TEST_F(LocalizedClipTest, VoiceOverClipsFollowTheFallbackChainThenTheFolderThenThePath) {
    struct Case {
        const char* path;
        float seconds;         // the clip's length
        float catalogSeconds;  // what the catalog finds: no retry under "Audio/VO/" after the locales
    };
    const Case chain[] = {
        {"Audio/VO/fr-CA/X", 1.0f, 1.0f}, {"Audio/VO/fr/X", 2.0f, 2.0f}, {"Audio/VO/X", 3.0f, 4.0f}, {"X", 4.0f, 4.0f}};
    for (const Case& c : chain) Write(c.path, c.seconds);
    // Each pass finds the best clip left, known by its length, then removes it, so the next pass
    // falls one step further. In the third, the direct lookup finds Audio/VO/X with 3 s while the
    // catalog goes straight to X with 4 s.
    for (const Case& c : chain) {
        SCOPED_TRACE(c.path);
        auto clip = AudioManager::FindVO("X", true);
        ASSERT_NE(clip, nullptr);
        EXPECT_FLOAT_EQ(clip->length(), c.seconds);
        auto catalogClip = AudioManager::FindCatalogVO("X", true);
        EXPECT_FLOAT_EQ(catalogClip->Duration, c.catalogSeconds);
        catalogClip->Unload();
        Remove(c.path);
        // Loaded clips are cached; without clearing both caches the next pass could be handed the
        // clip whose file was just removed.
        Engine::AudioClip::UnloadAll();
        Engine::Resources::UnloadAllTyped();
    }
    EXPECT_EQ(AudioManager::FindVO("X", true), nullptr);
}

TEST_F(LocalizedClipTest, CatalogVoiceOversAreCountedDownAndGivenBack) {
    Write("Audio/VO/Hello", 0.5f);
    audio->UseCatalogVO = true;
    int completed = 0;
    audio->VOSFXComplete = [&completed] { ++completed; };
    struct ForgetCallback {
        AudioManager* manager;
        ~ForgetCallback() { manager->VOSFXComplete = nullptr; }  // the counter dies with this test
    } forget{audio};
    const int operationsBefore = Engine::AssetCatalog::Catalogs::LiveOperationCount();
    audio->PlayVOSFX("Hello");
    ASSERT_TRUE(audio->IsVOSFXPlaying());
    // Starting the clip already reported one stop, so the counter starts over and the 1 below
    // belongs to the end alone. 35 frames are 0.58 s, past the clip's 0.5 s.
    completed = 0;
    Frames(35);
    EXPECT_EQ(completed, 1) << "the watch routine stopped the clip after its length";
    EXPECT_EQ(audio->VOSFXAudioSource()->clip(), nullptr);
    EXPECT_EQ(Engine::AssetCatalog::Catalogs::LiveOperationCount(), operationsBefore)
        << "the catalog load was given back";

    Engine::ScopedLogCapture log;
    // A missing voice-over is reported as an ordinary log entry, not as a warning or error, and
    // nothing plays.
    audio->PlayVOSFX("Nobody");
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "Voiceover Audio/VO/Nobody not found"));
    EXPECT_FALSE(audio->IsVOSFXPlaying());
    audio->VOSFXComplete = nullptr;
}

}  // namespace

// The voice-over manager on the audio clock: priorities and the forced flag,
// ignored lines, the queue and its empty report, disable windows, the pause
// after a line, sequences, pause and focus, the enabled and voice-over
// switches, the cache and the copy every callback receives.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/voiceovers/assets/RandomVoiceover.h"
#include "framework/audio/voiceovers/assets/VoiceoverSequence.h"
#include "framework/audio/voiceovers/initialization/VoiceoversInitializer.h"
#include "framework/core/Exceptions.h"
#include "framework/core/initialization/FrameworkSettings.h"
#include "tests/framework/audio/voiceovers/VoiceoverTestSupport.h"

namespace {

using namespace VoiceoverTesting;
using Tamsel::Audio::Voiceovers::Assets::RandomVoiceover;
using Tamsel::Audio::Voiceovers::Assets::RandomVoiceoverMode;
using Tamsel::Audio::Voiceovers::Assets::VoiceoverSequence;
using Events = std::vector<std::string>;
using P = VoiceoverInterruptPriority;

// The base fixture supplies the manager, the log and the time steps. The log's Play hands a line
// to the manager with callbacks that append "event:name", so the order of the entries is the order
// of the callbacks.
class VoiceoverManagerTest : public VoiceoverTest {};

TEST_F(VoiceoverManagerTest, PriorityDecidesBetweenAPlayingLineAndANewOne) {
    struct Case {
        const char* name;
        P playing;
        P incoming;
        bool forced;
        Events expected;  // after the incoming line was processed
    };
    // A refused line still reports its start and end after "ignore", so a caller waiting for the
    // end is released. An interrupted line reports "interrupt" and then "end" before the new line
    // starts.
    const Case cases[] = {
        {"higher interrupts", P::Default, P::High, false, {"start:A", "interrupt:A", "end:A", "start:B"}},
        {"equal is ignored, the playing line wins",
         P::Default,
         P::Default,
         false,
         {"start:A", "ignore:B", "start:B", "end:B"}},
        {"Medium counts as Default", P::Default, P::Medium, false, {"start:A", "ignore:B", "start:B", "end:B"}},
        {"forced Low over VeryHigh", P::VeryHigh, P::Low, true, {"start:A", "interrupt:A", "end:A", "start:B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is cleared before Stop, not after it. The exact comparison below thus also
        // requires that Stop adds no event for the line left playing by the previous case.
        log.events.clear();
        manager->Stop();
        Frame();
        // A lasts 2 seconds and the case takes only a few frames, so it cannot have ended by
        // itself when B arrives.
        auto a = MakeLine("A", 2.0f, c.playing);
        auto b = MakeLine("B", 1.0f, c.incoming);
        b->SetIsForced(c.forced);
        log.Play(*manager, a);
        Frame();
        ASSERT_TRUE(manager->IsPlaying());
        log.Play(*manager, b);
        Frame();
        EXPECT_EQ(log.events, c.expected);
        ASSERT_NE(manager->CurrentVoiceover(), nullptr);
        // If the last event is "start:B", B took over. In the refused cases the last event is
        // "end:B", and A must still be the current line.
        EXPECT_EQ(manager->CurrentVoiceover()->Resource()->Name(), c.expected.back() == "start:B" ? "B" : "A");
    }
}

TEST_F(VoiceoverManagerTest, QueueableLinesWaitInOrderAndTheEmptyQueueIsReportedOnce) {
    int empties = 0;
    // The handler is registered under this fixture as its target and refers to a local counter, so
    // RemoveTarget has to run before the test returns.
    manager->OnQueueEmpty.Add({this, [&empties] { ++empties; }});
    auto a = MakeLine("A", 1.0f);
    auto b = MakeLine("B", 0.5f);
    auto c = MakeLine("C", 0.5f);
    b->SetIsQueueable(true);
    c->SetIsQueueable(true);
    log.Play(*manager, a);
    Frame();
    // B and C have no higher priority than A and would be ignored if they were not queueable.
    log.Play(*manager, b);
    log.Play(*manager, c);
    Frame();
    EXPECT_EQ(manager->QueuedVoiceovers().size(), 2u);
    // A lasts 1 second and a frame has already passed, so A has ended and B, the first in the
    // queue, has begun.
    Seconds(1.0f);
    EXPECT_EQ(log.events, (Events{"start:A", "end:A", "start:B"}));
    // B's half second is over and C has left the queue. An empty queue alone is not reported: the
    // report waits until C has ended too.
    Seconds(0.6f);
    EXPECT_EQ(log.events, (Events{"start:A", "end:A", "start:B", "end:B", "start:C"}));
    EXPECT_EQ(empties, 0) << "the queue ran empty when C started, but C still plays";
    Seconds(0.6f);
    EXPECT_EQ(log.events.back(), "end:C");
    EXPECT_EQ(empties, 1);
    Seconds(1.0f);
    EXPECT_EQ(empties, 1) << "reported once";
    manager->OnQueueEmpty.RemoveTarget(this);
}

TEST_F(VoiceoverManagerTest, ALineWithADisableDurationIsRefusedForItsPlaybackAndThatLong) {
    auto line = MakeLine("WRONG_WAY", 1.0f);
    // The window is the playback length plus this duration, 1 + 5 = 6 seconds from the first
    // start. The second play comes after about 2 seconds and is refused. The third comes after
    // about 6.5 and is accepted.
    line->SetDisableDuration(5.0f);
    log.Play(*manager, line);
    Seconds(2.0f);
    EXPECT_EQ(log.events, (Events{"start:WRONG_WAY", "end:WRONG_WAY"}));
    log.events.clear();
    log.Play(*manager, line);
    Frame();
    EXPECT_EQ(log.events, (Events{"ignore:WRONG_WAY", "start:WRONG_WAY", "end:WRONG_WAY"}))
        << "within 1 s + 5 s of the first start";
    Seconds(4.5f);
    // The refused attempt did not extend the window, or the play after this clear would be refused
    // as well.
    log.events.clear();
    log.Play(*manager, line);
    Frame();
    EXPECT_EQ(log.events, (Events{"start:WRONG_WAY"})) << "the window is over";
}

TEST_F(VoiceoverManagerTest, APostPlaybackDelayHoldsPendingLinesAfterTheLineEnds) {
    auto first = MakeLine("FIRST", 1.0f);
    // The line takes 1 second and its delay another, so nothing may start before 2 seconds. The
    // checks fall at about 1.05, 1.85 and 2.15 seconds.
    first->SetPostPlaybackDelayDuration(1.0f);
    auto second = MakeLine("SECOND", 1.0f);
    log.Play(*manager, first);
    Seconds(1.05f);
    ASSERT_EQ(log.events, (Events{"start:FIRST", "end:FIRST"}));
    // SECOND is neither ignored nor marked queueable. It stays pending until the delay has run out
    // and then starts without another call.
    log.Play(*manager, second);
    Seconds(0.8f);
    EXPECT_EQ(log.events.size(), 2u) << "still inside the second after the first line";
    Seconds(0.3f);
    EXPECT_EQ(log.events.back(), "start:SECOND");
}

TEST_F(VoiceoverManagerTest, ASequencePlaysItsItemsBackToBackAndEndsOnce) {
    auto one = MakeLine("ONE", 0.5f);
    auto two = MakeLine("TWO", 0.5f);
    auto three = MakeLine("THREE", 0.5f);
    // Inside a sequence an item's own delay falls between it and the item before. ONE ends at 0.5
    // seconds, so TWO starts at 0.75.
    two->SetDelayDuration(0.25f);
    auto sequence = Engine::DataAsset::CreateInstance<VoiceoverSequence>();
    sequence->setName("SEQ");
    sequence->SetVoiceovers({one, two, three});
    std::vector<std::string> currentAtEnd;
    // The end callback notes which item is current at that moment, so the list shows both how
    // often it ran and where the sequence stood.
    manager->Play(sequence, log.On("start"), VoiceoverManager::Callback([&](VoiceoverResource* resource) {
                      auto* copy = dynamic_cast<VoiceoverSequence*>(resource);
                      ASSERT_NE(copy, nullptr);
                      EXPECT_NE(copy, sequence.get()) << "the callback gets the manager's copy";
                      currentAtEnd.push_back(copy->GetCurrentVoiceover()->Name());
                  }));
    Frame();
    Seconds(0.52f);
    EXPECT_EQ(log.events.size(), 1u) << "the second item waits its own delay";
    Seconds(0.25f);
    EXPECT_EQ(log.events.size(), 2u);
    Seconds(1.0f);
    EXPECT_EQ(log.events, (Events{"start:SEQ", "start:SEQ", "start:SEQ"})) << "OnStart once per item";
    EXPECT_EQ(currentAtEnd, (std::vector<std::string>{"THREE"})) << "OnEnd once, after the last item";

    log.events.clear();
    currentAtEnd.clear();
    // Playing the same resource again starts from the first item, although the earlier run ended
    // on the last one.
    manager->Play(sequence, log.On("start"), VoiceoverManager::Callback([&](VoiceoverResource* resource) {
                      currentAtEnd.push_back(static_cast<VoiceoverSequence*>(resource)->GetCurrentVoiceover()->Name());
                  }));
    // TWO runs from about 0.75 to 1.25 seconds, so 0.8 falls inside it.
    Seconds(0.8f);
    ASSERT_EQ(log.events.size(), 2u) << "in its second item";
    // The end callback runs within this call, as no frame passes before the check. Stopping ends
    // the whole sequence, not just the item being heard.
    manager->StopCurrent();
    EXPECT_EQ(currentAtEnd, (std::vector<std::string>{"TWO"})) << "ends at once with the second item current";
    Seconds(2.0f);
    EXPECT_EQ(log.events.size(), 2u) << "the third item never plays";
}

TEST_F(VoiceoverManagerTest, FocusLossPausesALineThatResumesWithItsRemainingLength) {
    auto line = MakeLine("LINE", 1.0f);
    log.Play(*manager, line);
    Seconds(0.5f);
    // Half of the line has played. The 3 seconds without focus must not count against the other
    // half, and they add one pause event, not one per frame.
    manager->OnApplicationFocus(false);
    EXPECT_TRUE(manager->IsPaused());
    Seconds(3.0f);
    EXPECT_EQ(log.events, (Events{"start:LINE", "pause:LINE"}));
    manager->OnApplicationFocus(true);
    EXPECT_FALSE(manager->IsPaused());
    // 0.4 seconds after the resume is still within the 0.5 that were left. The next step brings
    // the total to 0.6, and the line ends.
    Seconds(0.4f);
    EXPECT_EQ(log.events.back(), "resume:LINE") << "half a second was left";
    Seconds(0.2f);
    EXPECT_EQ(log.events.back(), "end:LINE");

    // The caller's pause and the focus pause are kept apart. Regaining focus lifts just its own,
    // so Resume is needed to lift this one.
    manager->Pause();
    manager->OnApplicationFocus(false);
    manager->OnApplicationFocus(true);
    EXPECT_TRUE(manager->IsPaused()) << "a caller's pause outlasts the app coming back";
    manager->Resume();
}

TEST_F(VoiceoverManagerTest, OnePendingEntryForOneResourcePlayedTwiceInAFrame) {
    auto line = MakeLine("TWICE", 1.0f);
    manager->Play(line);
    // No frame runs between the two calls, so the first request is still pending and the second
    // joins it instead of adding an entry.
    manager->Play(line);
    EXPECT_EQ(manager->PendingVoiceovers().size(), 1u);
}

TEST_F(VoiceoverManagerTest, TheSwitchesSilenceLinesInTheirOwnWays) {
    auto line = MakeLine("QUIET", 1.0f);
    // This switch sets the volume to zero but lets the source run, so the end still arrives after
    // the full second.
    Tamsel::Audio::AudioManager::Instance()->IsVOEnabled = false;
    log.Play(*manager, line);
    Frame();
    Engine::AudioSource* narrator = Tamsel::Audio::AudioManager::Instance()->NarratorAudioSource();
    ASSERT_NE(narrator, nullptr);
    EXPECT_TRUE(narrator->isPlaying()) << "the voice-over switch keeps the timing";
    EXPECT_FLOAT_EQ(narrator->volume(), 0.0f);
    Seconds(1.1f);
    EXPECT_EQ(log.events, (Events{"start:QUIET", "end:QUIET"}));
    // Switched back on, so that the second half tests the manager's own switch alone.
    Tamsel::Audio::AudioManager::Instance()->IsVOEnabled = true;

    log.events.clear();
    manager->Stop();
    // With the manager disabled no source plays. The start is reported in one frame and the end in
    // the next, whatever the line's length, so callers still get both callbacks.
    manager->SetIsEnabled(false);
    log.Play(*manager, line);
    Frame();
    EXPECT_EQ(log.events, (Events{"start:QUIET"}));
    EXPECT_FALSE(manager->IsPlaying()) << "nothing sounds";
    Frame();
    EXPECT_EQ(log.events, (Events{"start:QUIET", "end:QUIET"})) << "ends at the next frame";
}

TEST_F(VoiceoverManagerTest, ALineWithoutAClipIsIgnoredButStillEnds) {
    // Created directly and not through MakeLine, so it has no clip of its own. The lookup by name
    // finds nothing either, and all three events arrive in a single frame.
    auto silent = Engine::DataAsset::CreateInstance<Voiceover>();
    silent->setName("NO_SUCH_CLIP");
    log.Play(*manager, silent);
    Frame();
    EXPECT_EQ(log.events, (Events{"ignore:NO_SUCH_CLIP", "start:NO_SUCH_CLIP", "end:NO_SUCH_CLIP"}));
}

TEST_F(VoiceoverManagerTest, ExhaustiveSetsPlayEachItemOnceUntilTheSceneLoadEmptiesTheCache) {
    auto set = Engine::DataAsset::CreateInstance<RandomVoiceover>();
    set->setName("SET");
    set->SetRandomMode(RandomVoiceoverMode::Exhaustive);
    // Three items and four plays: each of the first three draws a different item, and the fourth
    // finds none left.
    set->SetVoiceovers({MakeLine("X", 0.2f), MakeLine("Y", 0.2f), MakeLine("Z", 0.2f)});
    std::vector<std::string> heard;
    // VoiceoverStarted is static and outlives this test. The count taken here is compared at the
    // end to show that the handler, which refers to a local vector, is gone.
    const auto record = VoiceoverManager::VoiceoverStarted().Count();
    VoiceoverManager::VoiceoverStarted().Add({this, [&heard](Tamsel::Audio::Voiceovers::ManagedVoiceover* line) {
                                                  // The static cast holds because this test plays
                                                  // nothing but the set.
                                                  auto* copy = static_cast<RandomVoiceover*>(line->Resource().get());
                                                  heard.push_back(copy->Current() ? copy->Current()->Name() : "-");
                                              }});
    for (int play = 0; play < 4; ++play) {
        // The manager keeps its copy of the set between plays, and that copy remembers which items
        // were drawn. Without the cache each play would start with all three again.
        log.Play(*manager, set);
        Seconds(0.5f);
    }
    // Four entries although one play was ignored: the started event is raised for the refused play
    // too.
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_NE(heard[0], heard[1]);
    EXPECT_NE(heard[1], heard[2]);
    EXPECT_NE(heard[0], heard[2]);
    EXPECT_EQ(log.events.back(), "end:SET");
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "ignore:SET"), 1) << "the fourth play is ignored";

    Engine::SceneManager::RegisterSceneBuilder("VoiceoverTestsEmpty", [](Engine::Scene) {});
    // An additive load is enough to empty the cache, and it leaves the scene already loaded in
    // place.
    Engine::SceneManager::LoadScene("VoiceoverTestsEmpty", Engine::LoadSceneMode::Additive);
    Frames(2);
    EXPECT_EQ(manager->CachedCount(), 0u);
    log.Play(*manager, set);
    Frame();
    EXPECT_EQ(log.events.back(), "start:SET") << "a fresh copy after the scene load";
    VoiceoverManager::VoiceoverStarted().RemoveTarget(this);
    EXPECT_EQ(VoiceoverManager::VoiceoverStarted().Count(), record);
}

TEST_F(VoiceoverManagerTest, AddCallbackForALineThatIsNotThereEndsAtOnce) {
    int ends = 0;
    // The end callback runs inside AddCallback and gets a null resource, so callbacks registered
    // by name have to cope with null.
    manager->AddCallback("MISSING", {}, VoiceoverManager::Callback([&ends](VoiceoverResource* r) {
                             EXPECT_EQ(r, nullptr);
                             ++ends;
                         }));
    EXPECT_EQ(ends, 1);
    EXPECT_THROW(manager->ClearCallbacks(nullptr), Tamsel::ArgumentNullException);
}

}  // namespace

namespace {

class VoiceoversInitializerTest : public VoiceoverTesting::VoiceoverTest {};

TEST_F(VoiceoversInitializerTest, TheModuleSwitchesTheManagersSoundFromItsSettings) {
    using Tamsel::Audio::Voiceovers::Initialization::VoiceoversInitializer;
    using Tamsel::Audio::Voiceovers::Initialization::VoiceoversSettings;
    // Declared outside the block so that the pointer outlives the log capture, which covers just
    // the loading of the settings.
    std::shared_ptr<VoiceoversSettings> settings;
    {
        Engine::ScopedLogCapture otherPackages;  // settings of packages this test does not link are skipped
        settings = Tamsel::Initialization::FrameworkSettings::Instance()->Get<VoiceoversSettings>();
    }
    ASSERT_NE(settings, nullptr) << "the shipped framework settings list the voice-over settings";
    EXPECT_EQ(settings->GetAssetPackSettings().BaseFileName, "voiceovers");
    EXPECT_EQ(settings->GetAssetPackSettings().FileExtension, "engine3d");
    // The initializer reads this same settings object, so the change reaches the manager once
    // Initialize has run.
    settings->SetIsAudioEnabled(false);
    auto initializer = Engine::DataAsset::CreateInstance<VoiceoversInitializer>();
    initializer->Initialize();
    EXPECT_TRUE(initializer->IsInitialized());
    EXPECT_FALSE(manager->IsEnabled());
    // The object is shared through the framework settings, so the value is put back for whoever
    // reads it next.
    settings->SetIsAudioEnabled(true);
}

}  // namespace

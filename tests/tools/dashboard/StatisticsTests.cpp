// The statistics: the recorder classes over the engine's counters, the
// registry's list, defaults and number texts, the overlay's labels and
// snapshots, and the average frame rate.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/profiling/ProfilerCounters.h"
#include "engine/ui/Text.h"
#include "tests/support/PicturePixels.h"
#include "tests/tools/dashboard/DashboardTestSupport.h"
#include "tools/dashboard/Statistics.h"
#include "tools/dashboard/StatisticsOverlay.h"
#include "tools/dashboard/StatisticsTab.h"

namespace StatisticsTesting {

using Engine::ProfilerCategory;
using Engine::ProfilerCounters;
using Tamsel::Debugging::Dashboard::Statistics::FindRecorderType;
using Tamsel::Debugging::Dashboard::Statistics::RecorderId;
using Tamsel::Debugging::Dashboard::Statistics::RecorderTypes;
using Tamsel::Debugging::Dashboard::Statistics::Statistics;
using Tamsel::Debugging::Dashboard::Statistics::StatisticsTabButton;
using Tamsel::Debugging::Dashboard::Statistics::UI::AverageFpsDisplay;
using Tamsel::Debugging::Dashboard::Statistics::UI::StatisticsOverlay;

// Follows a counter from the engine to the screen. Fix puts a constant behind an engine counter,
// UpdateProfilerList starts recorders, a frame takes the sample, and GetUpdatedDataForId turns it
// into the text that the overlay's labels show. The overlay is asked for by SetupVisualOverlay and
// is there some frames later. The sampling size is static state: a recorder takes it when it is
// made, while the average frame rate follows it with the next frame added.
const std::string kVertices = RecorderId("VerticesCountRecorder");
const std::string kTriangles = RecorderId("TrianglesCountRecorder");
const std::string kTotalUsed = RecorderId("TotalUsedMemoryRecorder");
const std::string kDrawCalls = RecorderId("DrawCallsCountRecorder");

class StatisticsTest : public DashboardTesting::DashboardTest {
protected:
    // The value is captured by copy, so the source outlives this call. A constant makes the shown
    // text independent of how many samples were taken, and a second call for the same counter
    // replaces the first.
    static void Fix(std::string_view counter, ProfilerCategory category, std::int64_t value) {
        ProfilerCounters::SetSource(counter, category, [value] { return value; });
    }
    /// Makes the overlay and waits for its labels.
    static StatisticsOverlay* ShowOverlay() {
        Statistics::SetupVisualOverlay();
        // The overlay and its labels are built over several frames. If an overlay already exists,
        // the same wait lets its labels catch up.
        Frames(4);
        return Statistics::Overlay();
    }
    // Titles come in the order of the label map, and entries whose label is gone are left out.
    static std::vector<std::string> Labels(const StatisticsOverlay& overlay) {
        std::vector<std::string> titles;
        for (const auto& [id, label] : overlay.DataLabels())
            if (label.get() != nullptr) titles.push_back(label->FieldTitle()->text());
        return titles;
    }
};

TEST_F(StatisticsTest, EveryRecorderClassReadsAnEngineCounterOfItsCategory) {
    ASSERT_EQ(RecorderTypes().size(), 30u);
    EXPECT_EQ(RecorderTypes().front().className, "AudioReservedMemoryRecorder");
    EXPECT_EQ(RecorderTypes().back().id, "Tamsel.Debugging.Dashboard.Statistics.Profilers.VideoUsedMemoryRecorder");
    // Must be a reference: the lookup below compares addresses, and a copied entry would never
    // match.
    for (const auto& type : RecorderTypes()) {
        const auto recorder = type.create();
        EXPECT_TRUE(ProfilerCounters::Exists(recorder->Key())) << type.className << ": " << recorder->Key();
        EXPECT_EQ(ProfilerCounters::CategoryOf(recorder->Key()), recorder->Category()) << type.className;
        // Works in both directions: a memory recorder has "Memory" in its class name, and no other
        // recorder does.
        EXPECT_EQ(recorder->Category() == ProfilerCategory::Memory, type.className.find("Memory") != std::string::npos)
            << type.className;
        // 500 is the range a recorder has of its own when no sampling size was handed to it.
        EXPECT_EQ(recorder->SampleRange(), 500);
        // The lookup returns the table's own entry and no copy, so the addresses are equal.
        EXPECT_EQ(FindRecorderType(type.id), &type);
    }
    EXPECT_EQ(FindRecorderType("Tamsel.Debugging.Dashboard.Statistics.Profilers.FrameTimeRecorder"), nullptr);
}

TEST_F(StatisticsTest, ValuesShowMegabytesAndCountsToTwoDecimalsOnceSampled) {
    // Memory is divided by 1024 twice: 52428800 bytes show as "50", without trailing zeros.
    Fix("Total Used Memory", ProfilerCategory::Memory, 50LL * 1024 * 1024);
    Fix("Gfx Used Memory", ProfilerCategory::Memory, 1024 * 1024 / 8);  // 0.125 MB: the half goes to the even 0.12
    Fix("Audio Used Memory", ProfilerCategory::Memory, 1024 * 1024 * 3 / 8);  // 0.375 MB: to the even 0.38
    Fix("Triangles Count", ProfilerCategory::Render, 1234567);
    const std::string gfx = RecorderId("GfxUsedMemoryRecorder");
    const std::string audio = RecorderId("AudioUsedMemoryRecorder");
    Statistics::UpdateProfilerList({kTotalUsed, kTriangles, gfx, audio});
    // The two empty cases differ: a running recorder with no sample yet shows "0", while an id
    // that does not run gives an empty text.
    EXPECT_EQ(Statistics::GetUpdatedDataForId(kTotalUsed), "0") << "a recorder without samples";
    EXPECT_EQ(Statistics::GetUpdatedDataForId(kVertices), "") << "an id not running";
    Frame();
    EXPECT_EQ(Statistics::GetUpdatedDataForId(kTotalUsed), "50");
    // A count is shown as it is, neither divided nor grouped into thousands.
    EXPECT_EQ(Statistics::GetUpdatedDataForId(kTriangles), "1234567");
    EXPECT_EQ(Statistics::GetUpdatedDataForId(gfx), "0.12");
    EXPECT_EQ(Statistics::GetUpdatedDataForId(audio), "0.38");
    EXPECT_EQ(Statistics::GetLabelNameForId(kTriangles), "Triangles Count");
    EXPECT_EQ(Statistics::GetLabelNameForId(kVertices), "");

    // Stopping drops the samples but leaves the recorders in the list, so the text goes back to
    // "0" and not to the empty text of an unknown id.
    Statistics::StopAllProfilers();
    EXPECT_TRUE(Statistics::IsRecorderCurrentlyActive(kTotalUsed)) << "stopped, not removed";
    EXPECT_EQ(Statistics::GetUpdatedDataForId(kTotalUsed), "0");
}

TEST_F(StatisticsTest, SystemUsedMemoryIsTheProcessResidentSize) {
    const std::string system = RecorderId("SystemUsedMemoryRecorder");
    Statistics::UpdateProfilerList({system});
    Frame();
    const double shown = std::stod(Statistics::GetUpdatedDataForId(system));
    // VmRSS is the resident size that Linux reports for the process, here turned into megabytes
    // like the shown value.
    const double resident = static_cast<double>(ProfilerCounters::ProcessStatusBytes("VmRSS")) / 1024.0 / 1024.0;
    ASSERT_GT(resident, 1.0);
    // The two readings are taken at different moments and the process may grow or shrink in
    // between, so half to double is accepted.
    EXPECT_GT(shown, resident / 2.0);
    EXPECT_LT(shown, resident * 2.0);
}

TEST_F(StatisticsTest, TheListStopsWhatItLeavesOutStartsTheRestAndSkipsUnknownIds) {
    std::vector<std::string> errors;
    // The handler writes into a local vector, so it has to be removed before the test ends; this
    // is the key RemoveTarget finds it by.
    Engine::Application::logMessageReceived().Add(
        {this, [&errors](std::string_view message, std::string_view, Engine::LogType type) {
             if (type == Engine::LogType::Error) errors.emplace_back(message);
         }});
    // Has to come before the list, because a recorder takes its range when it is made.
    Statistics::SetSamplingSize(120);
    Statistics::UpdateProfilerList({kDrawCalls, "Tamsel.Debugging.Dashboard.Statistics.Profilers.Retired", kVertices});
    Engine::Application::logMessageReceived().RemoveTarget(this);
    // The unknown id costs one error and is skipped. The others start in the order they were asked
    // for.
    EXPECT_EQ(Statistics::GetProfilerIds(), (std::vector<std::string>{kDrawCalls, kVertices}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Retired"), std::string::npos);
    auto* vertices = Statistics::GetRecorder(kVertices);
    EXPECT_EQ(vertices->SampleRange(), 120);

    // A running recorder is kept as it is; a size of 0 leaves new ones at their own 500.
    Statistics::SetSamplingSize(0);
    // Vertices is in both lists and goes on, triangles is new, and draw calls is left out and so
    // removed.
    Statistics::UpdateProfilerList({kVertices, kTriangles});
    EXPECT_EQ(Statistics::GetRecorder(kVertices), vertices);
    EXPECT_EQ(Statistics::GetRecorder(kTriangles)->SampleRange(), 500);
    EXPECT_FALSE(Statistics::IsRecorderCurrentlyActive(kDrawCalls));
}

TEST_F(StatisticsTest, DefaultsReplaceDrawCallsAndItsLabelOnTheOverlay) {
    Fix("Vertices Count", ProfilerCategory::Render, 4242);
    Statistics::UpdateProfilerList({kDrawCalls});
    StatisticsOverlay* overlay = ShowOverlay();
    ASSERT_NE(overlay, nullptr);
    // The overlay adds a colon to the recorder's label name, which has none.
    EXPECT_EQ(Labels(*overlay), (std::vector<std::string>{"Draw Calls Count:"}));

    Statistics::EnableDefaultOptions();
    EXPECT_EQ(Statistics::GetProfilerIds(), Statistics::DefaultProfilersList());
    // A label goes with its recorder without waiting for a frame. Labels for the new recorders
    // appear only after the next setup, which is why the map is empty in between.
    EXPECT_TRUE(overlay->DataLabels().empty()) << "the Draw Calls label goes at once";
    ASSERT_EQ(ShowOverlay(), overlay) << "the overlay is brought up to date, not made again";
    ASSERT_EQ(overlay->DataLabels().size(), 3u);
    const auto& vertices = overlay->DataLabels().at(kVertices);
    EXPECT_EQ(vertices->FieldTitle()->text(), "Vertices Count:");
    EXPECT_EQ(vertices->DataField()->text(), "4242") << "refreshed every frame";
    // Swaps the source under a running recorder; the label must show the new number without
    // another setup.
    Fix("Vertices Count", ProfilerCategory::Render, 17);
    Frames(2);
    EXPECT_EQ(vertices->DataField()->text(), "17");
}

TEST_F(StatisticsTest, TheOverlayGoesWithItsSceneAndTheNextSetupMakesANewOne) {
    // This scene stays loaded when "Menu" goes, so the second overlay has a scene to live in.
    Engine::SceneManager::CreateScene("Kept");
    // "Menu" is made active before the setup so that the overlay belongs to it and goes when it is
    // unloaded.
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Menu"));
    Statistics::EnableDefaultOptions();
    Statistics::SetupVisualOverlay();
    Statistics::SetupVisualOverlay();  // asked again while the first is on its way: still one
    Frames(4);
    EXPECT_EQ(Engine::FindObjectsOfType<StatisticsOverlay>().size(), 1u);
    Engine::SceneManager::UnloadSceneAsync(Engine::SceneManager::GetSceneByName("Menu"));
    Frames(2);
    // The accessor must give null once the scene has taken the overlay with it, not a pointer to a
    // destroyed object.
    EXPECT_EQ(Statistics::Overlay(), nullptr);
    EXPECT_EQ(Statistics::GetProfilerIds().size(), 3u) << "the recorders run on";
    StatisticsOverlay* again = ShowOverlay();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->DataLabels().size(), 3u);
}

// Unsuitable characters in a scene name become underscores one by one: "../../" gives six, and
// with the separator before the name seven stand ahead of "etc".
TEST_F(StatisticsTest, SnapshotsAreNumberedPngFilesNamedAfterTheSceneInTheDataFolder) {
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Race"));
    StatisticsOverlay* overlay = ShowOverlay();
    ASSERT_NE(overlay, nullptr);
    overlay->GrabSnapShot();
    // A frame passes after each request, so that each picture is taken before the next is asked
    // for and before the files are looked up.
    Frame();
    overlay->GrabSnapShot();
    Frame();
    for (const char* name : {"StatisticsSnapShot_Race_0.png", "StatisticsSnapShot_Race_1.png"})
        EXPECT_FALSE(PictureTesting::LoadPicture(dataDir() / name).empty()) << name;
    // A scene's name never leads the file out of the folder.
    EXPECT_EQ(overlay->SnapShotName("../../etc/Race 2"), "StatisticsSnapShot_______etc_Race_2_2.png");
    // Two pictures used the numbers 0 and 1, so the next name carries 2. Asking for a name does
    // not use the number up, as both names here show. An empty scene name becomes "Scene".
    EXPECT_EQ(overlay->SnapShotName(""), "StatisticsSnapShot_Scene_2.png");
}

TEST_F(StatisticsTest, AverageFpsCoversOneFrameLessThanTheSamplingSize) {
    StatisticsOverlay* overlay = ShowOverlay();
    ASSERT_NE(overlay, nullptr);
    auto* fps = overlay->gameObject()->GetComponentInChildren<AverageFpsDisplay>();
    ASSERT_NE(fps, nullptr);
    struct Case {
        int size;
        std::size_t covered;
    };
    // The sizes go up and then down to 2, so the queue also has to shrink from 499 rates to 1.
    for (const Case c : {Case{100, 99}, Case{120, 119}, Case{500, 499}, Case{2, 1}}) {
        Statistics::SetSamplingSize(c.size);
        // 600 frames are more than the largest size, so the queue is full in each case whatever it
        // held before.
        for (int i = 0; i < 600; ++i) fps->AddFrame(1.0f / 30.0f);
        EXPECT_EQ(fps->QueuedCount(), c.covered) << c.size;
        EXPECT_EQ(fps->FpsTextDisplay()->text(), "30") << c.size;
    }
    Statistics::SetSamplingSize(4);
    // With size 4 the queue covers three frames, so these push out the older ones. The result is
    // the mean of the rates, (2 + 4 + 8) / 3 = 4.667, not three frames over 0.875 seconds, which
    // would be about 3.429.
    for (float seconds : {0.5f, 0.25f, 0.125f}) fps->AddFrame(seconds);  // 2, 4 and 8 fps
    EXPECT_EQ(fps->FpsTextDisplay()->text(), "4.667");
    fps->AddFrame(0.0f);  // a frame of no length adds no rate
    EXPECT_EQ(fps->QueuedCount(), 3u);
    // A size of zero or less leaves nothing to average: the queue is emptied and the text cleared,
    // even though a valid frame was just added.
    for (int size : {0, -5}) {
        Statistics::SetSamplingSize(size);
        fps->AddFrame(1.0f / 60.0f);
        EXPECT_EQ(fps->QueuedCount(), 0u);
        EXPECT_EQ(fps->FpsTextDisplay()->text(), "") << size;
    }
}

// Only a small letter directly before a capital makes a split. "GPUTime" has no such pair and
// stays whole; in "aB1Cd" the digit before the C prevents a second split.
TEST(StatisticsTabButtonWords, SplitsBeforeACapitalThatFollowsASmallLetter) {
    // As re.sub("([a-z])([A-Z])", r"\1 \2", name) does.
    const std::pair<const char*, const char*> cases[] = {
        {"VerticesCountRecorder", "Vertices Count Recorder"},
        {"SetPassCallsCountRecorder", "Set Pass Calls Count Recorder"},
        {"GcUsedMemoryRecorder", "Gc Used Memory Recorder"},
        {"GPUTime", "GPUTime"},
        {"aB1Cd", "a B1Cd"},
        {"", ""},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(StatisticsTabButton::SplitWords(name), expected) << name;
}

}  // namespace StatisticsTesting

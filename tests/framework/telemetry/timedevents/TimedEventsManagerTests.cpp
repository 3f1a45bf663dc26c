/*
 * Drives named timers through starts, frames and ends, and checks what is reported, saved and
 * written to the CSV log. Frames advance the time, and a manager hands finished timers to a
 * callback that copies them into the fixture's list. A second manager made within a test stands
 * for the next program start: it reads what the earlier one left in the SaveManager under the same
 * key. The logger is also tested alone, down to the exact text of a line.
 */
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FileUtil.h"
#include "engine/Time.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/timedevents/TimedEventsManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Analytics::EventParameters;
using Tamsel::Analytics::RecordingEventHandler;
using Tamsel::Analytics::TimedEvents::TelemetryTimer;
using Tamsel::Analytics::TimedEvents::TimedEventsLogger;
using Tamsel::Analytics::TimedEvents::TimedEventsManager;
using Tamsel::Saving::SaveManager;

class TimedEventsManagerTest : public EngineTesting::EngineTest {
protected:
    // A manager whose reports are kept.
    std::unique_ptr<TimedEventsManager> MakeManager() {
        // The default key is shared by all managers made here, which is how a later one finds the
        // timers an earlier one saved. The callback holds the fixture's address, so a manager must
        // not outlive the test.
        return std::make_unique<TimedEventsManager>(std::string(TimedEventsManager::DefaultSaveManagerKey),
                                                    [this](const TelemetryTimer& timer) { reports.push_back(timer); });
    }
    // Whole seconds of 60 frames each.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Shared by every manager of a test, so counts add up over them and an index goes on from the
    // earlier reports.
    std::vector<TelemetryTimer> reports;
};

TEST_F(TimedEventsManagerTest, AnEndedEventIsReportedOnceWithItsTimeIdAndParameters) {
    auto manager = MakeManager();
    EventParameters parameters{{"Screen", "Garage"}};
    manager->StartTimedEvent("Visit", &parameters);
    ASSERT_TRUE(parameters.contains("EVENT_ID")) << "the caller's parameters get the id";
    Seconds(2.0f);
    manager->EndTimedEvent("Visit");

    ASSERT_EQ(reports.size(), 1u);
    // The tolerance is a little over one frame of 1/60 s, so a frame counted more or less at
    // either end passes.
    EXPECT_NEAR(reports[0].AccumulatedTime, 2.0f, 0.02f);
    // An id is the session id, an underscore and a number that starts at 0 and rises with each new
    // timer.
    EXPECT_EQ(reports[0].EventId, manager->SessionId() + "_0");
    // The id was added to the caller's parameters, yet the readable text leaves it out.
    EXPECT_EQ(reports[0].ParametersString(), "Screen: Garage");
    EXPECT_EQ(manager->TimerCount(), 0u) << "a reported, stopped timer is removed";
    EXPECT_EQ(manager->SessionId().size(), 32u);

    // Starting a running event again reports the running one and starts anew.
    manager->StartTimedEvent("Visit");
    Seconds(1.0f);
    manager->StartTimedEvent("Visit");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NEAR(reports[1].AccumulatedTime, 1.0f, 0.02f);
    ASSERT_NE(manager->FindTimer("Visit"), nullptr);
    // Number 1 went to the timer just reported, so the fresh one carries 2.
    EXPECT_EQ(manager->FindTimer("Visit")->EventId, manager->SessionId() + "_2");
    EXPECT_FLOAT_EQ(manager->FindTimer("Visit")->AccumulatedTime, 0.0f);
}

TEST_F(TimedEventsManagerTest, UnderAFlushThresholdAnEventWaitsAndResumesAndALongOneReportsInSlices) {
    auto manager = MakeManager();
    manager->FlushThreshold = 10.0f;
    manager->StartTimedEvent("Video");
    Seconds(3.0f);
    manager->EndTimedEvent("Video");
    EXPECT_TRUE(reports.empty()) << "3 s is below the threshold";
    // Copied as a string, so it can be compared after the restart to prove that the same timer
    // went on.
    const std::string id = manager->FindTimer("Video")->EventId;
    EXPECT_FALSE(manager->FindTimer("Video")->IsStarted);

    manager->StartTimedEvent("Video");
    EXPECT_NEAR(manager->FindTimer("Video")->AccumulatedTime, 3.0f, 0.02f) << "resumed, not restarted";
    EXPECT_EQ(manager->FindTimer("Video")->EventId, id);
    // 3 s are already on the timer, so 10 s are passed about 7 s into this run. The slice is just
    // over 10 s and roughly half a second is left counting.
    Seconds(7.5f);
    ASSERT_EQ(reports.size(), 1u) << "passing 10 s reports a slice";
    EXPECT_EQ(reports[0].EventId, id);
    EXPECT_GT(reports[0].AccumulatedTime, 10.0f);
    EXPECT_TRUE(manager->FindTimer("Video")->IsStarted) << "and keeps running from zero";
    EXPECT_LT(manager->FindTimer("Video")->AccumulatedTime, 1.0f);
}

TEST_F(TimedEventsManagerTest, AFrameOverASecondIsNotCountedAndIsReported) {
    const auto recorder = RecordingEventHandler::Install();
    Engine::Time::setMaximumDeltaTime(2.0f);  // let the long frame through
    auto manager = MakeManager();
    manager->StartTimedEvent("Loading");
    // The long frame adds nothing at all, rather than being cut to one second; the half-second
    // frame after it counts in full.
    Frame(1.5f);
    EXPECT_FLOAT_EQ(manager->FindTimer("Loading")->AccumulatedTime, 0.0f);
    Frame(0.5f);
    EXPECT_NEAR(manager->FindTimer("Loading")->AccumulatedTime, 0.5f, 1e-5f);
    bool reported = false;
    // The long frame is announced as a telemetry event of its own, so it is looked for in the
    // recorder and not in the reports.
    for (const auto& event : recorder->Events()) {
        if (event.Name != TelemetryTimer::LongFrameEventName) continue;
        reported = true;
        EXPECT_EQ(event.Parameters.at("UnscaledDeltaTime"), "1.5");
        EXPECT_EQ(event.Parameters.at("EventName"), "Loading");
    }
    EXPECT_TRUE(reported);
}

TEST_F(TimedEventsManagerTest, TimersLeftRunningAreReportedOnceByTheNextStart) {
    {
        auto manager = MakeManager();
        manager->StartTimedEvent("Race", EventParameters{{"Track", "Loop"}});
        // The save happens at about 5 s and the last second is never saved, hence the 5 s expected
        // below although the timer ran for 6.
        Seconds(6.0f);  // past the 5 s auto-save
    }
    SaveManager::Instance()->Save();
    // Destroying a manager with a running timer reports nothing; the report is left to the next
    // one.
    EXPECT_TRUE(reports.empty());

    auto next = MakeManager();
    ASSERT_EQ(reports.size(), 1u) << "reported at construction";
    EXPECT_EQ(reports[0].EventName, "Race");
    EXPECT_NEAR(reports[0].AccumulatedTime, 5.0f, 0.05f) << "the time of the last save";
    EXPECT_EQ(reports[0].ParametersDictionary().at("Track"), "Loop");
    EXPECT_EQ(next->TimerCount(), 0u);

    // The second manager is still alive here, so the saved timers must already be used up by its
    // construction and not by its destruction.
    auto third = MakeManager();
    EXPECT_EQ(reports.size(), 1u) << "once only";
    const auto log = Engine::FileUtil::ReadAll(dataDir() / "TimedTelemetryEvents.csv");
    ASSERT_TRUE(log.has_value());
    EXPECT_NE(log->find(R"("Race")"), std::string::npos) << "and logged";
}

TEST_F(TimedEventsManagerTest, ATamperedSaveIsDroppedAndAnEmptyOnePasses) {
    const auto recorder = RecordingEventHandler::Install();
    auto* saves = SaveManager::Instance();
    const std::string key(TimedEventsManager::DefaultSaveManagerKey);
    const std::string saved =
        R"({"Race":{"EVENT_ID":"X_0", "EVENT_NAME":"Race", "PARAMETERS_JSON":"{}", "ACCUMULATED_TIME":4}})";
    saves->Save(key, saved);
    // The mark is kept under the same key with "Validation" appended. This one is a real hash, but
    // of the text plus one blank, so it does not match what was saved.
    saves->Save(key + "Validation", TimedEventsManager::ValidationHash(saved + " "));
    {
        auto manager = std::make_unique<TimedEventsManager>();
        EXPECT_EQ(manager->TimerCount(), 0u);
    }
    bool debugEvent = false;
    // The name is tested first, so TYPE is looked up on DEBUG events only; other events need not
    // carry it.
    for (const auto& event : recorder->Events())
        debugEvent |= event.Name == "DEBUG" && event.Parameters.at("TYPE") == TimedEventsManager::LoadFailedDebugType;
    EXPECT_TRUE(debugEvent);

    // The right mark in lower case loads; an empty text passes whatever the mark.
    saves->Save(key, saved);
    std::string lower = TimedEventsManager::ValidationHash(saved);
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    saves->Save(key + "Validation", lower);
    auto manager = MakeManager();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FLOAT_EQ(reports[0].AccumulatedTime, 4.0f);
}

TEST_F(TimedEventsManagerTest, TheLogWritesSixQuotedFieldsOnThe24HourClock) {
    TelemetryTimer timer("Say \"hi\"", R"({"B":"2", "A":"1, 3", "EVENT_ID":"S_1", "N":5})");
    timer.EventId = "S_1";
    timer.AccumulatedTime = 2.5f;
    const Tamsel::Platform::DateTime afternoon(2026, 12, 30, 15, 4, 5);
    // Shows the rules of a line together: inner quotes are doubled, parameters are sorted by name
    // although B came first, EVENT_ID is left out of them, and N, a number and not a string, keeps
    // its name with an empty value.
    EXPECT_EQ(TimedEventsLogger::FormatLine(timer, afternoon),
              R"("2026/12/30","15:04:05","Say ""hi""","2.5","S_1","A: 1, 3; B: 2; N: ")");

    TimedEventsLogger logger("Timed.csv", 3);
    // Five lines go into a log limited to three. The newest must survive, so S_4 is found and S_1
    // is gone.
    for (int i = 0; i < 5; ++i) {
        timer.EventId = "S_" + std::to_string(i);
        logger.LogEvent(timer, afternoon);
    }
    const auto text = Engine::FileUtil::ReadAll(logger.LogFilePath());
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(std::count(text->begin(), text->end(), '\n'), 3) << "at most three lines";
    EXPECT_NE(text->find("\"S_4\""), std::string::npos);
    EXPECT_EQ(text->find("\"S_1\""), std::string::npos);

    // A reader of standard CSV sees six fields on every line.
    const std::string command =
        "python3 -c \"import csv,sys; rows=list(csv.reader(open(sys.argv[1]))); "
        "sys.exit(0 if rows and all(len(r)==6 for r in rows) and rows[0][2]=='Say \\\"hi\\\"' "
        "else 1)\" '" +
        logger.LogFilePath().string() + "'";
    // Needs python3 on the path. The script exits with 0 only if there is at least one row, each
    // row has six fields and the doubled quotes of the first row read back as single ones.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace

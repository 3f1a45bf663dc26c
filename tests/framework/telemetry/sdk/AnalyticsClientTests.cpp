// The analytics client against hostile servers of the test's own on
// loopback and against hostile files: a failing server is tried again after
// a growing, capped wait drawn from the run's seed (never once a frame); a
// refused batch is dropped once and later events go; the waiting events
// outlive the client, bounded, and an unreadable queue file is set aside;
// the call log stays bounded; a text that is not UTF-8 is refused at the
// call and the state goes on being saved; stale temporaries are swept.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/Random.h"
#include "engine/analytics/AnalyticsSdk.h"
#include "engine/net/InternetReachability.h"
#include "engine/net/WebRequest.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/FileSystemTestSupport.h"
#include "tests/support/TestHttpServer.h"

namespace {

namespace fs = std::filesystem;
using Engine::LogType;
using Engine::Analytics::AnalyticsSdk;

class AnalyticsClientTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::InternetReachability::SetOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // A fresh handler for each test, since the tests compare exact counts of messages. The
        // fixture keeps its own reference in order to read and clear what the logger recorded.
        m_Logs = std::make_shared<Engine::CaptureLogHandler>();
        Engine::Debug::logger().setLogHandler(m_Logs);
    }

    static bool Settle() {
        const auto start = std::chrono::steady_clock::now();
        while (Engine::WebRequest::ActiveCount() != 0) {
            // Real time limits the wait here, apart from the invented time that the tests pass to
            // Update.
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) return false;
            Frame();
            Engine::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
        }
        Frame();
        return true;
    }

    /// A started client posting to `url` with `count` events waiting.
    std::unique_ptr<AnalyticsSdk> Client(const std::string& url, std::size_t count, const fs::path& folder = {}) {
        // Queue, state and log files live in this folder, so two clients given the same folder
        // share saved events. Tests that build several independent clients pass a folder for each.
        auto sdk = std::make_unique<AnalyticsSdk>(folder.empty() ? dataDir() : folder);
        sdk->Init("key", "user-1");
        sdk->SetServerUrl(url);
        // Short enough for a server that never answers to fail well inside the guard of Settle.
        sdk->SetRequestTimeout(0.5);
        // The property "n" numbers the events from 0, which lets Numbers show their order and any
        // repeats.
        for (std::size_t i = 0; i < count; ++i) sdk->LogEvent("Event", {{"n", std::to_string(i)}});
        return sdk;
    }

    // Collects "n" from every request to the path in the order received, whatever status the
    // server gave, so a batch sent twice shows up twice. Events without event_properties are
    // passed over; one that has them must also have "n" as a string.
    static std::vector<std::string> Numbers(const EngineTesting::TestHttpServer& server, std::string_view path) {
        std::vector<std::string> numbers;
        for (const auto& request : server.Requests()) {
            if (request.path != path) continue;
            const auto body = nlohmann::json::parse(request.body);
            for (const auto& event : body["events"])
                if (event.contains("event_properties")) numbers.push_back(event["event_properties"]["n"]);
        }
        return numbers;
    }

    std::shared_ptr<Engine::CaptureLogHandler> m_Logs;
};

TEST_F(AnalyticsClientTest, AFailingServerIsTriedAgainAfterAGrowingCappedWaitAndLosesNothing) {
    EngineTesting::TestHttpServer server;
    server.ServeStatus("/down", 500);
    auto sdk = Client(server.Url("/down"), AnalyticsSdk::BatchSize);
    // The client learns the time only through Update, so the test moves through long waits without
    // sleeping.
    double now = 0.0;
    sdk->Update(now);
    ASSERT_TRUE(sdk->IsUploading());
    ASSERT_TRUE(Settle());
    ASSERT_EQ(sdk->FailuresInARow(), 1);
    EXPECT_EQ(sdk->PendingCount(), AnalyticsSdk::BatchSize);

    // A frame after another: nothing goes out before the wait is over.
    const double firstWait = *sdk->RetryAt() - now;
    // The wait is drawn between half of the ceiling and the full ceiling, and the first ceiling is
    // RetryBaseSeconds.
    EXPECT_GE(firstWait, AnalyticsSdk::RetryBaseSeconds / 2);
    EXPECT_LE(firstWait, AnalyticsSdk::RetryBaseSeconds);
    // 120 frames of 1/60 s make two seconds. That has to stay below half of RetryBaseSeconds, the
    // shortest first wait; with a smaller base a second request could go out and break the count.
    for (int frame = 0; frame < 120; ++frame) sdk->Update(now += 1.0 / 60.0);
    EXPECT_EQ(server.RequestCount("/down"), 1u) << "a failed batch is not sent again every frame";
    // One warning for one failure; the frames spent waiting add none.
    EXPECT_EQ(m_Logs->Count(LogType::Warning), 1u);

    // Each failure in a row doubles the wait, up to the cap.
    double previousCeiling = AnalyticsSdk::RetryBaseSeconds;
    // The ceiling at failure n is the base times 2^(n-1), held at the cap: twice the base at
    // failure 2, four times at failure 3. At failure 10 it would be 512 times the base, so the cap
    // has to lie at or below that for the check after the loop.
    for (int failure = 2; failure <= 10; ++failure) {
        // Time is set to exactly RetryAt, so the retry must start at that moment and not only
        // after it.
        now = *sdk->RetryAt();
        sdk->Update(now);
        ASSERT_TRUE(sdk->IsUploading()) << failure;
        ASSERT_TRUE(Settle());
        const double ceiling = std::min(AnalyticsSdk::RetryCapSeconds, previousCeiling * 2);
        // Measured from the time of the last Update, since the real time spent in Settle does not
        // count for the client.
        const double wait = *sdk->RetryAt() - now;
        EXPECT_GE(wait, ceiling / 2) << failure;
        EXPECT_LE(wait, ceiling) << failure;
        previousCeiling = ceiling;
    }
    EXPECT_EQ(previousCeiling, AnalyticsSdk::RetryCapSeconds);
    EXPECT_EQ(server.RequestCount("/down"), 10u);
    EXPECT_EQ(sdk->PendingCount(), AnalyticsSdk::BatchSize);

    // The server comes back: everything arrives in order and the waits are over.
    server.ServeStatus("/down", 200);
    // The argument also moves `now` on to the end of the last wait.
    sdk->Update(now = *sdk->RetryAt());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(sdk->PendingCount(), 0u);
    EXPECT_EQ(sdk->FailuresInARow(), 0);
    EXPECT_FALSE(sdk->RetryAt());
    const auto numbers = Numbers(server, "/down");
    // The server recorded the bodies of the failed tries too: ten failures and one success, each
    // with the whole batch. With a batch of 30 that makes 330 numbers, the last of them "29".
    ASSERT_EQ(numbers.size(), 11 * AnalyticsSdk::BatchSize);
    EXPECT_EQ(numbers.back(), std::to_string(AnalyticsSdk::BatchSize - 1));
}

TEST_F(AnalyticsClientTest, TheWaitsFollowTheRunsSeed) {
    EngineTesting::TestHttpServer server;
    server.ServeStatus("/down", 503);
    // Makes a new client and returns its first three waits. Seeding comes first, so that every
    // draw the client makes comes from the given seed.
    auto waits = [&](std::uint32_t seed) {
        Engine::Random::InitState(seed);
        // The request count keeps two runs with the same seed apart. Each run sends three
        // requests, so the folders are 7/0, 7/3 and 8/6. In a shared folder the second client
        // would load the event left waiting by the first.
        const fs::path folder = dataDir() / std::to_string(seed) / std::to_string(server.Requests().size());
        auto sdk = Client(server.Url("/down"), 1, folder);
        std::vector<double> result;
        double now = 0.0;
        for (int i = 0; i < 3; ++i) {
            // Update moves the client's time to the end of the wait, then Flush asks for the
            // upload, as a single event is far from a full batch.
            sdk->Update(now);
            sdk->Flush();
            EXPECT_TRUE(Settle());
            result.push_back(*sdk->RetryAt() - now);
            now = *sdk->RetryAt();
        }
        return result;
    };
    const auto first = waits(7);
    // The doubles are compared exactly on purpose: the same seed has to give the same draws, not
    // merely similar ones.
    EXPECT_EQ(waits(7), first);
    EXPECT_NE(waits(8), first);
}

TEST_F(AnalyticsClientTest, EveryKindOfFailedAnswerKeepsTheBatchAndWaits) {
    EngineTesting::TestHttpServer server;
    server.ServeStatus("/500", 500);
    // 408 and 429 are client errors by number but pass with time, so they count as failures to be
    // tried again, unlike the 400, 404 and 413 of the next test.
    server.ServeStatus("/408", 408);
    server.ServeStatus("/429", 429);
    server.ServeCutOff("/cut", std::string(256, 'x'), 10);
    server.ServeCutHead("/cut-head", 12);
    // 64 bytes, one every 100 ms, would take 6.4 s. Data keeps arriving, so the request must be
    // ended by its total time of 0.5 s and not by a pause in the data.
    server.ServeSlowly("/slow", std::string(64, 'x'), 1, std::chrono::milliseconds(100));
    server.ServeDrip("/drip", "{}", std::chrono::milliseconds(200));
    server.ServeSilence("/silent");
    const std::vector<std::string> urls = {
        server.Url("/500"),      server.Url("/408"),          server.Url("/429"),
        server.Url("/cut"),      server.PeerUrl("/cut-head"), server.Url("/slow"),
        server.PeerUrl("/drip"), server.Url("/silent"),       server.MuteUrl("/mute")};
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        // The position in the vector names the folder, "0" to "8". This works because `url` is a
        // reference to the element itself; a copy would have an unrelated address.
        const fs::path folder = dataDir() / std::to_string(&url - urls.data());
        auto sdk = Client(url, 3, folder);
        sdk->Flush();
        ASSERT_TRUE(sdk->IsUploading());
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(sdk->IsUploading());
        EXPECT_EQ(sdk->PendingCount(), 3u);
        EXPECT_EQ(sdk->FailuresInARow(), 1);
        EXPECT_TRUE(sdk->RetryAt());
        // Flush skips the wait for a full batch but not the wait after a failure.
        sdk->Flush();
        EXPECT_FALSE(sdk->IsUploading()) << "no second try before the wait is over";
    }
}

TEST_F(AnalyticsClientTest, ARefusedBatchIsDroppedOnceAndTheQueueMovesOn) {
    for (const int status : {400, 404, 413}) {
        SCOPED_TRACE(status);
        EngineTesting::TestHttpServer server;
        int seen = 0;
        // The counter is raised after the comparison, so the first request gets the refusing
        // status and all later ones get 200.
        server.ServeHandler("/batch", [&seen, status](const EngineTesting::TestHttpServer::SeenRequest&) {
            return EngineTesting::TestHttpServer::Reply{seen++ == 0 ? status : 200, "{}"};
        });
        m_Logs->Clear();
        // With a batch of 30 the client holds 32 events: the first upload takes 30, which are
        // refused and dropped, and 2 stay for the second.
        auto sdk = Client(server.Url("/batch"), AnalyticsSdk::BatchSize + 2, dataDir() / std::to_string(status));
        sdk->Update(0.0);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(sdk->PendingCount(), 2u) << "the refused batch is gone";
        // A refusal is no failure in a row, so no wait begins and the Flush below can send at
        // once.
        EXPECT_EQ(sdk->FailuresInARow(), 0);
        EXPECT_EQ(m_Logs->Count(LogType::Error), 1u);
        // The text carries the batch size as a number, so a change of BatchSize has to be followed
        // here.
        EXPECT_TRUE(m_Logs->Contains(LogType::Error, "refused a batch of 30"));
        sdk->Flush();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(sdk->PendingCount(), 0u);
        const auto numbers = Numbers(server, "/batch");
        // 30 numbers from the refused request and 2 from the accepted one. None appears twice, so
        // the refused batch was not sent again.
        ASSERT_EQ(numbers.size(), AnalyticsSdk::BatchSize + 2);
        EXPECT_EQ(numbers.back(), std::to_string(AnalyticsSdk::BatchSize + 1));
        EXPECT_EQ(server.RequestCount("/batch"), 2u);
    }
}

TEST_F(AnalyticsClientTest, WaitingEventsOutliveTheClientAndGoOutOnTheNextLaunch) {
    EngineTesting::TestHttpServer server;
    server.ServeSilence("/silent");
    server.ServeStatus("/up", 200);
    const fs::path queue = dataDir() / AnalyticsSdk::QueueFileName;
    {
        // One batch in flight when the client goes, two more waiting behind it.
        auto sdk = Client(server.Url("/silent"), AnalyticsSdk::BatchSize + 2);
        // Replaces the 0.5 s set by Client. With the short limit the request could time out before
        // the client is destroyed, and nothing would be in flight at that moment.
        sdk->SetRequestTimeout(60.0);
        sdk->Update(0.0);
        ASSERT_TRUE(sdk->IsUploading());
    }
    ASSERT_TRUE(fs::is_regular_file(queue));
    EXPECT_TRUE(EngineTesting::StrayTemporaries(dataDir()).empty());
    {
        // The saved queue is read by the constructor, so the events count as pending before Init
        // or any Update.
        AnalyticsSdk next(dataDir());
        EXPECT_EQ(next.PendingCount(), AnalyticsSdk::BatchSize + 2);
        next.Init("key", "user-1");
        next.SetServerUrl(server.Url("/up"));
        // The loaded events need two requests: a full batch first, then the two that remain, which
        // Flush sends without waiting for a batch to fill.
        next.Update(0.0);
        next.Update(AnalyticsSdk::UploadPeriod);
        ASSERT_TRUE(Settle());
        next.Flush();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(next.PendingCount(), 0u);
        next.Update(AnalyticsSdk::UploadPeriod + 1);
    }
    // An exact comparison with "0" to "31" also rules out repeats, so the batch in flight at the
    // end of the first client is saved once only.
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < AnalyticsSdk::BatchSize + 2; ++i) expected.push_back(std::to_string(i));
    EXPECT_EQ(Numbers(server, "/up"), expected) << "in their order, the batch once in flight first";
    EXPECT_FALSE(fs::exists(queue)) << "nothing waits any more";

    // A saved queue past the bound keeps the newest; an unreadable one is set aside.
    {
        // The file holds MaxPendingEvents + 5 events and the number 42, which is no event. It is
        // reported apart and does not count towards the bound: if it did, six would be dropped
        // instead of five.
        nlohmann::json events = nlohmann::json::array();
        for (std::size_t i = 0; i < AnalyticsSdk::MaxPendingEvents + 5; ++i)
            events.push_back({{"event_type", "Old"}, {"event_properties", {{"n", std::to_string(i)}}}});
        events.push_back(42);
        std::ofstream(queue) << nlohmann::json{{"events", events}}.dump();
    }
    m_Logs->Clear();
    {
        AnalyticsSdk bounded(dataDir());
        EXPECT_EQ(bounded.PendingCount(), AnalyticsSdk::MaxPendingEvents);
        EXPECT_TRUE(m_Logs->Contains(LogType::Warning, "the oldest 5 were dropped"));
        EXPECT_TRUE(m_Logs->Contains(LogType::Warning, "1 saved events that are not events"));
    }
    // Three ways to be unreadable: JSON cut short, valid JSON of the wrong shape, and bytes that
    // are not text. All three must end in an empty queue and an error, not in an exception from
    // the constructor.
    for (const std::string& bad : {std::string("{\"events\": [1, 2"), std::string("[]"), std::string("\xff\xfe")}) {
        std::ofstream(queue, std::ios::trunc) << bad;
        m_Logs->Clear();
        AnalyticsSdk fresh(dataDir());
        EXPECT_EQ(fresh.PendingCount(), 0u);
        EXPECT_TRUE(m_Logs->Contains(LogType::Error, "waiting events are unreadable"));
        // The file is moved out of the way, not kept under its name, so the next launch does not
        // stumble over it again.
        EXPECT_FALSE(fs::exists(queue));
        // Removes the copy that was set aside, whose name is the queue's name followed by
        // ".corrupt", so that each round starts without leftovers.
        for (const auto& entry : fs::directory_iterator(dataDir()))
            if (entry.path().filename().string().starts_with(std::string(AnalyticsSdk::QueueFileName) + ".corrupt"))
                fs::remove(entry.path());
    }
}

TEST_F(AnalyticsClientTest, TheCallLogIsRotatedAndStaysBounded) {
    const fs::path log = dataDir() / AnalyticsSdk::LogFileName;
    fs::path backup = log;
    // += appends the suffix to the file name itself; /= would make it a file inside a folder.
    backup += AnalyticsSdk::LogBackupSuffix;
    const std::string padding(500, 'p');
    // The padding alone adds up to about three times the bound and each line is longer than its
    // padding, so the log has to be rotated more than once and an old backup replaced.
    const std::size_t lines = 3 * AnalyticsSdk::MaxLogBytes / padding.size();
    {
        AnalyticsSdk sdk(dataDir());
        for (std::size_t i = 0; i < lines; ++i) sdk.LogEvent("Event", {{"padding", padding}});
    }
    ASSERT_TRUE(fs::is_regular_file(log));
    ASSERT_TRUE(fs::is_regular_file(backup));
    EXPECT_LE(fs::file_size(log), AnalyticsSdk::MaxLogBytes);
    EXPECT_LE(fs::file_size(backup), AnalyticsSdk::MaxLogBytes);
    // A rotation should come only when the log is nearly full; one that came too early would throw
    // away history for nothing.
    EXPECT_GT(fs::file_size(backup), AnalyticsSdk::MaxLogBytes / 2);
    // Every line of both files is whole.
    for (const fs::path& file : {log, backup}) {
        std::ifstream in(file);
        // Each line is a JSON document of its own, so a line split between the two files by a
        // rotation would fail to parse.
        for (std::string line; std::getline(in, line);) ASSERT_TRUE(nlohmann::json::accept(line)) << file;
    }
    // A later launch goes on from the size the log has.
    {
        // Adds about one bound's worth of text to a log that already has content. A client that
        // counted from zero instead of from the size on disk would let the file grow past the
        // bound.
        AnalyticsSdk again(dataDir());
        for (std::size_t i = 0; i < lines / 3; ++i) again.LogEvent("Event", {{"padding", padding}});
    }
    EXPECT_LE(fs::file_size(log), AnalyticsSdk::MaxLogBytes);
}

TEST_F(AnalyticsClientTest, TextThatIsNotUtf8IsRefusedAtTheCallAndStateSavesGoOn) {
    EngineTesting::TestHttpServer server;
    server.ServeStatus("/batch", 200);
    // The byte 0xe9 at the end is a Latin-1 letter and cannot end a UTF-8 text.
    const std::string bad = "caf\xe9";
    const fs::path state = dataDir() / AnalyticsSdk::StateFileName;
    {
        AnalyticsSdk sdk(dataDir());
        sdk.Init("key");
        sdk.SetServerUrl(server.Url("/batch"));
        // One good pair, one with a bad value and one with a bad key: two errors, and the good
        // pair is kept. Each pair is judged alone.
        EXPECT_NO_THROW(sdk.SetUserProperties({{"LEVEL", "1"}, {"NAME", bad}, {bad, "x"}}));
        EXPECT_EQ(m_Logs->Count(LogType::Error), 2u);
        EXPECT_NO_THROW(sdk.SetOnceUserProperty("FIRST", bad));
        EXPECT_NO_THROW(sdk.AddUserProperty(bad, 1.0));
        EXPECT_NO_THROW(sdk.AppendUserProperty("LIST", {{"a", bad}}));
        EXPECT_NO_THROW(sdk.LogEvent("Race", {{"car", bad}, {"lap", "2"}}));
        EXPECT_NO_THROW(sdk.LogEvent(bad));
        // The two errors from before and one for each of the five calls since. The Race event
        // counts once for its car property and is still queued, while the event whose name is bad
        // is refused whole.
        EXPECT_EQ(m_Logs->Count(LogType::Error), 7u);
        EXPECT_FALSE(sdk.UserProperties().contains("NAME"));
        EXPECT_FALSE(sdk.UserProperties().contains("FIRST"));
        sdk.Update(0.0);
        ASSERT_TRUE(fs::is_regular_file(state));
        // A bad text kept in memory would break every later save, because nlohmann::json throws
        // when it writes out a string that is not UTF-8. A second change that reaches the file
        // shows that nothing of the kind was kept.
        sdk.SetUserProperties({{"LEVEL", "2"}});
        sdk.Update(1.0);
        std::ifstream in(state);
        EXPECT_EQ(nlohmann::json::parse(in)["userProperties"]["LEVEL"], "2") << "later saves go on";
        sdk.Flush();
        ASSERT_TRUE(Settle());
        const auto body = nlohmann::json::parse(server.Requests().back().body);
        // Stays false when no Race event was sent at all. The comparison takes the whole object,
        // so a "car" left in any form fails it as well.
        bool lapSent = false;
        for (const auto& event : body["events"])
            if (event["event_type"] == "Race") lapSent = event["event_properties"] == nlohmann::json{{"lap", "2"}};
        EXPECT_TRUE(lapSent) << "the event goes without the refused property";
    }
    // Checked after the block, so that a save made while the client is being destroyed is covered
    // too.
    EXPECT_FALSE(m_Logs->Contains(LogType::Error, "Cannot save"));

    // What counts as UTF-8: shortest forms of characters only.
    AnalyticsSdk sdk(dataDir() / "table");
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"caf\xc3\xa9", true},
        {"\xf0\x9f\x8f\x81 flag", true},
        {"\xef\xbf\xbf", true},
        {"\xc0\xaf", false},
        {"\xe0\x80\xaf", false},
        {"\xed\xa0\x80", false},
        {"\xf4\x90\x80\x80", false},
        {"\xe2\x82", false},
        {"\x80", false},
        {"ok\xff", false},
    };
    for (const auto& c : cases) {
        // The position gives each case a key of its own, "K0" to "K9", so a value accepted earlier
        // cannot answer for a later case. It relies on `c` being a reference into the array.
        const std::string key = "K" + std::to_string(&c - cases);
        m_Logs->Clear();
        sdk.SetOnceUserProperty(key, c.text);
        EXPECT_EQ(m_Logs->Count(LogType::Error), c.accepted ? 0u : 1u) << key;
        EXPECT_EQ(sdk.UserProperties().contains(key), c.accepted) << key;
    }
}

// Each launch pushes the same user properties again: the state file holding
// them is left as it stands (not replaced, not flushed), and written again as
// soon as a property changes.
TEST_F(AnalyticsClientTest, TheStateFileIsWrittenOnlyWhenThePropertiesChange) {
    const fs::path state = dataDir() / AnalyticsSdk::StateFileName;
    // The inode tells whether the file was replaced: a save that puts a new file in its place
    // changes the number, even if the content is the same. 0 stands for a file that is not there,
    // which the assertion below rules out.
    const auto inode = [&state] {
        struct stat status {};
        return ::stat(state.c_str(), &status) == 0 ? status.st_ino : ino_t{0};
    };
    {
        AnalyticsSdk first(dataDir());
        first.Init("key");
        first.SetUserProperties({{"LEVEL", "1"}, {"CAR", "red"}});
        first.Update(0.0);
    }
    // Taken after the first client is gone, so whatever it wrote at its end is included.
    const ino_t written = inode();
    ASSERT_NE(written, ino_t{0});
    AnalyticsSdk sdk(dataDir());
    sdk.Init("key");
    // The same values as the first client set. The new client has to compare them with what it
    // loaded from the file, since it has written nothing itself.
    sdk.SetUserProperties({{"LEVEL", "1"}, {"CAR", "red"}});
    sdk.Update(0.0);
    EXPECT_EQ(inode(), written) << "the same properties leave the file alone";
    sdk.SetUserProperties({{"LEVEL", "2"}});
    sdk.Update(1.0);
    EXPECT_NE(inode(), written);
    std::ifstream in(state);
    EXPECT_EQ(nlohmann::json::parse(in)["userProperties"]["LEVEL"], "2");
    sdk.SetUserProperties({{"LEVEL", "2"}});
    // Read before the Update that could save. LEVEL was set to the value it already had, so being
    // set again is not enough to cause a write.
    const ino_t changed = inode();
    sdk.Update(2.0);
    EXPECT_EQ(inode(), changed);
    EXPECT_FALSE(m_Logs->Contains(LogType::Error, "Cannot save"));
}

TEST_F(AnalyticsClientTest, StaleTemporariesOfTheClientsFilesAreSweptAtTheStart) {
    // The names carry the id of a process that has ended, which marks these temporaries as
    // abandoned: no writer can still finish them.
    const fs::path stateStale =
        EngineTesting::TemporaryNameFor(dataDir() / AnalyticsSdk::StateFileName, EngineTesting::kEndedProcessId);
    const fs::path queueStale =
        EngineTesting::TemporaryNameFor(dataDir() / AnalyticsSdk::QueueFileName, EngineTesting::kEndedProcessId);
    // Same folder, same naming and same ended process, but made for a file that is not the
    // client's. The sweep must go by the client's own file names and leave it.
    const fs::path foreign =
        EngineTesting::TemporaryNameFor(dataDir() / "SomeoneElse.json", EngineTesting::kEndedProcessId);
    for (const fs::path& file : {stateStale, queueStale, foreign}) std::ofstream(file) << "partial";
    // Building the client is enough for the sweep; neither Init nor Update is called.
    AnalyticsSdk sdk(dataDir());
    EXPECT_FALSE(fs::exists(stateStale));
    EXPECT_FALSE(fs::exists(queueStale));
    EXPECT_TRUE(fs::exists(foreign));
}

}  // namespace

// The product-analytics back end over the analytics client: the start on the
// first enabled configuration, the project key of internal devices, the
// whitelist and blacklist, the enabled flag of later updates, the install
// date and session count over two runs, the tracking options and server URL
// of the documents; and the client itself against a real HTTP server: the
// posted batches, a failing server losing nothing, the call log that never
// holds the key, a log path that is not a regular file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/analytics/AnalyticsSdk.h"
#include "engine/net/InternetReachability.h"
#include "engine/net/WebRequest.h"
#include "framework/content/ContentTypes.h"
#include "framework/content/configurations/DynamicConfiguration.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/platforms/DesktopPlatformService.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "framework/telemetry/core/TelemetryServiceManager.h"
#include "framework/telemetry/devices/IAuthenticationService.h"
#include "framework/telemetry/sdk/SearchAdAttributionDetailsListener.h"
#include "framework/telemetry/sdk/TellwaveConfiguration.h"
#include "framework/telemetry/sdk/TellwaveInitializer.h"
#include "framework/telemetry/sdk/TellwaveTelemetryService.h"
#include "framework/telemetry/sdk/TellwaveTypes.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestHttpServer.h"

namespace {

using namespace Tamsel::Analytics;
using Engine::Analytics::AnalyticsSdk;
using Tellwave::TellwaveConfiguration;
using Tellwave::TellwaveTelemetryService;

// Answers IsAuthenticated with the value given at construction. Refresh does nothing, so the
// answer can't change while a test runs.
class InternalDevice : public Tamsel::Authentication::Services::IAuthenticationService {
public:
    explicit InternalDevice(bool internal) : m_Internal(internal) {}
    bool IsAuthenticated() const override { return m_Internal; }
    void Refresh() override {}

private:
    bool m_Internal;
};

// Fixed family and type, so a test can compare the device properties with literals instead of
// whatever the machine running it reports.
class Desk : public Tamsel::Platform::DesktopPlatformService {
public:
    std::string GetDeviceFamily() const override { return "Desk"; }
    std::string GetDeviceType() const override { return "Bench"; }
};

/// A configuration without a built-in document: each test gives its own.
class TestConfiguration : public TellwaveConfiguration {
public:
    std::string_view Key() const override { return "TellwaveUnderTest"; }
};

class TellwaveTest : public EngineTesting::EngineTest {
protected:
    // The base fixture is set up first, then the types are registered, before a test creates a
    // configuration. Reachability is overridden so that uploads don't depend on the machine's own
    // network state, and the capture handler replaces the log output so that tests can search it
    // for expected errors.
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::RegisterContentTypes();
        Tellwave::RegisterTellwaveTypes();
        Engine::InternetReachability::SetOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        m_Logs = std::make_shared<Engine::CaptureLogHandler>();
        Engine::Debug::logger().setLogHandler(m_Logs);
    }

    static std::shared_ptr<TellwaveConfiguration> Configuration() {
        return Tamsel::Configurations::DynamicConfiguration::Create<TestConfiguration>();
    }

    /// A back end over a client writing in the test's folder, loaded with `json`.
    std::shared_ptr<TellwaveTelemetryService> Start(const std::string& json, const std::string& date = "2026-01-02") {
        auto configuration = Configuration();
        auto sdk = std::make_shared<AnalyticsSdk>(dataDir());
        // The service gets a fixed clock in place of the real one: noon UTC on the given day. The
        // string is cut by position, so it must be zero-padded: "2026-01-02" gives 2026 from
        // offset 0, 1 from offset 5 and 2 from offset 8. The date is captured by value because the
        // service may call the function after Start has returned.
        auto service = std::make_shared<TellwaveTelemetryService>(configuration, sdk, [date] {
            return Tamsel::Platform::DateTime(std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)),
                                              std::stoi(date.substr(8, 2)), 12, 0, 0, 0,
                                              Tamsel::Platform::eDateTimeKind::Utc);
        });
        // Loading comes after the service was built on this configuration, so the document reaches
        // it as an update. That update is what starts the client; loading first would test a
        // different path.
        configuration->LoadFromJsonString(json);
        // Registration makes the TamselTelemetry calls in the tests reach this back end. It also
        // means the manager holds a reference of its own, so the service lives on when a test
        // discards the returned pointer.
        TelemetryServiceManager::Add<TellwaveTelemetryService>(service);
        return service;
    }

    /// The call log's lines, each parsed.
    std::vector<nlohmann::json> Calls() const {
        std::vector<nlohmann::json> calls;
        // If no log has been written, the stream fails to open, the loop body never runs and the
        // result is empty.
        std::ifstream in(dataDir() / AnalyticsSdk::LogFileName);
        // The log holds one JSON document per line. A malformed line makes parse throw, which
        // fails the test that asked.
        for (std::string line; std::getline(in, line);) calls.push_back(nlohmann::json::parse(line));
        return calls;
    }
    std::vector<std::string> CallNames() const {
        std::vector<std::string> names;
        for (const auto& call : Calls()) names.push_back(call["call"]);
        return names;
    }
    // Names of the events the client was really asked to log. An event the lists held back, or one
    // still queued in the service, leaves no "logEvent" line and so is missing here.
    std::vector<std::string> LoggedEvents() const {
        std::vector<std::string> names;
        for (const auto& call : Calls())
            if (call["call"] == "logEvent") names.push_back(call["event"]);
        return names;
    }

    // Runs frames until no web request is active. It returns false after ten seconds, so callers
    // wrap it in ASSERT_TRUE and stop instead of checking a half-finished upload.
    static bool Settle() {
        const auto start = std::chrono::steady_clock::now();
        while (Engine::WebRequest::ActiveCount() != 0) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return false;
            Frame();
            // Waits up to 5 ms for network activity between frames, so that the loop doesn't spin
            // at full speed.
            Engine::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
        }
        // One more frame after the count has reached zero, so that work still due in a frame is
        // done before the caller looks at the results.
        Frame();
        return true;
    }

    /// Every event posted to the server, in order, over all batches.
    static std::vector<nlohmann::ordered_json> Posted(const EngineTesting::TestHttpServer& server) {
        // An ordered_json keeps the keys as they stood in the request body, whereas the plain json
        // type would sort them and hide a wrong parameter order. An event posted in two batches
        // appears twice in the result.
        std::vector<nlohmann::ordered_json> events;
        for (const auto& request : server.Requests()) {
            const auto body = nlohmann::ordered_json::parse(request.body);
            for (const auto& event : body["events"]) events.push_back(event);
        }
        return events;
    }

    std::shared_ptr<Engine::CaptureLogHandler> m_Logs;
};

TEST_F(TellwaveTest, TheDefaultDocumentStartsTheClientSendsThePropertiesAndNoEvent) {
    auto service = Start(R"({"Enabled": true})");
    ASSERT_TRUE(service->IsSdkInitialized());
    EXPECT_FALSE(service->CanQueueEvents());
    // The document has no whitelist, so this event must be held back although the client is
    // running. The empty LoggedEvents at the end checks that.
    TamselTelemetry::LogEvent("StartRace", EventParameters{{"race_number", "1"}});

    // The whole sequence is compared, so an added, dropped or moved call fails. Tracking options,
    // COPPA control and session tracking have to be set before "init"; the server URL, debug
    // logging and user properties follow it.
    EXPECT_EQ(CallNames(),
              (std::vector<std::string>{"setTrackingOptions", "enableCoppaControl", "trackSessionEvents", "init",
                                        "setServerUrl", "setDebugLogging", "setOnceUserProperty", "addUserProperty"}));
    const auto calls = Calls();
    EXPECT_EQ(calls[0]["options"].size(), 7u);
    EXPECT_EQ(calls[0]["options"]["disableIPAddress"], true);
    // Checks just that the init call records a userId field, not what it holds.
    EXPECT_TRUE(calls[3].contains("userId"));
    EXPECT_EQ(service->Sdk().UserProperties()["INSTALL_DATE"], "2026-01-02");
    // The counter is added to rather than set: a fresh data folder has no earlier value, so the
    // first start gives 1.
    EXPECT_EQ(service->Sdk().UserProperties()["TOTAL_NB_SESSIONS"], 1.0);
    EXPECT_TRUE(LoggedEvents().empty());
}

TEST_F(TellwaveTest, TheListsDecideWhichEventsPass) {
    // Row by row: a listed name passes; a name on both lists is refused, so the blacklist wins; a
    // name absent from the whitelist is refused; a whitelist given as a plain string instead of an
    // array lets nothing through, even when the text equals the event name.
    struct Case {
        const char* json;
        bool passes;
    } cases[] = {
        {R"({"TelemetryWhitelist": ["StartRace"]})", true},
        {R"({"TelemetryWhitelist": ["StartRace"], "TelemetryBlacklist": ["StartRace"]})", false},
        {R"({"TelemetryWhitelist": ["CompleteRace"]})", false},
        {R"({"TelemetryWhitelist": "StartRace"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto configuration = Configuration();
        // Built directly and not added to the manager, because CanLogEvent is asked on the object
        // itself. As in Start, the service exists before the document is loaded.
        TellwaveTelemetryService service(configuration, std::make_shared<AnalyticsSdk>(dataDir()));
        configuration->LoadFromJsonString(c.json);
        EXPECT_EQ(service.CanLogEvent("StartRace"), c.passes);
    }
}

TEST_F(TellwaveTest, AnInternalDeviceStartsWithTheInternalKey) {
    EngineTesting::TestHttpServer server;
    server.ServeStatus("/batch", 200);
    for (const bool internal : {false, true}) {
        SCOPED_TRACE(internal);
        // Clears what the previous round left behind. The authentication service must be in place
        // before Start, since the key is chosen when the client starts.
        Engine::Application::Reset();
        Tamsel::Core::CoreServices::Set<Tamsel::Authentication::Services::IAuthenticationService>(
            std::make_shared<InternalDevice>(internal));
        auto service = Start(R"({"ApiKey": "store-key", "InternalDevApiKey": "office-key", "TrackSession": true,
                                 "ServerUrlOverride": ")" +
                             server.Url("/batch") + "\"}");
        // No event is logged in this test. What gets posted comes from the start itself, which is
        // enough to carry an api_key.
        service->Sdk().Flush();
        ASSERT_TRUE(Settle());
        // The server outlives both rounds and keeps their requests, so the latest one is read, not
        // the first.
        const auto body = nlohmann::json::parse(server.Requests().back().body);
        EXPECT_EQ(body["api_key"], internal ? "office-key" : "store-key");
        // The local reference is dropped before the manager destroys the service, so that this
        // test doesn't keep the old back end and its client alive into the next round.
        service.reset();
        TelemetryServiceManager::DestroyService<TellwaveTelemetryService>();
    }
    // Neither key is ever written to the call log.
    std::ifstream in(dataDir() / AnalyticsSdk::LogFileName);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(log.find("store-key"), std::string::npos);
    EXPECT_EQ(log.find("office-key"), std::string::npos);
}

TEST_F(TellwaveTest, ALaterUpdateOnlyChangesTheEnabledFlag) {
    auto service = Start(R"({"TelemetryWhitelist": ["StartRace"]})");
    // The second document reaches a service that is already running. It repeats the whitelist, so
    // the missing event below is due to the flag and not to the lists.
    service->Configuration()->LoadFromJsonString(R"({"TelemetryWhitelist": ["StartRace"], "TelemetryEnabled": false})");
    EXPECT_FALSE(service->IsEnabled());
    TamselTelemetry::LogEvent("StartRace", std::nullopt);
    const auto names = CallNames();
    // Still a single "init" after two loads: an update doesn't start the client again.
    EXPECT_EQ(std::count(names.begin(), names.end(), "init"), 1);
    EXPECT_TRUE(LoggedEvents().empty());

    // A disabled document never starts the client; its events stay queued.
    Engine::Application::Reset();
    // "Enabled" here is a different key from the "TelemetryEnabled" used above. With "Enabled"
    // false in the first document the client isn't started at all, while "TelemetryEnabled"
    // switched off a back end that had already started.
    auto off = Start(R"({"Enabled": false, "TelemetryWhitelist": ["StartRace"]})");
    EXPECT_FALSE(off->IsSdkInitialized());
    TamselTelemetry::LogEvent("StartRace", std::nullopt);
    // The queue is an optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(off->QueuedEvents().has_value());
    EXPECT_EQ(off->QueuedEvents()->size(), 1u);
}

TEST_F(TellwaveTest, TheSessionCountGrowsAndTheInstallDateStaysOverRuns) {
    Tamsel::Core::CoreServices::Set<Tamsel::Platform::IPlatformService>(std::make_shared<Desk>());
    const std::string document = R"({"TelemetryWhitelist": ["StartRace"]})";
    Start(document, "2026-01-02");
    // Ends the first run. What the second run knows about the first can then come only from the
    // files in the shared data folder. The platform service is set again before the second Start.
    Engine::Application::Reset();
    Tamsel::Core::CoreServices::Set<Tamsel::Platform::IPlatformService>(std::make_shared<Desk>());
    // A later date on purpose: if the install date were overwritten at each start, the check below
    // would see 2026-03-04.
    auto second = Start(document, "2026-03-04");
    // A reference to the client's own properties, not a copy, so the checks after LogEvent see the
    // values which that call added.
    const auto& properties = second->Sdk().UserProperties();
    EXPECT_EQ(properties["INSTALL_DATE"], "2026-01-02");
    // The stored 1 from the first run plus 1 for this one.
    EXPECT_EQ(properties["TOTAL_NB_SESSIONS"], 2.0);
    // The device's family and type reach the client with the next event.
    TamselTelemetry::LogEvent("StartRace", std::nullopt);
    // Reads with value() and a fallback because indexing a const json object with a missing key is
    // undefined. A missing property then gives an empty string and an ordinary test failure.
    EXPECT_EQ(properties.value("DEVICE_FAMILY", ""), "Desk");
    EXPECT_EQ(properties.value("DEVICE_TYPE", ""), "Bench");
}

TEST_F(TellwaveTest, TheDocumentsUpdateTheTrackingOptionsAndGuardTheServerUrl) {
    auto configuration = Configuration();
    // Three cases in one document: "disablecity" must find the existing "disableCity" despite its
    // case, the empty name must be ignored, and "extra" is unknown and must be added.
    configuration->LoadFromJsonString(R"({"TrackingOptions": {"disablecity": false, "": false, "extra": true}})");
    // Names just one option. The others must keep their values, so documents are merged into the
    // options and don't replace them.
    configuration->LoadFromJsonString(R"({"TrackingOptions": {"disableDMA": false}})");
    // Looks the option up by its exact spelling. A missing name is recorded as a failure and the
    // lambda still returns, so the remaining checks run.
    const auto option = [&](std::string_view name) {
        for (const auto& [key, value] : configuration->TrackingOptions)
            if (key == name) return value;
        ADD_FAILURE() << name;
        return true;
    };
    EXPECT_FALSE(option("disableCity"));  // kept from the first document
    EXPECT_FALSE(option("disableDMA"));
    EXPECT_TRUE(option("disableIDFA"));
    EXPECT_TRUE(option("extra"));
    // Seven built-in options plus "extra". A ninth entry would mean that the empty name was stored
    // or that "disablecity" was added beside "disableCity".
    EXPECT_EQ(configuration->TrackingOptions.size(), 8u);

    const std::pair<const char*, bool> urls[] = {
        {"https://events.example.org/batch", true},
        {"http://127.0.0.1:8080/b", true},
        {"http://localhost/b", true},
        {"http://events.example.org/batch", false},
        {"http://127.0.0.1.evil.org/", false},
        {"ftp://127.0.0.1/", false},
        {"https://", false},
    };
    for (const auto& [url, acceptable] : urls) {
        SCOPED_TRACE(url);
        EXPECT_EQ(TellwaveConfiguration::IsAcceptableServerUrl(url), acceptable);
    }
    configuration->SetDefaultServerUrl("https://standard.example.org/");
    // The refused URL must not be stored: the default set just before stays in force and an error
    // is logged.
    configuration->LoadFromJsonString(R"({"ServerUrlOverride": "http://events.example.org/batch"})");
    EXPECT_EQ(configuration->ServerUrlOverride, "https://standard.example.org/");
    EXPECT_TRUE(m_Logs->Contains(Engine::LogType::Error, "not https"));
}

TEST_F(TellwaveTest, EventsAndPropertyChangesArriveAtTheServerInTheFacadesOrder) {
    EngineTesting::TestHttpServer server;
    server.ServeStatus("/batch", 200);
    // StartRace is on the whitelist alone, CompleteRace is on both lists and GetReward is on
    // neither, so just the first may arrive.
    auto service =
        Start(R"({"TelemetryWhitelist": ["StartRace", "CompleteRace"], "TelemetryBlacklist": ["CompleteRace"],
                             "ServerUrlOverride": ")" +
              server.Url("/batch") + "\"}");
    TamselTelemetry::SetUserProperty("PLAYER_RANK", "3");
    TamselTelemetry::LogEvent("StartRace", EventParameters{{"zeta", "1"}, {"alpha", "2"}, {"mid", "3"}});
    TamselTelemetry::LogEvent("CompleteRace", std::nullopt);
    TamselTelemetry::LogEvent("GetReward", std::nullopt);
    service->Sdk().Flush();
    ASSERT_TRUE(Settle());

    std::vector<std::string> types;
    nlohmann::ordered_json startRace;
    bool rankSent = false;
    for (const auto& event : Posted(server)) {
        types.push_back(event["event_type"]);
        if (event["event_type"] == "StartRace") startRace = event;
        // Property changes travel in the same batches as events, under "$set" in
        // "user_properties". Both contains() checks come before the lookups because indexing a
        // missing key on a const object is undefined.
        if (event.contains("user_properties") && event["user_properties"].contains("$set") &&
            event["user_properties"]["$set"].contains("PLAYER_RANK"))
            rankSent = true;
    }
    EXPECT_TRUE(rankSent);
    EXPECT_EQ(std::count(types.begin(), types.end(), "StartRace"), 1);
    EXPECT_EQ(std::count(types.begin(), types.end(), "CompleteRace"), 0);
    EXPECT_EQ(std::count(types.begin(), types.end(), "GetReward"), 0);
    std::vector<std::string> keys;
    for (const auto& item : startRace["event_properties"].items()) keys.push_back(item.key());
    // The names are deliberately not in alphabetical order, so a sorted container anywhere between
    // the facade and the request body would show up here.
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));

    // Switched off by a later document: nothing more arrives.
    const auto before = server.Requests().size();
    // The document repeats the server URL, so a batch sent in spite of the flag would still reach
    // this server and raise the count.
    service->Configuration()->LoadFromJsonString(R"({"TelemetryWhitelist": ["StartRace"], "TelemetryEnabled": false,
                                                     "ServerUrlOverride": ")" +
                                                 server.Url("/batch") + "\"}");
    TamselTelemetry::LogEvent("StartRace", std::nullopt);
    service->Sdk().Flush();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Requests().size(), before);
}

TEST_F(TellwaveTest, AFailingServerLosesNothing) {
    EngineTesting::TestHttpServer server;
    server.ServeStatus("/down", 500);
    // The answer breaks off at 10 of its 64 characters, so the upload fails in transfer and not
    // through its status code.
    server.ServeCutOff("/cut", std::string(64, 'x'), 10);
    server.ServeStatus("/up", 200);
    AnalyticsSdk sdk(dataDir());
    sdk.Init("key", "user-1");
    for (const char* path : {"/down", "/cut"}) {
        SCOPED_TRACE(path);
        sdk.SetServerUrl(server.Url(path));
        sdk.LogEvent("StartRace", {{"n", path}});
        // Taken after logging and before the upload: 1 in the first round and 2 in the second,
        // because the event that failed on "/down" is still waiting. The same number after the
        // failed upload shows that nothing was dropped.
        const auto waiting = sdk.PendingCount();
        sdk.Flush();
        // Flush only begins the upload. The client counts as uploading until the frames run by
        // Settle have completed the request.
        EXPECT_TRUE(sdk.IsUploading());
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(sdk.IsUploading());
        EXPECT_EQ(sdk.PendingCount(), waiting);
    }
    sdk.SetServerUrl(server.Url("/up"));
    sdk.Flush();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(sdk.PendingCount(), 0u);
    const auto body = nlohmann::json::parse(server.Requests().back().body);
    // Both failed events go out together in one batch, in the order they were logged, the older
    // one first.
    ASSERT_EQ(body["events"].size(), 2u);
    EXPECT_EQ(body["events"][0]["event_properties"]["n"], "/down");
    EXPECT_EQ(body["events"][1]["event_properties"]["n"], "/cut");
    EXPECT_EQ(body["events"][0]["user_id"], "user-1");
    // Two logged events although there were three uploads: sending again adds no "logEvent" lines.
    EXPECT_EQ(LoggedEvents().size(), 2u);
}

TEST_F(TellwaveTest, TheClientBatchesOnUpdateByCountAndByTime) {
    EngineTesting::TestHttpServer server;
    server.ServeStatus("/batch", 200);
    AnalyticsSdk sdk(dataDir());
    sdk.Init("key");
    sdk.SetServerUrl(server.Url("/batch"));
    sdk.Update(0.0);
    sdk.LogEvent("One");
    // One waiting event and a period not yet over: neither trigger applies, so nothing may be
    // sent.
    sdk.Update(AnalyticsSdk::UploadPeriod - 1.0);
    EXPECT_FALSE(sdk.IsUploading());
    // Now the period has passed since the first Update, and a single event is enough to send a
    // batch.
    sdk.Update(AnalyticsSdk::UploadPeriod + 0.5);
    EXPECT_TRUE(sdk.IsUploading());
    ASSERT_TRUE(Settle());
    for (std::size_t i = 0; i < AnalyticsSdk::BatchSize; ++i) sdk.LogEvent("Many");
    // Just half a second after the previous Update, so time can't be the trigger. The upload
    // starts because BatchSize events are waiting.
    sdk.Update(AnalyticsSdk::UploadPeriod + 1.0);
    EXPECT_TRUE(sdk.IsUploading());
    ASSERT_TRUE(Settle());
    // One request for the time trigger and one for the count trigger, with no Flush call in this
    // test.
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(TellwaveTest, ALogPathThatIsNotARegularFileIsNeverWritten) {
    // A directory takes the log's name, so the client finds something there that it must neither
    // write to nor replace.
    std::filesystem::create_directories(dataDir() / AnalyticsSdk::LogFileName);
    AnalyticsSdk sdk(dataDir());
    sdk.LogEvent("StartRace");
    EXPECT_TRUE(std::filesystem::is_directory(dataDir() / AnalyticsSdk::LogFileName));
    EXPECT_TRUE(m_Logs->Contains(Engine::LogType::Error, "not a regular file"));

    // An unreadable state file is moved aside and the client starts empty.
    const auto other = dataDir() / "other";
    std::filesystem::create_directories(other);
    // The temporary stream is closed at the end of this statement, so the broken text is in the
    // file before the client below reads it.
    std::ofstream(other / AnalyticsSdk::StateFileName) << "{not json";
    AnalyticsSdk fresh(other);
    EXPECT_TRUE(fresh.UserProperties().empty());
    EXPECT_TRUE(m_Logs->Contains(Engine::LogType::Error, "unreadable"));
}

TEST_F(TellwaveTest, TheInitializerStartsFromTheBuiltInDocumentAndTheListenerForwardsTokens) {
    auto initializer = Engine::DataAsset::CreateInstance<Tellwave::Initialization::TellwaveInitializer>();
    initializer->Initialize();
    EXPECT_TRUE(initializer->IsInitialized());
    // The service is fetched from the manager, which shows that Initialize registered it. No
    // document is loaded here, so the event that passes below does so by the built-in whitelist.
    const auto service = TelemetryServiceManager::GetService<TellwaveTelemetryService>();
    ASSERT_TRUE(service);
    EXPECT_TRUE(service->CanLogEvent("StartRace"));
    EXPECT_FALSE(Tellwave::iOS::SearchAdAttributionDetailsListener::IsInstanceNull());

    std::string token;
    TamselTelemetry::OnAttributionTokenReceived().Add(
        Tamsel::Delegate<void(const std::string&)>(this, [&token](const std::string& value) { token = value; }));
    Tellwave::iOS::SearchAdAttributionDetailsListener::Instance()->AttributionTokenReceived("token-1");
    // Compared straight after the call with no frame in between, so the token has to be forwarded
    // synchronously.
    EXPECT_EQ(token, "token-1");
}

}  // namespace

TEST_F(TellwaveTest, TheClientWritesItsStateOnceAFrameAndAsItGoes) {
    const auto statePath = dataDir() / AnalyticsSdk::StateFileName;
    auto saved = [&] {
        std::ifstream in(statePath);
        // Parses without exceptions: a missing or half-written file gives a discarded value, which
        // is_object() reports as false, so the test fails at its assertion and doesn't throw.
        return nlohmann::json::parse(in, nullptr, false);
    };
    {
        AnalyticsSdk sdk(dataDir());
        sdk.SetUserProperties({{"LEVEL", "1"}});
        sdk.SetOnceUserProperty("FIRST_CAR", "Vroom");
        sdk.AddUserProperty("RACES", 2.0);
        EXPECT_FALSE(std::filesystem::exists(statePath)) << "the frame's changes wait for its update";
        // The three changes above are written together by this one call.
        sdk.Update(0.0);
        const auto written = saved();
        ASSERT_TRUE(written.is_object());
        EXPECT_EQ(written["userProperties"]["LEVEL"], "1");
        EXPECT_EQ(written["userProperties"]["FIRST_CAR"], "Vroom");
        EXPECT_EQ(written["userProperties"]["RACES"], 2.0);
        // No Update follows, so this value reaches the file only when the client is destroyed at
        // the end of the block.
        sdk.SetUserProperties({{"LEVEL", "2"}});
    }
    // What changed after the last update is written as the client goes: a
    // later client knows it, keeps the first value set once, and adds on.
    AnalyticsSdk later(dataDir());
    EXPECT_EQ(later.UserProperties()["LEVEL"], "2");
    // The property was already set once by the earlier client, so "Zoom" must be ignored. The
    // set-once rule holds across clients that share a folder.
    later.SetOnceUserProperty("FIRST_CAR", "Zoom");
    later.AddUserProperty("RACES", 1.0);
    EXPECT_EQ(later.UserProperties()["FIRST_CAR"], "Vroom");
    // 2 read back from the state file plus 1 added here.
    EXPECT_EQ(later.UserProperties()["RACES"], 3.0);
}

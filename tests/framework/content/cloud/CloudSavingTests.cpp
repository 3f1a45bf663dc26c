// The cloud saving service from launch to upload, against a real HTTPS
// account server on loopback.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/net/InternetReachability.h"
#include "framework/content/cloud/CloudConfiguration.h"
#include "framework/content/cloud/CloudInitializer.h"
#include "framework/content/cloud/CloudSaving.h"
#include "framework/content/cloud/CloudUserData.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/userdata/TamselUserData.h"
#include "framework/core/userdata/UserDataManager.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "tests/framework/content/cloud/CloudTestSupport.h"

namespace {

using Tamsel::Saving::SaveManager;
using Tamsel::Saving::Cloud::CloudConfiguration;
using Tamsel::Saving::Cloud::CloudSaving;
using Tamsel::Saving::Cloud::CloudUserData;
using Tamsel::Saving::Cloud::ICloudSaving;
using Tamsel::Saving::Cloud::TableKey;

// Two tables: plain, encrypted and wildcard keys; the pattern "Track_*"
// only in the second.
constexpr const char* kCloudTestKeys = R"({
  "type": "Tamsel.Saving.Cloud.CloudKeys",
  "fields": {"_tableKeys": [
    {"TableName": "Profile", "SaveKeys": [
      {"KeyName": "Name", "Type": "STRING", "CancelRead": true},
      {"KeyName": "Coins", "Type": "INT", "IsEncrypted": true, "CancelRead": false},
      {"KeyName": "Volume", "Type": "FLOAT", "CancelRead": false},
      {"KeyName": "Level_*", "Type": "INT", "IsWildcard": true, "CancelRead": false}]},
    {"TableName": "Tracks", "SaveKeys": [
      {"KeyName": "Stars", "Type": "INT", "CancelRead": false},
      {"KeyName": "Track_*", "Type": "STRING", "IsWildcard": true, "CancelRead": false}]}]}
})";

// Switches the service on and lets it ask for new ids; the other settings keep their defaults,
// such as a batch time of 30.
constexpr const char* kCloudEnabled = R"({"Enabled": true, "DistributeNewIDs": true})";

// Plays whole launches of the service. Launch creates and registers it, Arrive delivers the
// configuration that lets it contact the server, and saves made through the save manager then feed
// its queue.
class CloudSavingTest : public CloudTesting::CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        m_Telemetry = Tamsel::Analytics::RecordingEventHandler::Install();
        std::filesystem::create_directories(m_Resources.path() / "CloudSaving");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a launch can load it.
        std::ofstream(m_Resources.path() / "CloudSaving" / "CloudSaveKeys.json") << kCloudTestKeys;
        Engine::Resources::SetRoot(m_Resources.path().string());
    }
    void TearDown() override {
        // The override is global and would otherwise reach the next test.
        Engine::InternetReachability::SetOverride(std::nullopt);
        // The registry gives up its reference before the fixture does, and both are gone before
        // the base class tears down its part.
        Tamsel::Core::CoreServices::Clear();
        m_Cloud.reset();
        CloudTest::TearDown();
    }

    static SaveManager& Saves() { return *SaveManager::Instance(); }
    static std::string PrivateId() { return Tamsel::UserData::TamselUserData::Instance().PrivateId(); }

    /// A launch: a new service, registered as the save manager's cloud.
    CloudSaving& Launch(const std::string& host = {}) {
        // The old service is unregistered and released before the new one exists, so saves cannot
        // reach it. References returned by an earlier Launch must not be used after this.
        Tamsel::Core::CoreServices::Set<ICloudSaving>(nullptr);
        m_Cloud.reset();
        // The user data is a singleton that outlives the service. Without clearing it the account
        // id of the previous launch would still be in memory.
        if (!CloudUserData::IsInstanceNull()) CloudUserData::Instance().Clear();
        m_Cloud = std::make_shared<CloudSaving>();
        bool started = false;
        // The start callback has to run inside Initialize, as the flag is checked without ticking
        // a frame.
        m_Cloud->Initialize([&] { started = true; }, {}, host.empty() ? m_Server.Host() : host);
        EXPECT_TRUE(started);
        Tamsel::Core::CoreServices::Set<ICloudSaving>(m_Cloud);
        return *m_Cloud;
    }
    /// The configuration server's answer for "CloudSaving".
    void Arrive(const char* json = kCloudEnabled) {
        const auto& configuration = m_Cloud->Configuration();
        // The values are loaded before the event is raised, because listeners act on the
        // configuration they are handed.
        configuration->LoadFromJsonString(json);
        configuration->ServerResponseReceived.Invoke(configuration.get());
    }
    /// Ticks frames of `seconds` until `done` and no request is in flight.
    bool Until(const std::function<bool()>& done, float seconds = 1.0f / 60.0f) {
        // A predicate that just returns true waits only for the running requests to end. With
        // frames of one second the batch time of 30 passes in about 30 ticks.
        return FramesUntil([&] { return done() && Engine::WebRequest::ActiveCount() == 0; }, seconds);
    }
    std::string Stored(const std::string& table, const std::string& name) const {
        const auto key = m_Server.Key(CloudUserData::Instance().PublicId(), table, name);
        return key.is_null() || key["Value"].is_null() ? "<none>" : key["Value"].get<std::string>();
    }
    int Count(const std::string& event) const {
        int count = 0;
        for (const auto& record : m_Telemetry->Events())
            if (record.Name == event) ++count;
        return count;
    }
    static const Tamsel::Saving::Cloud::KeyValue* Queued(const CloudSaving& cloud, const std::string& table,
                                                         const std::string& name) {
        // Gives nullptr both when the table is not queued and when it is queued without this key.
        for (const TableKey& entry : cloud.QueuedTables())
            if (entry.TableName == table)
                if (const auto* key = entry.GetKeyValue(name)) return key;
        return nullptr;
    }
    /// A known account whose first read has happened, validated and idle.
    CloudSaving& ValidatedKnownAccount() {
        // Account, stored id and read flag must all be in place before Launch. With the flag set
        // the first read is skipped, so tests can look at uploads alone.
        m_Server.AddAccount("acct-9", PrivateId());
        Tamsel::UserData::UserDataManager::SaveString(CloudUserData::PublicSaveKey, "acct-9");
        Saves().Save(CloudSaving::ReadOccurredKey, 1);
        CloudSaving& cloud = Launch();
        Arrive();
        EXPECT_TRUE(Until([&] { return cloud.IsUserValidated(); }));
        return cloud;
    }

    // Members are destroyed in reverse order, so the directory with the key file outlasts the
    // service.
    EngineTesting::TempDir m_Resources;
    std::shared_ptr<CloudSaving> m_Cloud;
    std::shared_ptr<Tamsel::Analytics::RecordingEventHandler> m_Telemetry;
};

// The first half checks the defaults on a bare configuration, the second that a running service
// sends nothing while Enabled is absent.
TEST_F(CloudSavingTest, ConfigurationDefaultsAndADocumentWithoutEnabledKeepsItOff) {
    auto configuration = Tamsel::Configurations::DynamicConfiguration::Create<CloudConfiguration>();
    configuration->SetHost("https://accounts.example");
    configuration->LoadFromJsonString(R"({"BatchLimit": 3})");
    EXPECT_EQ(configuration->BatchLimit, 3);
    EXPECT_FALSE(configuration->Enabled);
    EXPECT_EQ(configuration->BatchTime, 30.0f);
    EXPECT_EQ(configuration->AccountTable, "AccountIDs");
    EXPECT_EQ(configuration->TargetUrl(), "https://accounts.example/live/login");
    EXPECT_FALSE(configuration->IsCacheEnabled());

    Engine::ScopedLogCapture log;
    CloudSaving& cloud = Launch();
    EXPECT_TRUE(log->Contains("No Public ID was located in User Data."));
    Saves().Save("Coins", 4);
    // New ids are allowed and a limit of 1 would send at the first change, so only the absent
    // Enabled can hold the service back.
    Arrive(R"({"DistributeNewIDs": true, "BatchLimit": 1})");
    Saves().Save("Coins", 5);
    // 40 frames of one second go past the batch time of 30, so the timer would have fired as well.
    Frames(40, 1.0f);
    EXPECT_TRUE(m_Server.Http().Requests().empty());
    EXPECT_FALSE(cloud.IsUserValidated());
    // The default of 1 differs from the expected 0, so a missing entry fails too: the key must be
    // recorded as unsent.
    EXPECT_EQ(Saves().Load("CoinsIsSent", 1), 0);
}

TEST_F(CloudSavingTest, AnEncryptedKeyInTheSaveFileKeepsItsValueAtTheNextLaunch) {
    Launch();
    Saves().Save("Coins", 9);
    // The run ends (the store written as on quit) and the next one starts.
    Saves().Save();
    // Both the manager and the preferences in memory are dropped, so the value read later can only
    // come from what was stored.
    Engine::Object::DestroyImmediate(Saves().gameObject());
    Engine::PlayerPrefs::Reset();
    ASSERT_TRUE(Saves().ContainsEncryptedKey("Coins"));
    Launch();
    EXPECT_EQ(Saves().Load("Coins", 0), 9);
    Saves().Save("Coins", 10);
    // The plain preferences must not hold the key, or its value would lie outside the file that
    // protects it.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Coins")) << "still saved in the signed file";
}

// An account that has just been created holds nothing to read, so the read is cancelled and the
// local values go up instead.
TEST_F(CloudSavingTest, NewAccountUploadsEveryLocalValueInTheInvariantCulture) {
    const std::string name = "Zo\xC3\xAB";
    Saves().Save("Name", name);
    Saves().Save("Coins", 7);
    Saves().Save("Volume", 1.5f);
    Engine::ScopedLogCapture log;
    CloudSaving& cloud = Launch();
    Arrive();
    // Volume reaching the server marks the end of the upload. Frames of one second keep the wait
    // for the batch short.
    ASSERT_TRUE(Until([&] { return Stored("Profile", "Volume") != "<none>"; }, 1.0f));
    EXPECT_EQ(CloudUserData::Instance().PublicId(), "acct-1");
    // The id is also stored under this key, so that the next launch finds the account again.
    EXPECT_EQ(Tamsel::UserData::UserDataManager::LoadString("CloudSaveId"), "acct-1");
    EXPECT_TRUE(cloud.IsUserValidated());
    EXPECT_TRUE(CloudSaving::IsReadComplete());
    // A decimal point is required whatever the locale; "1,5" would be read differently on another
    // device.
    EXPECT_EQ(Stored("Profile", "Volume"), "1.5");
    EXPECT_EQ(Stored("Profile", "Coins"), "7");
    EXPECT_EQ(Stored("Profile", "Name"), Tamsel::Security::Base64::Encode(name));
    EXPECT_EQ(Stored("Tracks", "Stars"), "<none>");  // never saved locally
    EXPECT_EQ(Count("CancelCloudSavingRead"), 1);
    EXPECT_TRUE(m_Server.Bodies("read").empty());
    // Each key has a companion entry named after it with "IsSent" added, which turns to 1 once the
    // server has taken the value.
    EXPECT_EQ(Saves().Load("VolumeIsSent", 0), 1);
    EXPECT_TRUE(m_Server.AllSignaturesValid());
    // Neither the private id nor the encrypted key's value is logged.
    for (const auto& entry : log->Entries()) {
        EXPECT_EQ(entry.message.find(PrivateId()), std::string::npos) << entry.message;
        // The change of the encrypted key may be logged, but its value must not be in that line.
        if (entry.message.find("Key: Coins") != std::string::npos) {
            EXPECT_EQ(entry.message.find("to value: 7"), std::string::npos) << entry.message;
        }
    }
}

// The server's values win over local ones at the first read: Coins is 3 locally, 40 on the server
// and 40 afterwards.
TEST_F(CloudSavingTest, KnownAccountReadsEveryTableOnceAndMerges) {
    m_Server.AddAccount("acct-9", PrivateId());
    m_Server.SetKey("acct-9", "Profile",
                    {{"KeyName", "Name"}, {"Type", "STRING"}, {"Value", Tamsel::Security::Base64::Encode("Server")}});
    m_Server.SetKey("acct-9", "Profile", {{"KeyName", "Coins"}, {"Type", "INT"}, {"Value", "40"}});
    // Track_3 is declared only through the pattern "Track_*". Its own type is UNKNOWN, yet the
    // value must be decoded from Base64 to "abc" like other strings.
    m_Server.SetKey("acct-9", "Tracks", {{"KeyName", "Track_3"}, {"Type", "UNKNOWN"}, {"Value", "YWJj"}});
    Tamsel::UserData::UserDataManager::SaveString(CloudUserData::PublicSaveKey, "acct-9");
    Saves().Save("Coins", 3);
    CloudSaving& cloud = Launch();
    int raised = 0;
    cloud.AddReadCompleteHandler(Tamsel::Delegate<void()>(&raised, [&] { ++raised; }));
    Arrive();
    // The handler runs once for each table, so two calls mean that both Profile and Tracks have
    // been merged.
    ASSERT_TRUE(Until([&] { return raised == 2; }));
    EXPECT_EQ(m_Server.Bodies("read").size(), 2u);
    EXPECT_EQ(Saves().Load("Name", ""), "Server");
    EXPECT_EQ(Saves().Load("Coins", 0), 40);
    EXPECT_EQ(Saves().Load("Track_3", ""), "abc");
    EXPECT_TRUE(cloud.QueuedTables().empty());  // the merged values queue nothing
    EXPECT_EQ(Saves().Load(CloudSaving::WildcardKeysKey, ""), "Tracks*Track_3");

    int late = 0;
    // A handler added after the read is called at once, inside the Add call, so latecomers do not
    // wait for an event that has passed.
    cloud.AddReadCompleteHandler(Tamsel::Delegate<void()>(&late, [&] { ++late; }));
    EXPECT_EQ(late, 1);
    // Goes past the batch time. If merging counted as a local change, the server's own values
    // would be sent back here.
    Frames(40, 1.0f);
    EXPECT_TRUE(m_Server.Bodies("update").empty());
}

// The default batch limit is five changed keys; the fifth sends them without waiting for the
// timer.
TEST_F(CloudSavingTest, SavingTheCurrentValueWithdrawsAndTheFifthChangeSendsAtOnce) {
    CloudSaving& cloud = ValidatedKnownAccount();
    Saves().Save("Coins", 5);
    EXPECT_EQ(cloud.CurrentBatchCount(), 1);
    // Coins had no value before the 5, so going back to 0 counts as no change: the key leaves the
    // queue and is marked as sent.
    Saves().Save("Coins", 0);
    EXPECT_EQ(cloud.CurrentBatchCount(), 0);
    EXPECT_TRUE(cloud.QueuedTables().empty());
    EXPECT_EQ(Saves().Load("CoinsIsSent", 0), 1);

    // Four keys stay one below the limit, so nothing may have been sent before Level_2.
    Saves().Save("Coins", 1);
    Saves().Save("Name", "n");
    Saves().Save("Volume", 0.25f);
    Saves().Save("Level_1", 3);
    EXPECT_TRUE(m_Server.Bodies("update").empty());
    Saves().Save("Level_2", 4);
    // No frame has been ticked since the fifth save, so the queue is emptied inside Save itself.
    EXPECT_EQ(cloud.CurrentBatchCount(), 0);
    EXPECT_TRUE(cloud.QueuedTables().empty());
    ASSERT_TRUE(Until([&] { return cloud.SentTables().empty(); }));
    // All five keys belong to Profile and travel in a single request.
    EXPECT_EQ(m_Server.Bodies("update").size(), 1u);
    EXPECT_EQ(Stored("Profile", "Level_2"), "4");
    EXPECT_EQ(Stored("Profile", "Volume"), "0.25");
    // The count starts again from zero after a send, so this change is the first of a new batch.
    Saves().Save("Stars", 2);
    EXPECT_EQ(cloud.CurrentBatchCount(), 1);
}

// Name is declared with CancelRead. Changing it before the first read makes the local state win,
// so the server's values are not merged but overwritten.
TEST_F(CloudSavingTest, AReadCancellingChangeBeforeTheFirstReadLeadsToAForceSync) {
    m_Server.AddAccount("acct-9", PrivateId());
    m_Server.SetKey("acct-9", "Profile",
                    {{"KeyName", "Name"}, {"Type", "STRING"}, {"Value", Tamsel::Security::Base64::Encode("Server")}});
    m_Server.SetKey("acct-9", "Profile", {{"KeyName", "Coins"}, {"Type", "INT"}, {"Value", "40"}});
    Tamsel::UserData::UserDataManager::SaveString(CloudUserData::PublicSaveKey, "acct-9");
    Saves().Save("Coins", 3);
    CloudSaving& cloud = Launch();
    Saves().Save("Name", "Local");
    // Saving Name has already marked the read as done, before the configuration arrived and
    // without any request.
    EXPECT_TRUE(CloudSaving::IsReadComplete());
    Arrive();
    // Coins was saved before the launch and not changed since. Its 3 replacing the server's 40
    // shows that everything local is sent, not only Name.
    ASSERT_TRUE(Until([&] { return Stored("Profile", "Coins") == "3"; }, 1.0f));
    EXPECT_EQ(Count("CancelCloudSavingRead"), 1);
    EXPECT_EQ(Stored("Profile", "Name"), Tamsel::Security::Base64::Encode("Local"));
    EXPECT_EQ(Saves().Load("Name", ""), "Local");
    EXPECT_EQ(Saves().Load("Coins", 0), 3);
    EXPECT_EQ(Stored("Profile", "Volume"), "<none>");  // the server has no such key
    EXPECT_TRUE(cloud.IsUserValidated());
}

// The configuration never arrives in this test, so nothing is sent and the queue can be examined
// as it grows.
TEST_F(CloudSavingTest, WildcardKeysAreTakenByTheirTableAndRecordedOnce) {
    CloudSaving& cloud = Launch();
    Saves().Save("Track_7", "abc");
    ASSERT_NE(Queued(cloud, "Tracks", "Track_7"), nullptr);
    // The record is the table's name, a star and its keys. Further keys follow after '~' and
    // further tables after '|', as the steps below show.
    EXPECT_EQ(Saves().Load(CloudSaving::WildcardKeysKey, ""), "Tracks*Track_7");
    // A second save of the same key changes its queued value but must not add another entry to the
    // record.
    Saves().Save("Track_7", "abd");
    Saves().Save("Level_1", 2);
    EXPECT_EQ(Saves().Load(CloudSaving::WildcardKeysKey, ""), "Tracks*Track_7|Profile*Level_1");
    Saves().Save("Track_8", "x");
    EXPECT_EQ(Saves().Load(CloudSaving::WildcardKeysKey, ""), "Tracks*Track_7~Track_8|Profile*Level_1");
    Saves().Save("Other", "x");
    // Other fits no declared key or pattern and is ignored. Track_7 counts once although saved
    // twice, which leaves Track_7, Level_1 and Track_8.
    EXPECT_EQ(cloud.CurrentBatchCount(), 3);

    // The next launch declares the recorded keys again and re-queues them.
    CloudSaving& next = Launch();
    // Index 1 is Tracks, the second table of the key file. Only the record can supply Track_8, as
    // the file holds just the pattern.
    EXPECT_NE(next.DeclaredTables()[1].GetKeyValue("Track_8"), nullptr);
    ASSERT_NE(Queued(next, "Tracks", "Track_7"), nullptr);
    EXPECT_EQ(Queued(next, "Tracks", "Track_7")->Value, "abd");
    // Forced, so that the value goes out even if it equals the one the key already holds.
    EXPECT_TRUE(Queued(next, "Tracks", "Track_7")->ForceSend);
}

// A 500 postpones the data to the next launch, while a 413 puts it back in the queue of the
// running service.
TEST_F(CloudSavingTest, UpdateErrorsOfTheServerAndOfTheSize) {
    CloudSaving& cloud = ValidatedKnownAccount();
    m_Server.FailNext("update", 500);
    Saves().Save("Coins", 11);
    // Sends right away, although a single change is below the batch limit.
    cloud.SendChangedValues();
    // The predicate is true from the start, so this waits only until the failed request has ended.
    ASSERT_TRUE(Until([] { return true; }));
    // This flag is what makes the next launch queue the local values again.
    EXPECT_EQ(Saves().Load(CloudSaving::SendLocalDataOnLaunchKey, 0), 1);
    EXPECT_EQ(Saves().Load("CoinsIsSent", 1), 0);
    EXPECT_EQ(Count("CompleteCloudSavingHttpError"), 1);
    ASSERT_NE(Queued(Launch(), "Profile", "Coins"), nullptr);  // the next launch sends it again

    CloudSaving& again = ValidatedKnownAccount();
    Engine::ScopedLogCapture log;
    m_Server.FailNext("update", 413);
    Saves().Save("Volume", 2.5f);
    again.SendChangedValues();
    ASSERT_TRUE(Until([] { return true; }));
    EXPECT_TRUE(log->Contains("-CloudSaving- Update error. URI/Payload too long/large."));
    // The key is queued again without a new launch, so a second call can send it.
    ASSERT_NE(Queued(again, "Profile", "Volume"), nullptr);
    // The server was told to fail only one update, so this attempt goes through.
    again.SendChangedValues();
    ASSERT_TRUE(Until([&] { return again.SentTables().empty(); }));
    EXPECT_EQ(Stored("Profile", "Volume"), "2.5");
}

TEST_F(CloudSavingTest, ValidationWaitsForTheInternetToReturn) {
    // Set before the launch, so the service is offline from its start.
    Engine::InternetReachability::SetOverride(Engine::NetworkReachability::NotReachable);
    CloudSaving& cloud = Launch();
    Frames(2);
    Arrive();
    ASSERT_TRUE(Until([] { return true; }));
    Frames(3);
    EXPECT_FALSE(cloud.IsUserValidated());
    // Removes the override. The configuration is not delivered again, so the service has to resume
    // the validation by itself.
    Engine::InternetReachability::SetOverride(std::nullopt);
    ASSERT_TRUE(Until([&] { return cloud.IsUserValidated(); }));
    EXPECT_EQ(CloudUserData::Instance().PublicId(), "acct-1");
}

// The parameter is the body of the answer that the first reads receive.
class CloudSavingHostileReadTest : public CloudSavingTest, public testing::WithParamInterface<const char*> {};

TEST_P(CloudSavingHostileReadTest, AHostileFirstReadIsReadAgainAndLaterChangesUpload) {
    m_Server.AddAccount("acct-9", PrivateId());
    m_Server.SetKey("acct-9", "Profile", {{"KeyName", "Coins"}, {"Type", "INT"}, {"Value", "40"}});
    Tamsel::UserData::UserDataManager::SaveString(CloudUserData::PublicSaveKey, "acct-9");
    // Both tables' first reads get an answer that is no table of theirs.
    m_Server.AnswerNext("read", {200, GetParam(), "application/json"}, 2);
    CloudSaving& cloud = Launch();
    int raised = 0;
    cloud.AddReadCompleteHandler(Tamsel::Delegate<void()>(&raised, [&] { ++raised; }));
    Arrive();
    // Both conditions are needed: two requests may have arrived while the service is still working
    // on their answers.
    ASSERT_TRUE(Until([&] { return m_Server.Bodies("read").size() >= 2 && !cloud.IsReading(); }));
    EXPECT_FALSE(CloudSaving::IsReadComplete()) << "an unreadable answer is no read";
    EXPECT_EQ(raised, 0);
    // The read is tried again, merges, and a later change goes out.
    ASSERT_TRUE(Until([&] { return raised > 0; }, 1.0f));
    EXPECT_EQ(Saves().Load("Coins", 0), 40);
    // An upload after the recovery shows that the service is not stuck in its reading state.
    Saves().Save("Coins", 41);
    cloud.SendChangedValues();
    ASSERT_TRUE(Until([&] { return Stored("Profile", "Coins") == "41"; }, 1.0f));
}

// Text that is not JSON, JSON that is not an object, and an object that names another table.
INSTANTIATE_TEST_SUITE_P(Answers, CloudSavingHostileReadTest,
                         testing::Values("<html><body>busy</body></html>", "[]", R"({"TableName": "Other"})"));

TEST_F(CloudSavingTest, AValidationThatTimesOutOrAnswersNoIdIsTriedAgain) {
    // Short limits keep the wait for the silent server brief.
    UseNetworkLimits(0.3f, 0.3f);
    {
        SCOPED_TRACE("a server that never answers");
        // It uses the certificates of the regular server, so the connection itself is accepted and
        // only the missing answer makes the call fail.
        EngineTesting::TestHttpServer silent(&m_Server.Certificates());
        silent.ServeSilence(CloudTesting::AccountServer::Path);
        CloudSaving& cloud = Launch("https://localhost:" + std::to_string(silent.port()));
        Arrive();
        // A second request shows that the first one was given up. Until also wants no request in
        // flight, so the second has ended too.
        ASSERT_TRUE(Until([&] { return silent.RequestCount(CloudTesting::AccountServer::Path) >= 2; }, 1.0f))
            << "the first validation never ended";
        EXPECT_FALSE(cloud.IsUserValidated());
        EXPECT_TRUE(CloudUserData::Instance().PublicId().empty());
    }
    {
        SCOPED_TRACE("an answer that is no account id");
        m_Server.AnswerNext("validate", {200, "<html><body>busy</body></html>", "text/html"});
        CloudSaving& cloud = Launch();
        Arrive();
        ASSERT_TRUE(Until([&] { return cloud.IsUserValidated(); }, 1.0f));
        // One request got the HTML page and one the real answer. The page must not have been
        // stored as an account id.
        EXPECT_EQ(m_Server.Targets("validate").size(), 2u);
        EXPECT_EQ(CloudUserData::Instance().PublicId(), "acct-1");
    }
}

TEST_F(CloudSavingTest, AnAddressThatIsNotHttpsIsRefused) {
    Engine::ScopedLogCapture log;
    // The port is that of the running server, so nothing but the scheme can stop the requests.
    CloudSaving& cloud = Launch("http://localhost:" + std::to_string(m_Server.Http().port()));
    Saves().Save("Coins", 9);
    Arrive();
    // Long enough for the batch timer, so neither the validation nor the queued change may have
    // reached the server.
    Frames(40, 1.0f);
    EXPECT_FALSE(cloud.IsUserValidated());
    EXPECT_TRUE(m_Server.Http().Requests().empty());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "not https"));
}

}  // namespace

namespace {

// A failed start must leave the registry empty, so that other code finds no half-started service.
TEST_F(CloudSavingTest, TheInitializerRegistersTheServiceOnlyAfterASuccessfulStart) {
    Tamsel::Saving::Cloud::RegisterCloudTypes();
    {
        EngineTesting::TempDir empty;
        // A directory without the key file makes the start fail.
        Engine::Resources::SetRoot(empty.path().string());
        Engine::ScopedLogCapture log;
        auto failing = Engine::DataAsset::CreateInstance<Tamsel::Saving::Cloud::CloudInitializer>();
        failing->Initialize();
        EXPECT_FALSE(failing->IsInitialized());
        EXPECT_EQ(Tamsel::Core::CoreServices::Get<ICloudSaving>(), nullptr);
        EXPECT_TRUE(log->Contains("Unable to locate the CloudKeys"));
    }
    // The root still points to the empty directory, whose object ended with the block, so it must
    // be set again before the second start.
    Engine::Resources::SetRoot(m_Resources.path().string());
    // A new initializer is used, so the failed attempt cannot influence this one.
    auto initializer = Engine::DataAsset::CreateInstance<Tamsel::Saving::Cloud::CloudInitializer>();
    initializer->Initialize();
    EXPECT_TRUE(initializer->IsInitialized());
    EXPECT_NE(Tamsel::Core::CoreServices::Get<ICloudSaving>(), nullptr);
}

}  // namespace

// The maker's apps found on the device with their install and uninstall
// dates, the country tier, the return after a long absence, the device's
// audio class and the install attribution against a server of the test.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/net/NetworkSettings.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/JavaBridge.h"
#include "framework/core/userdata/TamselUserData.h"
#include "framework/core/userdata/UserDataManager.h"
#include "framework/crosspromo/network/AppsQueryService.h"
#include "framework/crosspromo/network/PlayerDefinition.h"
#include "framework/crosspromo/network/SceneBehaviourHelper.h"
#include "framework/crosspromo/network/TamselNetworkInitializer.h"
#include "framework/crosspromo/network/TamselNetworkNativeUtilities.h"
#include "framework/crosspromo/network/TamselNetworkService.h"
#include "framework/crosspromo/network/TamselNetworkTelemetry.h"
#include "framework/crosspromo/network/TamselNetworkTracking.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "tests/framework/crosspromo/CrossPromoTestSupport.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/TestHttpServer.h"

namespace {

using CrossPromoTesting::DateTime;
using Tamsel::Network::AppFilter;
using Tamsel::Network::TamselNetworkService;
using Tamsel::Network::TamselNetworkTelemetry;
using Tamsel::UserData::UserDataManager;
constexpr auto kUtc = Tamsel::Platform::eDateTimeKind::Utc;

class NetworkTelemetryTest : public CrossPromoTesting::CrossPromoTest {
protected:
    void Start() {
        auto initializer = Engine::DataAsset::CreateInstance<Tamsel::Network::TamselNetworkInitializer>();
        initializer->Initialize();
    }
    /// Pretends to be a phone whose Java side lists these packages.
    static void InstalledPackages(std::vector<std::string> packages) {
        Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
        Engine::JavaBridge::Script(std::string(Tamsel::Network::AndroidAppSecurity::JavaClassName))
            ->Returns(std::string(Tamsel::Network::AndroidAppSecurity::InstalledPackagesMethod),
                      Engine::JavaValue(packages));
        Engine::JavaBridge::Script(std::string(Tamsel::Network::TamselNetworkNativeUtilities::JavaClassName))
            ->Returns("GetDeviceArchitecture", Engine::JavaValue(std::string("arm64-v8a")));
    }
};

TEST_F(NetworkTelemetryTest, InstalledAppsAreListedOnceAndTheirDatesFollowThem) {
    InstalledPackages({"COM.TAMSEL.PIXELPOND", "com.tamsel.pixelpond", "com.tamsel.authenticator", "com.other.app"});
    Saves().Save("DATE_DND_INSTALL_PROXY", std::string("03/01/2026 00:00:00"));
    Saves().Save("DATE_KTK_INSTALL_PROXY", std::string("02/01/2026 00:00:00"));
    Saves().Save("DATE_KTK_UNINSTALL_PROXY", std::string("02/20/2026 00:00:00"));
    EXPECT_FALSE(AppFilter::IsAppInstalled("PXP")) << "before the service is ready";
    Start();

    EXPECT_EQ(TamselNetworkService::UserTelemetry()->ListOfInstalledApps, "PXP,Authenticator");
    struct Expected {
        const char* app;
        const char* install;
        const char* uninstall;
    };
    for (const Expected& e : {Expected{"PXP", "2026-03-10", "Installed"},          // installed for the first time
                              Expected{"DND", "2026-03-01", "2026-03-10"},         // removed since the last run
                              Expected{"KTK", "2026-02-01", "2026-02-20"},         // still gone
                              Expected{"NDN", "NotInstalled", "NotInstalled"}}) {  // never installed
        SCOPED_TRACE(e.app);
        EXPECT_EQ(Property("DATE_" + std::string(e.app) + "_INSTALL_PROXY"), e.install);
        EXPECT_EQ(Property("DATE_" + std::string(e.app) + "_UNINSTALL_PROXY"), e.uninstall);
    }
    EXPECT_EQ(Saves().Load("DATE_PXP_INSTALL_PROXY", std::string_view()), "03/10/2026 00:00:00");
    EXPECT_EQ(Saves().Load("DATE_DND_UNINSTALL_PROXY", std::string_view()), "03/10/2026 00:00:00");
    EXPECT_FALSE(Saves().ContainsKey("DATE_NDN_INSTALL_PROXY")) << "nothing is saved for an app never seen";
    EXPECT_EQ(Property("DATE_Authenticator_INSTALL_PROXY"), "(unset)") << "the authenticator has no dates";

    const std::string backup = UserDataManager::LoadString("DATE_INSTALL_PROXY_UNINSTALL_PROXY");
    EXPECT_NE(backup.find("PXP_2026-03-10_Installed"), std::string::npos) << backup;
    EXPECT_NE(backup.find(";DND_2026-03-01_2026-03-10"), std::string::npos) << backup;

    EXPECT_TRUE(AppFilter::IsAppInstalled("PXP"));
    EXPECT_FALSE(AppFilter::IsAppInstalled("pxp"));
    EXPECT_FALSE(AppFilter::IsAppInstalled(""));
    EXPECT_EQ(Property("nb_app_current"), "2");
    EXPECT_EQ(Property("DEVICE_ARCHITECTURE"), "arm64-v8a");
}

TEST_F(NetworkTelemetryTest, WithoutAPackageListTheBackupIsRestoredAndKept) {
    UserDataManager::SaveString("DATE_INSTALL_PROXY_UNINSTALL_PROXY", "DND_2026-03-01_Installed;bad_entry");
    Start();
    EXPECT_EQ(TamselNetworkService::UserTelemetry()->ListOfInstalledApps, "");
    EXPECT_EQ(Saves().Load("DATE_DND_INSTALL_PROXY", std::string_view()), "2026-03-01");
    EXPECT_EQ(Saves().Load("DATE_DND_UNINSTALL_PROXY", std::string_view()), "Installed");
    EXPECT_EQ(UserDataManager::LoadString("DATE_INSTALL_PROXY_UNINSTALL_PROXY"), "DND_2026-03-01_Installed;bad_entry");
}

TEST(CountryTier, OnlyTheListedCountriesLeaveTheRestOfTheWorld) {
    struct Case {
        const char* code;
        const char* tier;
    };
    for (const Case& c : {Case{"CA", "T1EN"}, Case{"gb", "T1EN"}, Case{"HK", "T1ZH"}, Case{"fr", "T1EU"},
                          Case{"US", "T1US"}, Case{"JP", "TROW"}, Case{"", "TROW"}, Case{"A", "TROW"},
                          Case{"AL", "TROW"}, Case{"U", "TROW"}, Case{"CA,GB", "TROW"}})
        EXPECT_EQ(Tamsel::Network::PlayerDefinition::CountryTierOf(c.code), c.tier) << c.code;
}

TEST(CountryTier, EveryCountryOfTheStandardListButTheElevenIsTheRestOfTheWorld) {
    std::ifstream file("/usr/share/iso-codes/json/iso_3166-1.json");
    if (!file) GTEST_SKIP() << "iso-codes is not installed (scripts/setup installs it)";
    const auto countries = nlohmann::json::parse(file);
    std::vector<std::string> tiered;
    for (const auto& country : countries["3166-1"]) {
        const std::string code = country["alpha_2"];
        for (const std::string& spelled : {code, std::string(1, static_cast<char>(std::tolower(code[0]))) + code[1]})
            if (Tamsel::Network::PlayerDefinition::CountryTierOf(spelled) != "TROW") tiered.push_back(spelled);
    }
    std::sort(tiered.begin(), tiered.end());
    EXPECT_EQ(tiered, (std::vector<std::string>{"AU", "CA", "CN", "DE", "FR", "GB", "HK", "IT", "MO", "TW", "US",
                                                "aU", "cA", "cN", "dE", "fR", "gB", "hK", "iT", "mO", "tW", "uS"}));
}

TEST(AudioOutput, SourcesAreClassed) {
    struct Case {
        const char* source;
        const char* output;
    };
    for (const Case& c :
         {Case{"", "Unknown"}, Case{"Speaker", "Device"}, Case{"Speakers", "Device"},
          Case{"Bluetooth Headphones", "Bluetooth"}, Case{"Wired Headphones", "Headphone"}, Case{"HDMI", "HDMI"}})
        EXPECT_EQ(TamselNetworkTelemetry::AudioOutputClass(c.source), c.output) << c.source;
}

TEST_F(NetworkTelemetryTest, AReturnAfterAnHourIsReportedWithTheMinutesAway) {
    LaterLaunch();
    Start();
    auto* helper = Tamsel::Network::SceneBehaviourHelper::Instance();
    ASSERT_NE(helper, nullptr);
    const DateTime start(2026, 3, 10, 12, 0, 0, 0, kUtc);
    struct Absence {
        int minutes;
        bool reported;
    };
    for (const Absence& absence : {Absence{59, false}, Absence{61, true}}) {
        SetToday(start);
        helper->OnApplicationPause(true);
        SetToday(start + Tamsel::Platform::TimeSpan::FromSeconds(absence.minutes * 60.0));
        helper->OnApplicationPause(false);
        EXPECT_EQ(Events("ResumeLaunch").empty(), !absence.reported) << absence.minutes;
    }
    const auto resumed = Events("ResumeLaunch");
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_EQ(resumed[0].Parameters.at("duration_minimized"), "61");
    EXPECT_EQ(resumed[0].Parameters.at("resume_entry_point"), "GameLoop");
    helper->OnApplicationPause(false);
    EXPECT_EQ(Events("ResumeLaunch").size(), 1u) << "a return without a pause reports nothing";
}

class AttributionTest : public NetworkTelemetryTest {
protected:
    void SetUp() override {
        NetworkTelemetryTest::SetUp();
        const auto caFile = dataDir() / "authorities.pem";
        std::ofstream(caFile, std::ios::binary) << EngineTesting::TestCertificates::Loopback().authorityPem();
        auto settings = std::make_shared<Engine::NetworkSettings>();
        settings->m_CaFile = caFile.string();
        Engine::NetworkSettings::SetCurrent(settings);
        UseAttributionUrl(server.Url(""));
        LaterLaunch();
        Start();
    }
    void TearDown() override {
        Engine::WebRequest::AbortAll();
        Engine::NetworkSettings::SetCurrent(nullptr);
        NetworkTelemetryTest::TearDown();
    }
    static void UseAttributionUrl(const std::string& url) {
        auto hosts = Engine::DataAsset::CreateInstance<Tamsel::Network::TamselNetworkHosts>();
        const auto current = Tamsel::Network::TamselNetworkHosts::Current();
        hosts->m_ContentHost = current->m_ContentHost;
        hosts->m_StoreHost = current->m_StoreHost;
        hosts->m_TestProjectCode = current->m_TestProjectCode;
        hosts->m_AttributionUrl = url;
        Tamsel::Network::TamselNetworkHosts::SetCurrent(hosts);
    }
    /// Ticks frames until `done` holds or a guard of real time runs out.
    static bool FramesUntil(const std::function<bool()>& done) {
        const auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return false;
            Frames(1);
            if (!done()) Engine::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
        }
        return true;
    }
    bool Settled() {
        return FramesUntil([] { return Engine::WebRequest::ActiveCount() == 0; });
    }

    std::atomic<int> status{200};
    EngineTesting::TestHttpServer server{&EngineTesting::TestCertificates::Loopback()};
    const std::string path = std::string(TamselNetworkTelemetry::AttributionPath);
};

TEST_F(AttributionTest, TheTokenIsPostedOnceAndTheAnswersTextsBecomeProperties) {
    server.ServeHandler(path, [this](const EngineTesting::TestHttpServer::SeenRequest&) {
        return EngineTesting::TestHttpServer::Reply{status.load(), R"({"campaign": "spring", "count": 3})",
                                                    "application/json"};
    });
    Engine::ScopedLogCapture log;
    Tamsel::Analytics::TamselTelemetry::AttributionTokenReceived("token-1");
    ASSERT_TRUE(Settled());
    const auto request = server.LastRequest(path);
    ASSERT_TRUE(request);
    const std::string id = Tamsel::UserData::TamselUserData::Instance().PrivateId();
    const std::string project = TamselNetworkService::UserTelemetry()->ProjectID;
    EXPECT_EQ(request->method, "POST");
    EXPECT_EQ(request->Header("Content-Type"), "application/json");
    EXPECT_EQ(request->target, path + "?id=" + id + "&app=" + project);
    const auto body = nlohmann::json::parse(request->body);
    EXPECT_EQ(body,
              (nlohmann::json{{"token", "token-1"}, {"is_dev", "False"}, {"tamselID", id}, {"projectID", project}}));
    EXPECT_FALSE(log->Contains("token-1")) << "the body is never logged";

    EXPECT_EQ(Property("campaign"), "spring");
    EXPECT_EQ(Property("count"), "(unset)") << "values that are no text are skipped";
    EXPECT_TRUE(Saves().Load(TamselNetworkTelemetry::AttributionTokenSentKey, false));
    const auto identified = Events("IdentifySource");
    ASSERT_EQ(identified.size(), 1u);
    EXPECT_EQ(identified[0].Parameters.at("user_type"), "ReturningUser");
    EXPECT_EQ(identified[0].Parameters.at("reinstall"), "False");

    Tamsel::Analytics::TamselTelemetry::AttributionTokenReceived("token-2");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(server.RequestCount(path), 1u) << "nothing is sent once answered";
}

TEST_F(AttributionTest, AFailureIsRetriedAtTheNextTokenAndPlainHttpIsRefused) {
    status = 500;
    server.ServeHandler(path, [this](const EngineTesting::TestHttpServer::SeenRequest&) {
        return EngineTesting::TestHttpServer::Reply{status.load(), "{}", "application/json"};
    });
    Tamsel::Analytics::TamselTelemetry::AttributionTokenReceived("token-1");
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(Saves().Load(TamselNetworkTelemetry::AttributionTokenSentKey, false));
    EXPECT_TRUE(Events("IdentifySource").empty());
    status = 200;
    Tamsel::Analytics::TamselTelemetry::AttributionTokenReceived("token-2");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(server.RequestCount(path), 2u);
    EXPECT_TRUE(Saves().Load(TamselNetworkTelemetry::AttributionTokenSentKey, false));

    Saves().Remove(TamselNetworkTelemetry::AttributionTokenSentKey);
    EngineTesting::TestHttpServer plain;
    plain.ServeHandler(
        path, [](const EngineTesting::TestHttpServer::SeenRequest&) { return EngineTesting::TestHttpServer::Reply{}; });
    UseAttributionUrl(plain.Url(""));
    Engine::ScopedLogCapture log;
    Tamsel::Analytics::TamselTelemetry::AttributionTokenReceived("token-3");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(plain.RequestCount(path), 0u);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "no https address"));
}

}  // namespace

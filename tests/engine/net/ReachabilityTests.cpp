#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/net/InternetReachability.h"
#include "engine/net/NetworkSettings.h"
#include "tests/support/EngineTestFixture.h"

using Engine::InternetReachability;
using Engine::NetworkReachability;

namespace {

class ReachabilityTest : public EngineTesting::EngineTest {
protected:
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = dataDir() / name;
        std::ofstream(path) << text;
        return path.string();
    }
};

constexpr const char* kRouteHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

}  // namespace

TEST_F(ReachabilityTest, TheDefaultRouteDecides) {
    const std::string v6Default =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fe800000000000000000000000000001 "
        "00000400 00000001 00000000 00000003 rxtest1\n";
    const std::string v6Unreachable =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 "
        "ffffffff 00000001 00000000 00200200       lo\n";
    struct Case {
        const char* name;
        std::string routes;
        std::string ipv6Routes;
        NetworkReachability expected;
    };
    for (const Case& c : {
             Case{"an IPv4 default route",
                  std::string(kRouteHeader) + "rxtest0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
                                              "rxtest0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n",
                  "", NetworkReachability::ReachableViaLocalAreaNetwork},
             Case{"only a local subnet",
                  std::string(kRouteHeader) + "rxtest0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
                  v6Unreachable, NetworkReachability::NotReachable},
             Case{"a default route that is down",
                  std::string(kRouteHeader) + "rxtest0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", "",
                  NetworkReachability::NotReachable},
             Case{"an IPv6 default route", kRouteHeader, v6Default, NetworkReachability::ReachableViaLocalAreaNetwork},
             Case{"no route tables", "", "", NetworkReachability::NotReachable},
         }) {
        SCOPED_TRACE(c.name);
        const std::string routes = Write("route", c.routes);
        const std::string ipv6Routes = Write("ipv6_route", c.ipv6Routes);
        EXPECT_EQ(InternetReachability::ReadSystemReachability(routes.c_str(), ipv6Routes.c_str()), c.expected);
    }
}

TEST_F(ReachabilityTest, AnOverrideAndOfflineModeReplaceTheSystemUntilAReset) {
    InternetReachability::SetOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(InternetReachability::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    InternetReachability::SetOffline(true);
    EXPECT_EQ(InternetReachability::internetReachability(), NetworkReachability::NotReachable);
    Engine::Application::Reset();
    EXPECT_FALSE(InternetReachability::isOffline());
    EXPECT_FALSE(InternetReachability::override());
    EXPECT_EQ(InternetReachability::internetReachability(), InternetReachability::ReadSystemReachability());
}

TEST_F(ReachabilityTest, TheNetworkSettingsComeFromTheirResource) {
    Engine::ScopedLogCapture log;
    const auto settings = Engine::NetworkSettings::Current();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->resourcePath(), Engine::NetworkSettings::ResourcePath);
    EXPECT_EQ(settings->m_UserAgent, "Rallux");
    EXPECT_EQ(settings->m_MaxParallelTransfers, 16);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

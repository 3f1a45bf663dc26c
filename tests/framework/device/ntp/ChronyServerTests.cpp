// The network time against a real server: Debian's chronyd on loopback, with
// a configuration of its own in a temporary folder, never touching the
// system clock (-x), serving its local clock at stratum 10.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/net/InternetReachability.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/device/ntp/NtpClient.h"
#include "framework/device/ntp/NtpSettings.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "tests/framework/device/ntp/NtpFixture.h"
#include "tests/framework/device/ntp/NtpTestPeer.h"

namespace {

namespace fs = std::filesystem;
using Tamsel::Ntp::NtpClient;
using Tamsel::Ntp::NtpSettings;
using Tamsel::Ntp::ValidatedTime;
using Tamsel::Platform::DateTime;

constexpr const char* kChronyd = "/usr/sbin/chronyd";

/// A chronyd of the test's own on 127.0.0.1, stopped when the object goes.
class ChronyServer {
public:
    explicit ChronyServer(const fs::path& folder) {
        // A free port: one the system hands out, released for the server.
        {
            NtpTesting::NtpTestPeer probe([](int) { return std::nullopt; });
            m_Port = probe.port();
        }
        const fs::path config = folder / "chrony.conf";
        std::ofstream(config) << "port " << m_Port << "\nbindaddress 127.0.0.1\nallow 127.0.0.1\nlocal stratum 10\n"
                              << "cmdport 0\ndriftfile " << (folder / "drift").string() << "\npidfile "
                              << (folder / "chronyd.pid").string() << "\n";
        const std::string log = (folder / "chronyd.log").string();
        m_Pid = fork();
        if (m_Pid == 0) {
            std::freopen(log.c_str(), "w", stdout);
            std::freopen(log.c_str(), "a", stderr);
            execl(kChronyd, kChronyd, "-x", "-d", "-f", config.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~ChronyServer() {
        if (m_Pid <= 0) return;
        kill(m_Pid, SIGTERM);
        waitpid(m_Pid, nullptr, 0);
    }
    ChronyServer(const ChronyServer&) = delete;
    ChronyServer& operator=(const ChronyServer&) = delete;

    std::uint16_t port() const { return m_Port; }
    bool started() const { return m_Pid > 0; }

private:
    std::uint16_t m_Port = 0;
    pid_t m_Pid = -1;
};

class ChronyServerTest : public NtpTesting::NtpTest {};

TEST_F(ChronyServerTest, TheClientReadsTheServersTimeAndTheClockBecomesTrusted) {
    if (!fs::exists(kChronyd)) GTEST_SKIP() << kChronyd << " is not installed (scripts/setup installs chrony)";
    ChronyServer server(dataDir());
    ASSERT_TRUE(server.started());
    NtpSettings::SetCurrent(NtpSettings::Make("127.0.0.1", server.port()));

    // Asked until the server is up; each answer is within a second of the system clock.
    NtpClient client;
    std::optional<DateTime> answer;
    DateTime systemTime;
    ASSERT_TRUE(FramesUntil(
        [&] {
            if (answer) return true;
            if (client.ActiveRequest() == nullptr)
                client.RequestInternetTime(NtpClient::ResponseHandler(&answer,
                                                                      [&](DateTime time) {
                                                                          answer = time;
                                                                          systemTime = DateTime::UtcNow();
                                                                      }),
                                           nullptr, 1.0f);
            return false;
        },
        0.02f))
        << "chronyd never answered (see " << (dataDir() / "chronyd.log").string() << ")";
    EXPECT_LT(std::abs((*answer - systemTime).TotalSeconds()), 1.0);

    // The validated clock asks the same server at start and trusts its answer.
    Engine::InternetReachability::SetOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Tamsel::Saving::SaveManager::PrewarmInstance();
    ValidatedTime::PrewarmInstance();
    ASSERT_TRUE(FramesUntil([] { return ValidatedTime::HasTrustedReference(); }));
    ASSERT_TRUE(FramesUntil([] { return ValidatedTime::IsTrusted(); }));
    EXPECT_LT(std::abs((ValidatedTime::UtcTime() - DateTime::UtcNow()).TotalSeconds()), 1.0);
    Engine::InternetReachability::SetOverride(std::nullopt);
}

}  // namespace

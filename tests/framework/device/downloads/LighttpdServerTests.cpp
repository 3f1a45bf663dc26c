// Downloads against a real web server: Debian's lighttpd on loopback over
// HTTPS (the test authority's certificate), with a configuration and a
// document root of the test's own, started as `lighttpd -D -f FILE` and
// stopped at the end. It gives ETags on HEAD, 206 ranges and a throttled
// connection. Skipped where lighttpd or its TLS module is not installed
// (scripts/setup installs both).
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <openssl/pem.h>

#include "framework/device/downloads/AssetDownloader.h"
#include "framework/device/downloads/ManifestManager.h"
#include "tests/framework/device/downloads/DownloadsFixture.h"

namespace {

using namespace DownloadsTesting;
using Tamsel::Downloads::AssetDownloader;
using Tamsel::Downloads::ManifestManager;

// Runs a real lighttpd as a child process and points the downloader at it in place of the
// fixture's built-in server. Each test starts the server through StartServer, puts files under its
// document root with Publish, then downloads them as usual. The Lighttpd object is a local of the
// test, so the process is stopped before TearDown clears the fixture. Both paths below must exist,
// or SetUp skips the test.
constexpr const char* kLighttpd = "/usr/sbin/lighttpd";
constexpr const char* kTlsModule = "/usr/lib/lighttpd/mod_openssl.so";

/// A port the system hands out now, released for the server.
int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is still zero from the initialisation, which makes the system choose a free one;
    // getsockname then reads the choice back.
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    // The address holds the port in network byte order.
    return ntohs(address.sin_port);
}

/// lighttpd serving `root` on 127.0.0.1 over HTTPS, stopped when the object goes.
class Lighttpd {
public:
    // Everything lighttpd reads is written and closed before the fork. The constructor then polls
    // for up to 200 rounds of 10 ms, about 2 s, and returns even if the server never came up, so
    // callers check Accepts().
    Lighttpd(const fs::path& folder, const EngineTesting::TestCertificates& certificates, int kibibytesPerSecond) {
        m_Port = FreePort();
        m_Root = folder / "root";
        // Also creates `folder` itself, which the files written next need.
        fs::create_directories(m_Root);
        const fs::path pem = folder / "server.pem";
        {
            // The inner scope closes the file, and so flushes it, before the server starts.
            // Certificate and key share one file, as the configuration names a single pemfile; the
            // key is written without a cipher, so no passphrase is asked for.
            std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(pem.c_str(), "w"), &std::fclose);
            PEM_write_X509(out.get(), certificates.serverCertificate());
            PEM_write_PrivateKey(out.get(), certificates.serverKey(), nullptr, nullptr, 0, nullptr, nullptr);
        }
        const fs::path config = folder / "lighttpd.conf";
        // The temporary stream closes at the end of the statement, so the whole configuration is
        // on disk by then. The speed line is added only for a positive limit: 2 gives
        // `connection.kbytes-per-second = 2`, 0 leaves the connection unthrottled.
        std::ofstream(config) << "server.modules = (\"mod_openssl\")\n"
                              << "server.bind = \"127.0.0.1\"\nserver.port = " << m_Port << "\n"
                              << "server.document-root = \"" << m_Root.string() << "\"\n"
                              << "server.errorlog = \"" << (folder / "error.log").string() << "\"\n"
                              << "ssl.engine = \"enable\"\nssl.pemfile = \"" << pem.string() << "\"\n"
                              << "mimetype.assign = (\"\" => \"application/octet-stream\")\n"
                              << "static-file.etags = \"enable\"\n"
                              << (kibibytesPerSecond > 0
                                      ? "connection.kbytes-per-second = " + std::to_string(kibibytesPerSecond) + "\n"
                                      : std::string());
        const std::string log = (folder / "stdout.log").string();
        m_Pid = fork();
        if (m_Pid == 0) {
            std::freopen(log.c_str(), "w", stdout);
            // Appends, because both streams go to the same file and opening it with "w" again
            // would cut off what is there.
            std::freopen(log.c_str(), "a", stderr);
            // -D keeps lighttpd in the foreground, so m_Pid stays the server's own process and the
            // destructor can signal and wait for it.
            execl(kLighttpd, kLighttpd, "-D", "-f", config.c_str(), static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit skips the exit handlers and buffered output the
            // child inherited from the test process.
            _exit(127);
        }
        // Ready once it accepts connections.
        for (int i = 0; i < 200 && !Accepts(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~Lighttpd() {
        // A failed fork leaves -1, and kill with -1 would signal every process the user may reach.
        if (m_Pid <= 0) return;
        kill(m_Pid, SIGTERM);
        // Waits for the end, so no zombie remains and the server no longer uses its folder when
        // the fixture cleans up.
        waitpid(m_Pid, nullptr, 0);
    }
    int port() const { return m_Port; }
    const fs::path& root() const { return m_Root; }
    // Opens and closes a bare TCP connection without a TLS handshake, so it shows that the port is
    // listening and nothing about the certificate.
    bool Accepts() const {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(m_Port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool ok = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(s);
        return ok;
    }

private:
    int m_Port = 0;
    pid_t m_Pid = -1;
    fs::path m_Root;
};

class LighttpdServerTest : public DownloadTest {
protected:
    void SetUp() override {
        // The base SetUp runs first because TearDown runs even for a skipped test and undoes it.
        DownloadTest::SetUp();
        if (!fs::exists(kLighttpd) || !fs::exists(kTlsModule)) GTEST_SKIP() << "lighttpd with TLS is not installed";
    }
    std::unique_ptr<Lighttpd> StartServer(int kibibytesPerSecond = 0) {
        auto lighttpd = std::make_unique<Lighttpd>(dataDir() / "lighttpd", Certificates(), kibibytesPerSecond);
        EXPECT_TRUE(lighttpd->Accepts());
        // Replaces the configuration the fixture made for its own server; the port is known only
        // once the Lighttpd object exists.
        auto configuration = Engine::DataAsset::CreateInstance<AssetDownloaderConfiguration>();
        configuration->_remoteHost = "127.0.0.1:" + std::to_string(lighttpd->port());
        AssetDownloaderConfiguration::SetInstance(configuration);
        return lighttpd;
    }
    static void Publish(const Lighttpd& lighttpd, const std::string& relativePath, const std::string& bytes) {
        // The folders mirror the fixture's ServerPath, version then `dev`, and must change
        // together with kVersion.
        WriteFile(lighttpd.root() / "3.2.0" / "dev" / relativePath, bytes);
    }
};

TEST_F(LighttpdServerTest, TheETagOfAHeadAndAResumedDownloadAnsweredWith206) {
    auto lighttpd = StartServer();
    // 1,572,864 bytes, so with 1,048,576 already present the server has 524,288 left to send. The
    // pattern makes a range joined at the wrong offset show up in the comparison.
    const std::string body = PatternBytes(1536 * 1024, 5);
    Publish(*lighttpd, "Bundles/big.engine3d", body);

    std::string etag;
    AssetDownloader::Instance()->RequestServerHash(std::make_shared<PlainRequest>("Bundles/big.engine3d"),
                                                   [&](const std::string& v) { etag = v; });
    EXPECT_TRUE(FramesUntil([&] { return !etag.empty(); }));
    EXPECT_EQ(etag.find('"'), std::string::npos) << "the quotes are trimmed";

    // The first 1,048,576 bytes are already here, and the manifest lists the file.
    WriteFile(Working("Bundles/big.engine3d"), body.substr(0, 1048576));
    ListLocally("Bundles/big.engine3d");
    Reports reports;
    Start("Bundles/big.engine3d", reports);
    EXPECT_TRUE(FramesUntil([&] { return reports.Completed(); }));
    EXPECT_EQ(reports.events, (std::vector<std::string>{"succeeded", "completed"}));
    // Compared inside EXPECT_TRUE, so a mismatch does not print 1.5 MB of binary data.
    EXPECT_TRUE(ReadFile(Persistent("Bundles/big.engine3d")) == body);
    // The content would also match after a full download; this log line is what shows the resume.
    EXPECT_TRUE(logs->Contains("Resuming Request: Bundles/big.engine3d"));
}

TEST_F(LighttpdServerTest, AThrottledConnectionTimesOutOnTheFrameClock) {
    // At 2 KiB/s the 512 KiB file would need about 256 s, so it cannot complete within the loop's
    // 30 s.
    auto lighttpd = StartServer(2);
    Publish(*lighttpd, "slow.bin", PatternBytes(512 * 1024));
    Reports reports;
    Start("slow.bin", reports);
    const auto start = std::chrono::steady_clock::now();
    while (!reports.Completed() && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
        // Each round moves the frame clock by 1 s for about 20 ms of real time, so the timeout
        // arrives quickly while the server still trickles out data.
        Frame(1.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(reports.events, (std::vector<std::string>{"failed:TimeOut", "completed"}));
    EXPECT_FALSE(fs::exists(Persistent("slow.bin")));
}

}  // namespace

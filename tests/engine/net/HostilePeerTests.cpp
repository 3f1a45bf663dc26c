// Web requests against hostile peers on loopback, over HTTP and HTTPS: a
// server that never answers, one that drips its answer, cuts it inside its
// head, or sends more than the request takes, and a port whose TLS
// handshake never ends. Every case has small limits set through the
// network settings, so each ends well inside the guard of real time.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/net/DownloadHandler.h"
#include "engine/net/NetworkSettings.h"
#include "engine/net/WebRequest.h"
#include "tests/engine/net/NetTestFixture.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/TestHttpServer.h"

using Engine::NetworkSettings;
using Engine::WebRequest;
using Engine::WebRequestResult;

namespace {

constexpr std::uint64_t kHostileTestAnswerLimit = 64 * 1024;
/// Longer than any case may take; a case that reaches it has hung.
constexpr auto kHostileTestGuard = std::chrono::seconds(3);
// The guard of the requests that must succeed (see Patient).
constexpr auto kPatientGuard = std::chrono::seconds(40);

class HostilePeerTest : public EngineTesting::NetTest, public testing::WithParamInterface<bool> {
protected:
    static const EngineTesting::TestCertificates& Certificates() { return EngineTesting::TestCertificates::Loopback(); }

    void SetUp() override {
        NetTest::SetUp();
        const bool https = GetParam();
        server = std::make_unique<EngineTesting::TestHttpServer>(https ? &Certificates() : nullptr);
        auto settings = Engine::DataAsset::CreateInstance<NetworkSettings>();
        settings->m_DefaultTimeout = 0.4f;
        settings->m_ConnectTimeout = 0.4f;
        settings->m_MaxAnswerBytes = static_cast<std::int64_t>(kHostileTestAnswerLimit);
        if (https) settings->m_CaFile = Certificates().WriteAuthority(dataDir()).string();
        NetworkSettings::SetCurrent(settings);
    }
    void TearDown() override {
        NetTest::TearDown();
        server.reset();
    }

    /// Sends the request and ticks frames until it ended; false when the guard ran out first.
    bool Ends(const std::shared_ptr<WebRequest>& request, std::chrono::milliseconds guard = kHostileTestGuard) {
        request->SendWebRequest();
        FramesUntil([&] { return request->isDone(); }, guard);
        return request->isDone();
    }
    /// A request that must succeed: the fixture's short time-outs are for the
    /// hostile answers, and a loaded machine may take longer than them for a
    /// sound HTTPS exchange.
    static std::shared_ptr<WebRequest> Patient(const std::string& url) {
        auto request = WebRequest::Get(url);
        request->setTimeout(30.0);
        request->setConnectTimeout(30.0);
        return request;
    }

    std::unique_ptr<EngineTesting::TestHttpServer> server;
};

using NetworkLimitsTest = EngineTesting::NetTest;

/// Counts the body bytes that reached it.
class CountingHandler : public Engine::DownloadHandler {
public:
    std::uint64_t received = 0;

protected:
    bool ReceiveData(std::span<const std::uint8_t> chunk) override {
        received += chunk.size();
        return true;
    }
};

}  // namespace

TEST_P(HostilePeerTest, EveryHostileAnswerEndsTheRequestWithinItsLimits) {
    struct Case {
        const char* name;
        std::function<void(EngineTesting::TestHttpServer&)> serve;
        WebRequestResult result;
        const char* error;
    };
    const Case cases[] = {
        {"a server that never answers", [](auto& s) { s.ServeSilence("/hostile"); }, WebRequestResult::ConnectionError,
         "Request timeout"},
        {"an answer dripped a byte at a time",
         [](auto& s) { s.ServeDrip("/hostile", "{\"id\": 1}", std::chrono::milliseconds(50)); },
         WebRequestResult::ConnectionError, "Request timeout"},
        {"a head cut in its status line", [](auto& s) { s.ServeCutHead("/hostile", 12); },
         WebRequestResult::ConnectionError, "The connection closed"},
        {"a head cut after its status line", [](auto& s) { s.ServeCutHead("/hostile", 17); },
         WebRequestResult::ConnectionError, "The connection closed inside the answer's head"},
        {"a head cut inside a field", [](auto& s) { s.ServeCutHead("/hostile", 40); },
         WebRequestResult::ConnectionError, "The connection closed inside the answer's head"},
        {"a head cut before its blank line", [](auto& s) { s.ServeCutHead("/hostile", 62); },
         WebRequestResult::ConnectionError, "The connection closed"},
        {"an answer that announces 512 MiB",
         [](auto& s) { s.ServeOversized("/hostile", std::uint64_t{512} * 1024 * 1024); },
         WebRequestResult::DataProcessingError, "The answer is larger than the limit of 65536 bytes"},
        {"a chunked answer that never ends", [](auto& s) { s.ServeOversized("/hostile", std::nullopt, 4 << 20); },
         WebRequestResult::DataProcessingError, "The answer is larger than the limit of 65536 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.serve(*server);
        auto handler = std::make_shared<CountingHandler>();
        auto request = WebRequest::Get(server->Url("/hostile"));
        request->setDownloadHandler(handler);
        ASSERT_TRUE(Ends(request)) << "the request hung";
        EXPECT_EQ(request->result(), c.result);
        EXPECT_EQ(request->error().rfind(c.error, 0), 0u) << request->error();
        EXPECT_LE(handler->received, kHostileTestAnswerLimit);
        EXPECT_FALSE(handler->isDone()) << "no hostile answer completes";
        EXPECT_EQ(WebRequest::ActiveCount(), 0u);
    }
    // The same server still answers a sound request.
    server->ServeBody("/sound", "fine", "text/plain");
    auto sound = Patient(server->Url("/sound"));
    ASSERT_TRUE(Ends(sound, kPatientGuard));
    EXPECT_EQ(sound->result(), WebRequestResult::Success) << sound->error();
    EXPECT_EQ(sound->downloadHandler()->text(), "fine");
}

TEST_P(HostilePeerTest, AnAnswerAtTheLimitIsTakenAndTheLimitIsPerRequest) {
    server->ServeBody("/limit", std::string(kHostileTestAnswerLimit, 'a'));
    server->ServeBody("/over", std::string(kHostileTestAnswerLimit + 1, 'a'));
    auto exact = Patient(server->Url("/limit"));
    ASSERT_TRUE(Ends(exact, kPatientGuard));
    EXPECT_EQ(exact->result(), WebRequestResult::Success) << exact->error();
    EXPECT_EQ(exact->downloadedBytes(), kHostileTestAnswerLimit);

    auto over = Patient(server->Url("/over"));
    ASSERT_TRUE(Ends(over, kPatientGuard));
    EXPECT_EQ(over->result(), WebRequestResult::DataProcessingError);
    EXPECT_EQ(over->downloadedBytes(), 0u) << "refused by its announced length, before the first byte";
    EXPECT_EQ(over->responseCode(), 200);

    auto raised = Patient(server->Url("/over"));
    raised->setMaxAnswerBytes(kHostileTestAnswerLimit + 1);
    ASSERT_TRUE(Ends(raised, kPatientGuard));
    EXPECT_EQ(raised->result(), WebRequestResult::Success) << raised->error();
}

TEST_P(HostilePeerTest, AConnectionThatNeverCompletesRunsIntoTheConnectTimeOut) {
    // A mute port: the system takes the connection, nobody reads it. Over
    // HTTPS the handshake never ends, which the connect time-out covers; a
    // plain request is sent and never answered, which the total one covers.
    auto request = WebRequest::Get(server->MuteUrl("/mute"));
    if (GetParam()) request->setTimeout(60.0);
    ASSERT_TRUE(Ends(request)) << "the request hung";
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error().rfind("Request timeout", 0), 0u) << request->error();
}

INSTANTIATE_TEST_SUITE_P(OverHttpAndHttps, HostilePeerTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Https" : "Http"; });

TEST_F(NetworkLimitsTest, NoLimitCanBeSwitchedOff) {
    auto settings = Engine::DataAsset::CreateInstance<NetworkSettings>();
    settings->m_DefaultTimeout = 0.0f;
    settings->m_ConnectTimeout = -1.0f;
    settings->m_MaxAnswerBytes = 0;
    NetworkSettings::SetCurrent(settings);
    EXPECT_TRUE(m_Log->Contains("m_DefaultTimeout is 0 or less"));
    EXPECT_TRUE(m_Log->Contains("m_ConnectTimeout is 0 or less"));
    EXPECT_TRUE(m_Log->Contains("m_MaxAnswerBytes is 0 or less"));

    auto request = WebRequest::Get("http://127.0.0.1:9/");
    EXPECT_EQ(request->timeout(), NetworkSettings::kDefaultTimeoutSeconds);
    EXPECT_EQ(request->connectTimeout(), NetworkSettings::kDefaultConnectTimeoutSeconds);
    EXPECT_EQ(request->maxAnswerBytes(), static_cast<std::uint64_t>(NetworkSettings::kDefaultMaxAnswerBytes));
    request->setTimeout(0.0);
    request->setConnectTimeout(-3.0);
    request->setMaxAnswerBytes(0);
    EXPECT_EQ(request->timeout(), NetworkSettings::kDefaultTimeoutSeconds);
    EXPECT_EQ(request->connectTimeout(), NetworkSettings::kDefaultConnectTimeoutSeconds);
    EXPECT_EQ(request->maxAnswerBytes(), static_cast<std::uint64_t>(NetworkSettings::kDefaultMaxAnswerBytes));
    EXPECT_TRUE(m_Log->Contains("refused a time-out of 0 or less"));
    EXPECT_TRUE(m_Log->Contains("refused a connect time-out of 0 or less"));
    EXPECT_TRUE(m_Log->Contains("refused an answer size limit of 0 or less"));

    NetworkSettings::SetCurrent(nullptr);
    const auto shipped = NetworkSettings::Current();
    EXPECT_EQ(shipped->resourcePath(), NetworkSettings::ResourcePath);
    EXPECT_FALSE(m_Log->Contains(Engine::LogType::Error, "NetworkSettings")) << "the shipped limits read as written";
    EXPECT_EQ(shipped->Timeout(), 30.0);
    EXPECT_EQ(shipped->ConnectTimeout(), 10.0);
    EXPECT_EQ(shipped->MaxAnswerBytes(), 64u * 1024 * 1024);
}

TEST(WebRequestLogging, TheLoggableAddressKeepsNoQueryUserOrFragment) {
    EXPECT_EQ(WebRequest::LoggableUrl("https://user:secret@host.example:8443/live/login?privateId=abc#frag"),
              "https://host.example:8443/live/login");
    EXPECT_EQ(WebRequest::LoggableUrl("http://host/"), "http://host/");
    EXPECT_EQ(WebRequest::LoggableUrl("not a url"), "<malformed URL>");
}

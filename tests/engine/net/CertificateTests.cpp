#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/DataAsset.h"
#include "engine/net/CertificateHandler.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/NetworkSettings.h"
#include "engine/net/WebRequest.h"
#include "tests/engine/net/NetTestFixture.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/TestHttpServer.h"

using Engine::WebRequest;
using Engine::WebRequestResult;

namespace {

/// Accepts only a server whose own certificate carries the pinned key.
class PinningHandler : public Engine::CertificateHandler {
public:
    explicit PinningHandler(std::vector<std::uint8_t> pinned) : m_Pinned(std::move(pinned)) {}
    bool ValidateCertificate(const std::vector<std::vector<std::uint8_t>>& chain) override {
        ++calls;
        chainLength = chain.size();
        if (chain.empty()) return false;
        return Engine::CertificateHandler::PublicKey(chain.front()) == m_Pinned;
    }
    int calls = 0;
    std::size_t chainLength = 0;

private:
    std::vector<std::uint8_t> m_Pinned;
};

class CertificateTest : public EngineTesting::NetTest {
protected:
    static const EngineTesting::TestCertificates& Certificates() { return EngineTesting::TestCertificates::Loopback(); }

    void SetUp() override {
        NetTest::SetUp();
        server = std::make_unique<EngineTesting::TestHttpServer>(&Certificates());
        server->ServeBody("/internaldevice.json", R"({"internal":true})", "application/json");
    }
    void TearDown() override {
        NetTest::TearDown();
        server.reset();
    }

    /// Trusts the test authority from now on.
    void TrustTestAuthority() {
        auto settings = Engine::DataAsset::CreateInstance<Engine::NetworkSettings>();
        settings->m_CaFile = Certificates().WriteAuthority(dataDir()).string();
        Engine::NetworkSettings::SetCurrent(settings);
    }

    std::unique_ptr<EngineTesting::TestHttpServer> server;
};

}  // namespace

TEST_F(CertificateTest, AServerIsTrustedOnlyThroughAConfiguredAuthorityAndForItsOwnName) {
    auto untrusted = WebRequest::Get(server->Url("/internaldevice.json"));
    SendAndWait(untrusted);
    EXPECT_EQ(untrusted->result(), WebRequestResult::ConnectionError) << "the system's store lacks the test authority";
    EXPECT_EQ(untrusted->error().rfind("Unable to complete SSL connection", 0), 0u) << untrusted->error();

    TrustTestAuthority();
    auto trusted = WebRequest::Get(server->Url("/internaldevice.json"));
    SendAndWait(trusted);
    EXPECT_EQ(trusted->result(), WebRequestResult::Success) << trusted->error();
    EXPECT_EQ(trusted->downloadHandler()->text(), R"({"internal":true})");

    auto otherName = WebRequest::Get(server->Url("/internaldevice.json", "localhost"));
    SendAndWait(otherName);
    EXPECT_EQ(otherName->result(), WebRequestResult::ConnectionError)
        << "the certificate names 127.0.0.1, not localhost";
    EXPECT_EQ(server->RequestCount("/internaldevice.json"), 1u);
}

TEST_F(CertificateTest, ACertificateHandlerIsAskedWithTheChainAndMayRefuseBeforeAnythingIsSent) {
    TrustTestAuthority();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> pinned;
        WebRequestResult result;
    };
    for (const Case& c :
         {Case{"the server's key", Certificates().serverPublicKey(), WebRequestResult::Success},
          Case{"another key", Certificates().authorityPublicKey(), WebRequestResult::ConnectionError}}) {
        SCOPED_TRACE(c.name);
        const std::size_t seenBefore = server->RequestCount("/internaldevice.json");
        auto handler = std::make_shared<PinningHandler>(c.pinned);
        auto request = WebRequest::Get(server->Url("/internaldevice.json"));
        request->setCertificateHandler(handler);
        SendAndWait(request);
        EXPECT_EQ(request->result(), c.result) << request->error();
        EXPECT_GE(handler->calls, 1);
        EXPECT_GE(handler->chainLength, 1u);
        const bool accepted = c.result == WebRequestResult::Success;
        EXPECT_EQ(server->RequestCount("/internaldevice.json") - seenBefore, accepted ? 1u : 0u)
            << "a refused server never sees the request";
        EXPECT_EQ(request->downloadHandler()->text().empty(), !accepted);
    }
}

TEST_F(CertificateTest, ARequestWithACertificateHandlerRefusesPlainHttp) {
    EngineTesting::TestHttpServer plain;
    plain.ServeBody("/internaldevice.json", "{}");
    auto handler = std::make_shared<PinningHandler>(Certificates().serverPublicKey());
    auto request = WebRequest::Get(plain.Url("/internaldevice.json"));
    request->setCertificateHandler(handler);
    SendAndWait(request);
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(plain.RequestCount("/internaldevice.json"), 0u);
}

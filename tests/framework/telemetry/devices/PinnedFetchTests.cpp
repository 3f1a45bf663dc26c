// The office network's marker file, fetched from HTTPS servers of the test's
// own on loopback: accepted only from the server whose key is the pin and
// with status 200, one request for status updates that overlap, the legacy
// service announcing the change. The pinned-key check itself runs against
// certificates and pins the openssl command made (DeviceFixtures.h).
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/net/InternetReachability.h"
#include "engine/net/NetworkSettings.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/JavaBridge.h"
#include "framework/core/Exceptions.h"
#include "framework/core/security/Base64.h"
#include "framework/core/security/Digest.h"
#include "framework/telemetry/devices/legacy/AndroidDevice.h"
#include "framework/telemetry/devices/legacy/AuthenticationService.h"
#include "framework/telemetry/devices/legacy/CertificateHandler.h"
#include "framework/telemetry/devices/legacy/Device.h"
#include "framework/telemetry/devices/legacy/NetworkFileRequest.h"
#include "tests/framework/telemetry/devices/DeviceFixtures.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/TestHttpServer.h"

namespace {

using namespace Tamsel::Authentication::Legacy;

// A pin is the upper-case hexadecimal of the DER public key, two digits a byte, so the byte 0x0a
// gives "0A". Both sides of the comparison have to use this one form.
std::string Pin(const std::vector<std::uint8_t>& publicKey) {
    return Tamsel::Security::Digest::ToHexUpper(publicKey.data(), publicKey.size());
}

std::vector<std::uint8_t> Der(const char* base64) { return Tamsel::Security::Base64::Decode(base64).value(); }

class PinnedFetchTest : public EngineTesting::EngineTest {
protected:
    static const EngineTesting::TestCertificates& Office() { return EngineTesting::TestCertificates::Loopback(); }
    // Made once and shared by all tests: SetUp writes this pair's authority into the CA file, and
    // a test later starts a server with the same pair. A new pair on each call would leave the
    // server's certificate signed by an authority that the file does not hold, and the standard
    // checks would refuse it before the pin was looked at.
    static const EngineTesting::TestCertificates& Impostor() {
        static const EngineTesting::TestCertificates s_Impostor({"127.0.0.1"}, {});
        return s_Impostor;
    }

    void SetUp() override {
        EngineTest::SetUp();
        // Both servers are trusted by the standard checks: only the pin tells them apart.
        const auto caFile = dataDir() / "authorities.pem";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the settings name it.
        std::ofstream(caFile, std::ios::binary) << Office().authorityPem() << Impostor().authorityPem();
        auto settings = std::make_shared<Engine::NetworkSettings>();
        settings->m_CaFile = caFile.string();
        Engine::NetworkSettings::SetCurrent(settings);
        Engine::InternetReachability::SetOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);

        Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
        // The Java class is scripted before the device object is made. It reports no internal
        // file, so a device that turns internal in these tests owes it to the fetched marker file.
        Engine::JavaBridge::Script(AndroidDevice::kJavaClass)
            ->Returns("GetDeviceName", "Pixel 7")
            .Returns("HasInternalFile", false);
        Device::SetCurrentDevice(std::make_shared<AndroidDevice>());
        Device::FileRequestComplete().Add(Tamsel::Delegate<void()>(this, [this] { ++m_Completions; }));
    }
    void TearDown() override {
        // The settings name a CA file in this test's own folder, so they must not stay current for
        // the next test.
        Engine::NetworkSettings::SetCurrent(nullptr);
        EngineTest::TearDown();
    }

    static std::string Host(const EngineTesting::TestHttpServer& server) {
        return "127.0.0.1:" + std::to_string(server.port());
    }
    /// Ticks frames until no request is in flight; false when a guard of real time ran out first.
    static bool Settle() {
        // The steady clock keeps the ten-second guard independent of changes to the system's time.
        const auto start = std::chrono::steady_clock::now();
        while (Engine::WebRequest::ActiveCount() != 0) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return false;
            Frame();
            // Pausing for network activity, with a limit of 5 ms, keeps the loop from spinning
            // while the server's answer is on its way.
            Engine::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
        }
        // One frame more after the last request has ended, so that work left for the next frame
        // step has run before the caller checks anything.
        Frame();
        return true;
    }

    // Counts completions since SetUp. A test that configures the device several times compares it
    // with the value taken before each update.
    int m_Completions = 0;
};

TEST_F(PinnedFetchTest, ThePinnedServersMarkerFileMakesTheDeviceInternalWithOneRequest) {
    EngineTesting::TestHttpServer office(&Office());
    office.ServeBody(NetworkFileRequest::kPath, "{}", "application/json");
    Device::Configure(Host(office), Pin(Office().serverPublicKey()));
    Services::AuthenticationService service;
    int updates = 0;
    service.Updated.Add(Tamsel::Delegate<void(Services::IAuthenticationService*)>(
        &updates, [&updates](Services::IAuthenticationService*) { ++updates; }));
    EXPECT_FALSE(service.IsAuthenticated());

    // No frame runs between the two calls, so the second one meets a request still in flight. It
    // has to join that request: below, the server sees one request and completion is raised once,
    // not twice.
    service.Refresh();
    service.Refresh();
    EXPECT_TRUE(Device::IsRequestInFlight());
    EXPECT_EQ(m_Completions, 0) << "the request is in flight";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(office.RequestCount(NetworkFileRequest::kPath), 1u) << "two updates, one request";
    EXPECT_EQ(m_Completions, 1);
    EXPECT_TRUE(Device::IsInternal());
    EXPECT_TRUE(service.IsAuthenticated());
    EXPECT_EQ(updates, 1);

    // The result is already known, so completion is raised inside the call: the count goes from 1
    // to 2 before any frame runs. The server still has its one request, and Updated stays at 1
    // because the status did not change.
    service.Refresh();
    EXPECT_EQ(m_Completions, 2) << "once fetched, a status update completes at once";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(office.RequestCount(NetworkFileRequest::kPath), 1u);
    EXPECT_EQ(updates, 1);
}

TEST_F(PinnedFetchTest, AnotherKeyAShortPinAndAnErrorStatusLeaveTheDeviceExternal) {
    EngineTesting::TestHttpServer office(&Office());
    office.ServeBody(NetworkFileRequest::kPath, "{}", "application/json");
    EngineTesting::TestHttpServer impostor(&Impostor());
    impostor.ServeBody(NetworkFileRequest::kPath, "{}", "application/json");
    EngineTesting::TestHttpServer missing(&Office());
    missing.ServeStatus(NetworkFileRequest::kPath, 404, "not here");
    // A null `logged` means that no message is checked for that case, not that nothing may be
    // logged.
    struct Case {
        const char* name;
        const EngineTesting::TestHttpServer* server;
        std::string pin;
        const char* logged;
    };
    // Each case breaks one thing only. The impostor has a valid certificate but the wrong key; the
    // next two use the right server with an unusable pin; the last has the right key and pin, and
    // only its status is wrong.
    for (const Case& c : {Case{"another server's key", &impostor, Pin(Office().serverPublicKey()), nullptr},
                          Case{"a 1024-bit pin", &office, DeviceFixtures::kShortPin, "at least 2048"},
                          Case{"a pin that is no key", &office, "C0FFEE", "not the hexadecimal DER"},
                          Case{"status 404", &missing, Pin(Office().serverPublicKey()), nullptr}}) {
        SCOPED_TRACE(c.name);
        // A capture for each case, so that a message logged by an earlier one cannot satisfy the
        // check of a later one.
        Engine::ScopedLogCapture log;
        Device::Configure(Host(*c.server), c.pin);
        // The device is configured anew in each round while the counter runs on, so the check is
        // for exactly one more completion. A refusal completes the update too.
        const int before = m_Completions;
        Device::UpdateStatus();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(m_Completions, before + 1);
        EXPECT_FALSE(Device::IsInternal());
        EXPECT_FALSE(Device::IsRequestInFlight()) << "a refused fetch does not block the next one";
        if (c.logged) {
            EXPECT_TRUE(log->Contains(Engine::LogType::Error, c.logged));
        }
    }
    // The counts show where each fetch stopped. A refused key or pin ends it during the
    // connection, so neither server sees a request; the 404 can only be known after the request
    // was sent, hence one.
    EXPECT_EQ(impostor.RequestCount(NetworkFileRequest::kPath), 0u) << "refused before the request was sent";
    EXPECT_EQ(office.RequestCount(NetworkFileRequest::kPath), 0u);
    EXPECT_EQ(missing.RequestCount(NetworkFileRequest::kPath), 1u);
}

TEST_F(PinnedFetchTest, TheCheckComparesTheDerRsaPublicKeyAndRefusesShortKeys) {
    const auto office = Der(DeviceFixtures::kOfficeCertificate);
    const auto shortKey = Der(DeviceFixtures::kShortCertificate);
    EXPECT_EQ(Pin(Engine::CertificateHandler::PublicKey(office).value()), DeviceFixtures::kOfficePin)
        << "the engine's public key is openssl's DER RSAPublicKey";
    // The size is read from the key inside the certificate, which is what the 2048-bit minimum is
    // measured against.
    EXPECT_EQ(CertificateHandler::RsaKeyBits(Engine::CertificateHandler::PublicKey(shortKey).value()), 1024);

    CertificateHandler pinned(DeviceFixtures::kOfficePin);
    // The chain is judged by its first certificate: a short key in second place does no harm here,
    // while the same two certificates in reverse order are refused further down.
    EXPECT_TRUE(pinned.ValidateCertificate({office}));
    EXPECT_TRUE(pinned.ValidateCertificate({office, shortKey})) << "the server's own certificate comes first";
    EXPECT_FALSE(pinned.ValidateCertificate({{0x30, 0x03, 0x02, 0x01, 0x00}})) << "a certificate that does not parse";
    // An empty chain raises instead of returning false, so a caller can tell a missing argument
    // from a refused server.
    EXPECT_THROW(pinned.ValidateCertificate({}), Tamsel::ArgumentNullException);

    Engine::ScopedLogCapture log;
    EXPECT_FALSE(pinned.ValidateCertificate({shortKey, office}));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "The server's key is refused: 1024 bits"));
    // Key and pin match here, so only the size rule can refuse. The capture was opened before the
    // handler is built, so the message counts whether it is logged while building or while
    // checking.
    CertificateHandler shortPin(DeviceFixtures::kShortPin);
    EXPECT_FALSE(shortPin.ValidateCertificate({shortKey})) << "a 1024-bit key is refused even when it is the pin";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "The pinned key has 1024 bits"));
}

}  // namespace

// The signed-file variant: a signature file verifies only under the trusted
// key of the settings, for exactly the signed payload; the signatures were
// made by the openssl command (DeviceFixtures.h). A verified file asks the
// Java authenticator, whose answer comes back through the proxy.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/platform/JavaBridge.h"
#include "framework/core/Exceptions.h"
#include "framework/telemetry/devices/AndroidAuthenticationService.h"
#include "tests/framework/telemetry/devices/DeviceFixtures.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Authentication::Android::AndroidAuthenticationService;
using Tamsel::Authentication::Services::IAuthenticationService;

class SignatureFileTest : public EngineTesting::EngineTest {
protected:
    // Binary mode keeps the bytes exactly as given, and the temporary stream closes the file
    // before the path is returned, so the caller can read it at once. A file of the same name is
    // overwritten, which lets a test replace its content step by step.
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        const auto path = dataDir() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Only names the path and creates nothing, so a service can be built while its signature file
    // does not exist yet.
    std::filesystem::path SignatureFile() const { return dataDir() / "tamsel.xml"; }
};

TEST_F(SignatureFileTest, OnlyTheTrustedKeysSignatureOfThePayloadVerifies) {
    AndroidAuthenticationService service(SignatureFile(), DeviceFixtures::kPayload, DeviceFixtures::kTrustedKeyXml);
    // `verified` is the value VerifyFile has to return. None of these files may raise: a readable
    // file with a wrong or missing signature is an ordinary "no".
    struct Case {
        const char* name;
        std::string file;
        std::string payload;
        bool verified;
    };
    const std::string payload = DeviceFixtures::kPayload;
    // The second case guards against taking the key from the file itself: its signature fits the
    // key it carries, yet only the key given to the service counts. The third keeps the good
    // signature and changes the payload, so the same file that passed in the first case now fails.
    for (const Case& c : {
             Case{"signed by the trusted key", DeviceFixtures::kSignedByTrustedKey, payload, true},
             Case{"signed by the key the file carries", DeviceFixtures::kSignedByOtherKey, payload, false},
             Case{"a tampered payload", DeviceFixtures::kSignedByTrustedKey, "Rallux internal test device 2027", false},
             Case{"no signature", "<RSAKeyValue><Modulus>AQAB</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>",
                  payload, false},
             Case{"an empty signature", "<RSAKeyValue><Signature>  </Signature></RSAKeyValue>", payload, false},
             Case{"another root", "<Key><Signature>AQAB</Signature></Key>", payload, false},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(service.VerifyFile(Write("case.xml", c.file), c.payload), c.verified);
    }
    // A path that cannot be read as a file gives false. Raising is kept for missing arguments and
    // for files that are there but malformed.
    EXPECT_FALSE(service.VerifyFile(dataDir() / "missing.xml", payload)) << "a missing file is not verified";
    EXPECT_FALSE(service.VerifyFile(dataDir(), payload)) << "a folder is not a signature file";

    // The file written here is the one that verified in the first case above. The different result
    // comes from the key handed to the constructor alone.
    AndroidAuthenticationService untrusting(SignatureFile(), payload, "");
    EXPECT_FALSE(untrusting.VerifyFile(Write("good.xml", DeviceFixtures::kSignedByTrustedKey), payload))
        << "without a trusted key nothing verifies";
}

TEST_F(SignatureFileTest, MissingArgumentsAndMalformedFilesRaise) {
    AndroidAuthenticationService service(SignatureFile(), DeviceFixtures::kPayload, DeviceFixtures::kTrustedKeyXml);
    // EXPECT_THROW would check the type only; the name of the parameter has to be read from the
    // caught exception. The failure line is reached only when nothing was thrown, and an exception
    // of another type leaves the test and fails it.
    try {
        service.VerifyFile("", DeviceFixtures::kPayload);
        ADD_FAILURE() << "an empty path raises";
    } catch (const Tamsel::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "filePath");
    }
    try {
        service.VerifyFile(SignatureFile(), "");
        ADD_FAILURE() << "an empty payload raises";
    } catch (const Tamsel::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "payload");
    }
    // Two ways to be malformed: XML whose elements are never closed, and sound XML whose signature
    // text has characters outside the base64 alphabet. Both raise before the payload matters, so
    // any text will do for it.
    EXPECT_THROW(service.VerifyFile(Write("bad.xml", "<RSAKeyValue><Signature>"), "x"), Tamsel::FormatException);
    EXPECT_THROW(
        service.VerifyFile(Write("bad.xml", "<RSAKeyValue><Signature>#not base64#</Signature></RSAKeyValue>"), "x"),
        Tamsel::FormatException);
}

TEST_F(SignatureFileTest, AVerifiedFileAsksTheJavaAuthenticatorAndItsAnswerRaisesUpdated) {
    // Platform and script have to be in place before the service is built, because its constructor
    // creates the Java object and hands over the proxy.
    Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
    auto authenticator = Engine::JavaBridge::Script(AndroidAuthenticationService::kAuthenticatorClass);
    std::shared_ptr<Engine::JavaProxy> proxy;
    authenticator->InstanceMembers()
        .On(AndroidAuthenticationService::kSetProxyMethod,
            [&proxy](const Engine::JavaArgs& args) {
                // get_if gives null when the argument is not a proxy. The variable then stays
                // empty, and the assertion after the construction reports it.
                if (const auto* p = std::get_if<std::shared_ptr<Engine::JavaProxy>>(&args.at(0).storage())) proxy = *p;
            })
        .On(AndroidAuthenticationService::kRefreshStatusMethod, [&proxy] {
            // The lambda holds the variable by reference, so it uses the proxy stored later by the
            // call above. The script answers true from within the refresh call itself.
            Engine::JavaBridge::CallProxy(proxy, AndroidAuthenticationService::kStatusRefreshedMethod, {true});
        });

    // Held by pointer so that the test can destroy the service midway and go on using the Java
    // object and the proxy.
    auto service = std::make_unique<AndroidAuthenticationService>(SignatureFile(), DeviceFixtures::kPayload,
                                                                  DeviceFixtures::kTrustedKeyXml);
    ASSERT_NE(proxy, nullptr) << "the service made itself the Java object's proxy";
    ASSERT_EQ(authenticator->Instances().size(), 1u);
    // Keeps a handle of the test's own, so the call counts and the disposed state can be read
    // after the service is gone.
    const auto javaObject = authenticator->Instances().front();
    const auto& java = *javaObject;
    int updates = 0;
    service->Updated.Add(
        Tamsel::Delegate<void(IAuthenticationService*)>(&updates, [&updates](IAuthenticationService*) { ++updates; }));

    service->Refresh();
    EXPECT_EQ(java.CallCount(AndroidAuthenticationService::kRefreshStatusMethod), 0) << "no signature file yet";

    Engine::ScopedLogCapture log;
    // The same content makes VerifyFile raise a FormatException. Refresh has to catch it, log it
    // with the file's name and leave Java unasked.
    Write("tamsel.xml", "<RSAKeyValue><Signature>");
    EXPECT_NO_THROW(service->Refresh()) << "a malformed file is logged, not raised out of the refresh";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "tamsel.xml"));
    EXPECT_EQ(java.CallCount(AndroidAuthenticationService::kRefreshStatusMethod), 0);

    // The third refresh is the first to reach Java, so the count goes from 0 to 1. The script
    // answers during that call, yet the service takes the answer over only when Frame() runs.
    Write("tamsel.xml", DeviceFixtures::kSignedByTrustedKey);
    service->Refresh();
    EXPECT_EQ(java.CallCount(AndroidAuthenticationService::kRefreshStatusMethod), 1);
    EXPECT_FALSE(service->IsAuthenticated()) << "the Java answer arrives in the next frame step";
    Frame();
    EXPECT_TRUE(service->IsAuthenticated());
    EXPECT_EQ(updates, 1);

    service.reset();
    EXPECT_TRUE(java.disposed()) << "the service let the Java object go";
    // The test still holds the proxy, so a late answer can arrive for a service that no longer
    // exists. The frame is needed because answers are delivered there, not in the call.
    Engine::JavaBridge::CallProxy(proxy, AndroidAuthenticationService::kStatusRefreshedMethod, {false});
    EXPECT_NO_FATAL_FAILURE(Frame()) << "an answer after the service went changes nothing";
}

}  // namespace

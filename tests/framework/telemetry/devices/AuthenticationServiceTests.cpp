// The internal-device service of each platform as the start-up makes it: the
// development variant on the desktop, the installed authenticator on Android
// (the package listing scripted on the Java side) and the native
// authenticator on iOS (its entry points scripted, its answer delivered on
// the main thread), and the module initializer that registers it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/NativeFunctions.h"
#include "framework/core/initialization/FrameworkSettings.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/telemetry/devices/AndroidInternalAppAuthenticationService.h"
#include "framework/telemetry/devices/AuthenticationInitializer.h"
#include "framework/telemetry/devices/AuthenticationSettings.h"
#include "framework/telemetry/devices/AuthenticationTypes.h"
#include "framework/telemetry/devices/iOSAuthenticationService.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Authentication::AuthenticationSettings;
using Tamsel::Authentication::Android::AndroidInternalAppAuthenticationService;
using Tamsel::Authentication::Initialization::AuthenticationInitializer;
using Tamsel::Authentication::iOS::iOSAuthenticationService;
using Tamsel::Authentication::Services::IAuthenticationService;

// On Android a device counts as internal when this exact id is among the installed packages.
constexpr const char* kAuthenticatorId = "com.example.authenticator";

/// Counts a service's Updated events.
struct UpdateCounter {
    // The delegate captures this object's address, so a counter must not be copied or moved while
    // its service can still raise Updated. Changes made before the counter is built are not
    // counted.
    explicit UpdateCounter(IAuthenticationService& service) {
        service.Updated.Add(
            Tamsel::Delegate<void(IAuthenticationService*)>(this, [this](IAuthenticationService*) { ++count; }));
    }
    int count = 0;
};

/// Starts the module the way the app's start-up does, with the shipped
/// framework settings (as the test changed them).
class StartedModule {
public:
    // The log capture sits in an inner scope so that it ends before Initialize runs; whatever the
    // start-up itself logs is not swallowed.
    StartedModule() {
        {
            Engine::ScopedLogCapture otherPackages;  // settings of packages this test does not link are skipped
            m_Initializer = Engine::DataAsset::CreateInstance<AuthenticationInitializer>();
        }
        m_Initializer->Initialize();
    }
    AuthenticationInitializer& initializer() { return *m_Initializer; }
    // Static because the service lives in the global registry and not in this object. It returns
    // null when the start-up registered nothing.
    static std::shared_ptr<IAuthenticationService> Service() {
        return Tamsel::Core::CoreServices::Get<IAuthenticationService>();
    }

private:
    std::shared_ptr<AuthenticationInitializer> m_Initializer;
};

class AuthenticationServiceTest : public EngineTesting::EngineTest {
protected:
    // The registry is global, so a service left in it would be found by the next test. It is
    // emptied while the engine fixture is still up, before the base class tears down.
    void TearDown() override {
        Tamsel::Core::CoreServices::Clear();
        EngineTest::TearDown();
    }

    // The types are registered once the engine fixture is ready and before a test creates the
    // initializer or asks for the settings.
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Authentication::RegisterAuthenticationTypes();
    }

    /// The shipped module settings, the authenticator's id set.
    static std::shared_ptr<AuthenticationSettings> Settings() {
        std::shared_ptr<AuthenticationSettings> settings;
        {
            Engine::ScopedLogCapture otherPackages;  // settings of packages this test does not link are skipped
            settings = Tamsel::Initialization::FrameworkSettings::Instance()->Get<AuthenticationSettings>();
        }
        // GoogleTest's ASSERT macros need a function returning void, so this uses EXPECT, which
        // carries on after a failure. The fallback on the next line then keeps the code below from
        // dereferencing null.
        EXPECT_NE(settings, nullptr) << "the shipped framework settings list the authentication settings";
        if (!settings) settings = Engine::DataAsset::CreateInstance<AuthenticationSettings>();
        // This changes the object that the framework settings handed out, so call Settings before
        // building a StartedModule, whose service is made from those settings.
        settings->SetAuthenticatorPackageId(kAuthenticatorId);
        return settings;
    }
    /// The Java side's package listing, answering `packages` (nothing: null).
    static std::shared_ptr<Engine::ScriptedJavaClass> ScriptListing(std::optional<std::vector<std::string>> packages) {
        auto listing = Engine::JavaBridge::Script(AndroidInternalAppAuthenticationService::kAppSecurityClass);
        // No value becomes an empty JavaValue, the Java null, whereas an empty vector becomes a
        // real answer that lists no packages. The service treats the two differently: null keeps
        // the last result, an empty list clears it.
        listing->Returns(AndroidInternalAppAuthenticationService::kInstalledPackagesMethod,
                         packages ? Engine::JavaValue(*packages) : Engine::JavaValue());
        return listing;
    }
};

TEST_F(AuthenticationServiceTest, OnTheDesktopOnlyADevelopmentBuildIsInternal) {
    for (const bool development : {true, false}) {
        SCOPED_TRACE(development ? "development build" : "release build");
        // Without this the second pass could find the service registered by the first.
        Tamsel::Core::CoreServices::Clear();
        // The flag is set before the module starts because the answer is checked without a further
        // Refresh.
        Engine::Application::setIsDevelopmentBuild(development);
        StartedModule module;
        EXPECT_TRUE(module.initializer().IsInitialized());
        const auto service = StartedModule::Service();
        ASSERT_NE(service, nullptr) << "the desktop's service is registered";
        EXPECT_EQ(service->IsAuthenticated(), development);

        // Attached after the start-up, so the start-up's own refresh is not counted.
        UpdateCounter updates(*service);
        service->Refresh();
        EXPECT_EQ(updates.count, 0) << "no change, no Updated";
        // The flag alone changes nothing until Refresh reads it. In the first pass the service
        // goes from true to false and the count from 0 to 1; in the second it goes from false to
        // true, again with one Updated.
        Engine::Application::setIsDevelopmentBuild(!development);
        service->Refresh();
        EXPECT_EQ(service->IsAuthenticated(), !development);
        EXPECT_EQ(updates.count, 1);
    }
}

TEST_F(AuthenticationServiceTest, APlatformWithoutAServiceRegistersNothing) {
    // The platform has to be set before the module starts, since the start-up chooses the service
    // by it.
    Engine::Application::setPlatform(Engine::RuntimePlatform::WindowsPlayer);
    StartedModule module;
    EXPECT_EQ(StartedModule::Service(), nullptr);
    EXPECT_FALSE(module.initializer().IsInitialized()) << "nothing registered: the module is not up";
}

TEST_F(AuthenticationServiceTest, OnAndroidTheInstalledAuthenticatorMarksTheDevice) {
    Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
    struct Case {
        const char* name;
        std::vector<std::string> packages;
        bool internal;
    };
    // The second list holds an id that merely begins with the authenticator's, so a prefix or
    // substring comparison would wrongly report the device as internal.
    for (const Case& c : {Case{"listed", {"com.other.app", kAuthenticatorId}, true},
                          Case{"not listed", {"com.other.app", "com.example.authenticator.fake"}, false}}) {
        SCOPED_TRACE(c.name);
        Tamsel::Core::CoreServices::Clear();
        ScriptListing(c.packages);
        // The start-up refreshes once; a listener added before that sees its one Updated.
        auto service = std::make_shared<AndroidInternalAppAuthenticationService>(kAuthenticatorId);
        UpdateCounter updates(*service);
        service->Refresh();
        EXPECT_EQ(service->IsAuthenticated(), c.internal);
        // In the unlisted case the value was false before and stays false, yet Updated is still
        // raised. The desktop service differs: it raises Updated only on a change.
        EXPECT_EQ(updates.count, 1) << "Updated once, changed or not";

        // Called for its effect on the settings: the service that the start-up makes then looks
        // for the same id as the one built by hand above.
        Settings();
        StartedModule module;
        ASSERT_NE(StartedModule::Service(), nullptr);
        EXPECT_EQ(StartedModule::Service()->IsAuthenticated(), c.internal) << "the start-up's own service";
    }
    // A key bundle left where the app's data once carried one is offered to nobody.
    std::filesystem::create_directories(dataDir() / "Raw/com.tamsel.authentication");
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before the next start-up.
    std::ofstream(dataDir() / "Raw/com.tamsel.authentication/tamsel.p12", std::ios::binary) << "key bundle";
    // The scheme is allowed so that an empty list of opened URLs means no link was tried, and not
    // that one was turned away.
    Engine::Application::setAllowedURLSchemes({"authenticator"});
    StartedModule again;
    EXPECT_TRUE(Engine::Application::openedURLs().empty()) << "no link carries a key to the authenticator app";
}

TEST_F(AuthenticationServiceTest, OnAndroidEveryRefreshRaisesUpdatedAndAFailedListingKeepsTheValue) {
    Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
    // The handle is kept so that the same scripted class can be made to throw further down.
    auto listing = ScriptListing(std::vector<std::string>{kAuthenticatorId});
    AndroidInternalAppAuthenticationService service(kAuthenticatorId);
    UpdateCounter updates(service);
    service.Refresh();
    service.Refresh();
    EXPECT_TRUE(service.IsAuthenticated());
    EXPECT_EQ(updates.count, 2);

    Engine::ScopedLogCapture log;
    // From here the Java call throws. Refresh has to catch that, log it as an error and keep the
    // earlier true.
    listing->Throws(AndroidInternalAppAuthenticationService::kInstalledPackagesMethod, "java.lang.SecurityException",
                    "no query permission");
    service.Refresh();
    EXPECT_TRUE(service.IsAuthenticated()) << "a failing listing keeps the value";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "no query permission"));
    ScriptListing(std::nullopt);
    service.Refresh();
    EXPECT_TRUE(service.IsAuthenticated()) << "a null listing keeps the value";
    // Two good refreshes, one that threw and one that got null make 4, so a failed listing raises
    // Updated as well.
    EXPECT_EQ(updates.count, 4);

    // An empty list is a valid answer, unlike null, so it replaces the stored true with false.
    ScriptListing(std::vector<std::string>{});
    service.Refresh();
    EXPECT_FALSE(service.IsAuthenticated()) << "an answer without the authenticator clears it";

    // The empty listing is still scripted at this point. Getting nullopt instead of an empty
    // vector therefore shows that the answer did not come from the Java side.
    Engine::Application::setPlatform(Engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(AndroidInternalAppAuthenticationService::GetInstalledPackages(), std::nullopt)
        << "off Android the Java side is never asked";
}

class iOSAuthenticationTest : public AuthenticationServiceTest {
protected:
    // The native entry points are scripted before any test builds a service, because the service's
    // constructor already passes its callback to the native side.
    void SetUp() override {
        AuthenticationServiceTest::SetUp();
        Engine::Application::setPlatform(Engine::RuntimePlatform::IPhonePlayer);
        auto& native = Engine::NativeFunctions::Library();
        // Keeps the proxy the service registers so that the fixture can answer through it. An
        // argument that holds no proxy leaves m_Callback as it was.
        native.On(iOSAuthenticationService::kSetRefreshStatusCallback, [this](const Engine::JavaArgs& args) {
            if (const auto* proxy = std::get_if<std::shared_ptr<Engine::JavaProxy>>(&args.at(0).storage()))
                m_Callback = *proxy;
        });
        // The native authenticator answers each refresh from its own thread.
        native.On(iOSAuthenticationService::kRefreshStatus, [this] {
            // m_NativeAnswer is read when a refresh happens, not when this handler is installed,
            // so a test sets it before calling Refresh.
            Engine::JavaBridge::CallProxy(m_Callback, iOSAuthenticationService::kCallbackMethod, {m_NativeAnswer});
        });
    }

    // Null until a service has registered its callback.
    std::shared_ptr<Engine::JavaProxy> m_Callback;
    bool m_NativeAnswer = false;
};

TEST_F(iOSAuthenticationTest, AnEnterpriseBuildIsInternalWhateverTheNativeAnswer) {
    // The bundle identifier contains the marker given as the second argument, which is what makes
    // this an enterprise build.
    iOSAuthenticationService service("com.example.rallux.enterprise", "enterprise");
    ASSERT_NE(m_Callback, nullptr) << "the native side was given the callback";
    EXPECT_TRUE(service.IsEnterprise());
    UpdateCounter updates(service);
    service.Refresh();
    EXPECT_FALSE(service.IsAuthenticated()) << "the answer arrives in the next frame step";
    Frame();
    EXPECT_TRUE(service.IsAuthenticated()) << "false from the native side, yet an enterprise build";
    EXPECT_EQ(updates.count, 1);
    // The native answer is false again and the enterprise build still resolves to true, so nothing
    // changes and the count stays at 1.
    service.Refresh();
    Frame();
    EXPECT_EQ(updates.count, 1) << "an answer that changes nothing raises nothing";
}

TEST_F(iOSAuthenticationTest, AStoreBuildFollowsTheNativeAuthenticator) {
    auto settings = Settings();
    // Identifier and marker are set before the module starts. This identifier does not contain the
    // marker, so the native answer alone decides.
    settings->SetBundleIdentifier("com.example.rallux");
    settings->SetEnterpriseMarker("enterprise");
    StartedModule module;
    const auto service = StartedModule::Service();
    ASSERT_NE(service, nullptr);
    UpdateCounter updates(*service);
    // Lets an answer to the start-up's refresh arrive. It is false, the same as the service's
    // initial value, so the counter stays at 0.
    Frame();
    EXPECT_FALSE(service->IsAuthenticated());
    EXPECT_EQ(updates.count, 0);

    // The answer goes from false to true and back to false, each delivered by a frame step, which
    // gives the two Updated events counted below.
    m_NativeAnswer = true;
    service->Refresh();
    Frame();
    EXPECT_TRUE(service->IsAuthenticated());
    m_NativeAnswer = false;
    service->Refresh();
    Frame();
    EXPECT_FALSE(service->IsAuthenticated());
    EXPECT_EQ(updates.count, 2);

    Tamsel::Core::CoreServices::Clear();
    Engine::JavaBridge::CallProxy(m_Callback, iOSAuthenticationService::kCallbackMethod, {true});
    EXPECT_NO_FATAL_FAILURE(Frame()) << "a late answer after the service went changes nothing";
}

}  // namespace

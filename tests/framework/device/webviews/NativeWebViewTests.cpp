// The in-app web view: what the manager hands the platform, the allow and
// deny lists enforced by host, one page at a time, input suspended while a
// page is open, and the native side's reports by name. Away from Android
// the page goes to the system's address handler and closes in the next
// frame.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/NativeCalls.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/Exceptions.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/platforms/IPlatformService.h"
#include "framework/device/webviews/NativeWebViewConfiguration.h"
#include "framework/device/webviews/NativeWebViewManager.h"
#include "framework/device/webviews/NativeWebViewRestrictionsListener.h"
#include "framework/device/webviews/NativeWebViewWorker.h"
#include "framework/device/webviews/WebViewsInitializer.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::WebViews::NativeWebViewConfiguration;
using Tamsel::WebViews::NativeWebViewManager;
using Tamsel::WebViews::NativeWebViewOption;

// Fixture for the manager's tests. Each test starts with one allowed host, an empty deny list, a
// log it can count in, and an event system whose enabled flag shows whether input is suspended.
class NativeWebViewTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Installed before the manager is fetched and configured, so whatever those steps log is
        // captured as well.
        Engine::Debug::logger().setLogHandler(m_Log);
        m_Configuration = std::make_shared<NativeWebViewConfiguration>();
        m_Configuration->SetLists({"rallux.invalid"}, {});
        m_Manager = NativeWebViewManager::Instance();
        // A fatal failure inside SetUp makes GoogleTest skip the test body, so the tests can use
        // m_Manager without checking it again.
        ASSERT_NE(m_Manager, nullptr);
        m_Manager->SetConfiguration(m_Configuration);
        // The manager suspends input by switching event systems off, so one has to exist before a
        // page opens or the tests would have no flag to observe.
        m_Events = Engine::GameObject::Create("Events")->AddComponent<Engine::EventSystem>();
    }
    // Counts log entries, not occurrences: an entry holding the text twice adds one. The match is
    // a case-sensitive substring search, so a fragment of a message is enough.
    std::size_t Logged(std::string_view text) const {
        std::size_t count = 0;
        for (const auto& entry : m_Log->Entries())
            if (entry.message.find(text) != std::string::npos) ++count;
        return count;
    }

    // GoogleTest builds a new fixture object for each test, so this handler starts empty and the
    // exact counts in the tests hold. The logger shares ownership of it.
    std::shared_ptr<Engine::CaptureLogHandler> m_Log = std::make_shared<Engine::CaptureLogHandler>();
    std::shared_ptr<NativeWebViewConfiguration> m_Configuration;
    // Borrowed pointers: the fixture deletes neither the manager nor the event system, which
    // belongs to its game object.
    NativeWebViewManager* m_Manager = nullptr;
    Engine::EventSystem* m_Events = nullptr;
};

// Needs no engine fixture, since the configuration decides from its two lists and the address
// alone.
TEST(NativeWebViewConfigurationTest, AllowsByHostAgainstTheAllowListElseTheDenyList) {
    NativeWebViewConfiguration configuration;
    struct Case {
        std::vector<std::string> allow, deny;
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {{"rallux.invalid"}, {}, "https://rallux.invalid/privacy", true},
        {{"rallux.invalid"}, {}, "https://help.RALLUX.invalid:443/faq?x=1", true},
        {{"rallux.invalid"}, {}, "https://evilrallux.invalid/", false},
        {{"rallux.invalid"}, {}, "https://rallux.invalid@evil.example/", false},
        {{"rallux.invalid"}, {"rallux.invalid"}, "https://rallux.invalid/", true},  // the allow list decides
        {{}, {"evil.example"}, "http://evil.example/", false},
        {{}, {"evil.example"}, "http://fine.example/", true},
        {{}, {}, "javascript:alert(1)", false},
        {{}, {}, "file:///etc/passwd", false},
    };
    // One configuration serves all rows, so SetLists has to replace the former lists. If allowed
    // hosts piled up, fine.example would be refused by the rallux.invalid entry left from the
    // first rows.
    for (const Case& c : cases) {
        configuration.SetLists(c.allow, c.deny);
        EXPECT_EQ(configuration.Allows(c.url), c.allowed) << c.url;
    }
    // Several hosts are joined by a comma without a space, in the order given.
    configuration.SetLists({"a.invalid", "b.invalid"}, {});
    EXPECT_EQ(configuration.Whitelist(), "a.invalid,b.invalid");
}

TEST_F(NativeWebViewTest, OpeningSuspendsInputAndTheNextFrameClosesIt) {
    int closed = 0;
    // The default-constructed option in the middle carries no setting; the open has to accept it
    // and still succeed with the options around it.
    ASSERT_TRUE(m_Manager->OpenNativeWebView("https://rallux.invalid/privacy",
                                             {NativeWebViewOption::OnClose([&] { ++closed; }), NativeWebViewOption{},
                                              NativeWebViewOption::SetScrollable(true)}));
    EXPECT_TRUE(m_Manager->IsOpen());
    EXPECT_FALSE(m_Events->enabled()) << "input is off while the page is open";
    ASSERT_FALSE(Engine::Application::openedURLs().empty());
    EXPECT_EQ(Engine::Application::openedURLs().back(), "https://rallux.invalid/privacy");
    // Away from Android the calls meant for the platform show up in the log, so the text of an
    // entry tells both the method and its argument.
    EXPECT_EQ(Logged("SetupDomainWhitelist(rallux.invalid)"), 1u) << "only the allow list is sent";
    EXPECT_EQ(Logged("SetupDomainBlacklist"), 0u);

    // The refused call must leave the first page alone: the close counted further down still
    // belongs to the privacy page.
    EXPECT_FALSE(m_Manager->OpenNativeWebView("https://rallux.invalid/other")) << "one page at a time";
    EXPECT_EQ(Logged("already open"), 1u);

    // The limit of five frames turns a page that never closes into a failed check instead of an
    // endless loop.
    for (int frame = 0; frame < 5 && m_Manager->IsOpen(); ++frame) Frame();
    EXPECT_FALSE(m_Manager->IsOpen());
    EXPECT_TRUE(m_Events->enabled()) << "input comes back";
    EXPECT_EQ(closed, 1);
}

TEST_F(NativeWebViewTest, RefusesAHostOutsideTheAllowList) {
    // The size is taken first and compared later, so the check does not depend on the list of
    // opened addresses being empty at the start.
    const std::size_t opened = Engine::Application::openedURLs().size();
    EXPECT_FALSE(m_Manager->OpenNativeWebView("https://elsewhere.example/"));
    EXPECT_EQ(Engine::Application::openedURLs().size(), opened);
    EXPECT_FALSE(m_Manager->IsOpen());
    EXPECT_TRUE(m_Events->enabled());
    EXPECT_EQ(Logged("is not allowed"), 1u);
}

// Reports are passed in directly and no frame runs, so the automatic close of the next frame
// cannot interfere. What changes here comes from the names alone.
TEST_F(NativeWebViewTest, ReportsAreTakenByTheirExactName) {
    int closed = 0, timedOut = 0;
    m_Manager->OpenNativeWebView("https://rallux.invalid/", {NativeWebViewOption::OnClose([&] { ++closed; }),
                                                             NativeWebViewOption::OnTimeout([&] { ++timedOut; })});
    m_Manager->HandleWebViewCallback("close");
    m_Manager->HandleWebViewCallback("Nonsense");
    EXPECT_EQ(closed, 0) << "lower case is no report";
    m_Manager->HandleWebViewCallback("Timeout");
    EXPECT_EQ(timedOut, 1);
    EXPECT_TRUE(m_Manager->IsOpen()) << "a timeout leaves the page open";
    m_Manager->HandleWebViewCallback("Close");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(m_Manager->IsOpen());
    // The callbacks go with the page: a report arriving after the close must not run the old
    // page's timeout handler, so the count stays at 1.
    m_Manager->HandleWebViewCallback("Timeout");  // no callback any more: only the notice
    EXPECT_EQ(timedOut, 1);
}

TEST_F(NativeWebViewTest, OnAndroidThePageOpensInTheAppsClassWithMultiTouchOffUntilItCloses) {
    // Has to be set before the page opens, so that the page goes to the app's Java class and not
    // to the system's address handler.
    Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
    // Scripts the Java class under the very name the worker uses, so the test can count its calls
    // and read their arguments.
    const auto controller =
        Engine::JavaBridge::Script(std::string(Tamsel::WebViews::NativeWebViewWorker::JavaClassName));
    // Only ShowWebView gets a scripted result. The setup methods stay without one, which produces
    // the "not implemented" notices counted at the end; they must not keep the page from opening.
    controller->Returns("ShowWebView", {});
    // Both starting values are needed: with true alone, a close that simply switched multi-touch
    // on would pass too.
    for (const bool multiTouch : {true, false}) {
        Engine::Input::setMultiTouchEnabled(multiTouch);
        // The call count runs on through both passes, so each pass compares with its own starting
        // value.
        const int shown = controller->CallCount("ShowWebView");
        ASSERT_TRUE(
            m_Manager->OpenNativeWebView("https://rallux.invalid/help", {NativeWebViewOption::SetZoomable(true)}));
        EXPECT_EQ(controller->CallCount("ShowWebView"), shown + 1);
        // Reading the latest call also requires ShowWebView to be the last one made while opening.
        EXPECT_EQ(controller->Calls().back().args.at(0).As<std::string>("ShowWebView"), "https://rallux.invalid/help");
        EXPECT_FALSE(Engine::Input::multiTouchEnabled()) << "multi-touch is off while the page is open";
        // Away from Android the page would have closed by now; here frames alone must not close
        // it.
        for (int frame = 0; frame < 3; ++frame) Frame();
        EXPECT_TRUE(m_Manager->IsOpen()) << "on Android the page stays until the app's class reports";

        // No frame runs before the next check, so the close call itself has to restore
        // multi-touch. The page counts as open until the report arrives in a later frame.
        NativeWebViewManager::CloseNativeWebView();
        EXPECT_EQ(Engine::Input::multiTouchEnabled(), multiTouch) << "the flag from before the page comes back";
        for (int frame = 0; frame < 3 && m_Manager->IsOpen(); ++frame) Frame();
        EXPECT_FALSE(m_Manager->IsOpen()) << "the close report arrives in a frame step";
        EXPECT_TRUE(m_Events->enabled());
    }
    // One notice per pass, hence two. The zoom call comes from the SetZoomable option, the
    // allow-list call from the configuration.
    EXPECT_EQ(Logged("Method SetupAllowZooming is not implemented on this platform"), 2u);
    EXPECT_EQ(Logged("Method SetupDomainWhitelist is not implemented on this platform"), 2u);
    EXPECT_EQ(NativeWebViewManager::GetCurrentURL(), "");
}

// The null entry must be passed over while the real one is still switched. An empty list is
// treated as a missing argument and throws instead of doing nothing.
TEST_F(NativeWebViewTest, SetEnabledSkipsNullsAndRefusesAnEmptyList) {
    NativeWebViewManager::SetEnabled<Engine::EventSystem>({m_Events, nullptr}, false);
    EXPECT_FALSE(m_Events->enabled());
    EXPECT_THROW(NativeWebViewManager::SetEnabled<Engine::EventSystem>({}, true), Tamsel::ArgumentNullException);
}

// A platform service with a version chosen by the test. The other members give neutral answers,
// except UriHandler, which must return a reference, has none to give and so throws.
class FixedVersionPlatform : public Tamsel::Platform::IPlatformService {
public:
    explicit FixedVersionPlatform(std::optional<Tamsel::Platform::Version> version) : m_Version(version) {}
    Engine::OperatingSystemFamily Family() const override { return {}; }
    std::string Name() const override { return "Test"; }
    Engine::RuntimePlatform Type() const override { return Engine::RuntimePlatform::Android; }
    Tamsel::Platform::IUriHandler& UriHandler() override { throw std::logic_error("unused"); }
    std::optional<Tamsel::Platform::Version> Version() const override { return m_Version; }
    std::shared_ptr<Tamsel::Platform::INativeDialog> CreateNativeDialog() override { return nullptr; }
    std::shared_ptr<Tamsel::Platform::INativeSpinner> CreateNativeSpinner() override { return nullptr; }
    bool IsInstalled(std::string_view) override { return false; }
    void LogNative(std::string_view, std::string_view) override {}
    void OpenAppSettings() override {}
    std::string GetDeviceFamily() const override { return {}; }
    std::string GetDeviceType() const override { return {}; }
    float GetScreenSizeInchesRounded() const override { return 0.0f; }

private:
    std::optional<Tamsel::Platform::Version> m_Version;
};

TEST_F(NativeWebViewTest, TheRestrictionNoticeNamesTheSettingOfTheSystemVersion) {
    using Tamsel::Platform::Version;
    using Tamsel::WebViews::NativeWebViewRestrictionsListener;
    // The service flag separates a service that does not know its version from no service at all;
    // both must fall back to RestrictedKey.
    struct Case {
        std::optional<Version> version;
        bool service;
        std::string_view key;
    };
    // The major version decides, with 12 as the first to use the newer key: 12.0 sits on the
    // boundary, while 11.9 stays below it whatever its minor number.
    const Case cases[] = {
        {Version(12, 0), true, NativeWebViewRestrictionsListener::RestrictedFrom12Key},
        {Version(17, 4), true, NativeWebViewRestrictionsListener::RestrictedFrom12Key},
        {Version(11, 9), true, NativeWebViewRestrictionsListener::RestrictedKey},
        {std::nullopt, true, NativeWebViewRestrictionsListener::RestrictedKey},
        {std::nullopt, false, NativeWebViewRestrictionsListener::RestrictedKey},
    };
    for (const Case& c : cases) {
        // Each Set replaces the service of the previous row, and null leaves none in place, so the
        // listener has to ask for the version afresh on each call.
        if (c.service)
            Tamsel::Core::CoreServices::Set<Tamsel::Platform::IPlatformService>(
                std::make_shared<FixedVersionPlatform>(c.version));
        else
            Tamsel::Core::CoreServices::Set<Tamsel::Platform::IPlatformService>(nullptr);
        EXPECT_EQ(NativeWebViewRestrictionsListener::RestrictedMessageKey(), c.key)
            << (c.version ? c.version->Major() : -1);
    }

    // Native code reaches the listener by its object's name.
    NativeWebViewRestrictionsListener::Initialize();
    // The name is part of the contract with native code: renaming the object would cut off its
    // messages without any compile error.
    ASSERT_NE(Engine::GameObject::Find("NativeWebViewRestrictionsListener"), nullptr);
    ASSERT_NE(Engine::FindObjectOfType<NativeWebViewRestrictionsListener>(), nullptr);
}

TEST_F(NativeWebViewTest, TheStartUpModuleReportsSuccessAtOnce) {
    auto initializer = Engine::DataAsset::CreateInstance<Tamsel::WebViews::WebViewsInitializer>();
    bool succeeded = false;
    // The handler has to be added before Initialize, because success is raised inside that call
    // and no frame runs; a later subscriber would miss it.
    initializer->Succeeded.Add([&](Tamsel::Initialization::ScriptableInitializer*) { succeeded = true; });
    initializer->Initialize();
    EXPECT_TRUE(succeeded);
    EXPECT_TRUE(initializer->IsInitialized());
}

}  // namespace

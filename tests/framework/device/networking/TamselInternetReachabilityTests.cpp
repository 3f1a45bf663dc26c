/*
 * Checks how a reachability status is formed and announced from three sources: reports passed to
 * the callback, the engine's own value (set here through an override) and a status forced through
 * the setter. The fixture starts with the engine unreachable and collects what the static
 * ReachabilityChanged event raises, so a test can compare the current answer with the list of
 * changes. The platform, a Java script or another starting value is set before the first call of
 * Reachability(), which obtains the instance. Engine changes and native messages arrive with
 * frames, while direct reports and forced values act at once.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/net/InternetReachability.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/NativeCalls.h"
#include "engine/platform/ScriptedJava.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::NetworkReachability;
using Tamsel::Networking::TamselInternetReachability;

class ReachabilityTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::InternetReachability::SetOverride(NetworkReachability::NotReachable);
        Frame();
    }
    void TearDown() override {
        Engine::InternetReachability::SetOverride(std::nullopt);
        EngineTest::TearDown();
    }

    /// The instance, with every ReachabilityChanged recorded.
    TamselInternetReachability& Reachability() {
        TamselInternetReachability* reachability = TamselInternetReachability::Instance();
        // The handler is added after Instance() returns, so a change raised while the instance is
        // being created is not recorded. The flag keeps later calls from adding a second handler.
        if (!m_Listening) {
            TamselInternetReachability::ReachabilityChanged().Add(
                Tamsel::Delegate<void(bool)>(this, [this](bool reachable) { changes.push_back(reachable); }));
            m_Listening = true;
        }
        return *reachability;
    }

    std::vector<bool> changes;

private:
    bool m_Listening = false;
};

TEST_F(ReachabilityTest, ReportsCountAsReachableOnlyForTrueInAnyCaseAndRaiseOnlyOnChange) {
    TamselInternetReachability& reachability = Reachability();
    ASSERT_FALSE(reachability.IsInternetReachable()) << "no report and the engine unreachable";
    struct Case {
        const char* status;
        bool reachable;
    };
    std::vector<bool> expected;
    bool last = false;
    // Of these seven, the status flips at TRUE, False, tRuE and yes, so expected ends as true,
    // false, true, false. The trailing space in the last case shows that the text is compared
    // untrimmed.
    for (const Case& c : {Case{"TRUE", true}, Case{"true", true}, Case{"False", false}, Case{"tRuE", true},
                          Case{"yes", false}, Case{"", false}, Case{"true ", false}}) {
        reachability.InternetIsReachableCallback(c.status);
        EXPECT_EQ(reachability.IsInternetReachable(), c.reachable) << '"' << c.status << '"';
        if (c.reachable != last) expected.push_back(c.reachable);
        last = c.reachable;
    }
    EXPECT_EQ(changes, expected) << "a repeated status raises nothing";
}

TEST_F(ReachabilityTest, WithoutReportsTheEngineValueCountsAndItsChangesAreReported) {
    // Reachable before the instance exists, so the starting value is no change: the first entry
    // recorded below is the later loss.
    Engine::InternetReachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    Frame();
    TamselInternetReachability& reachability = Reachability();
    EXPECT_TRUE(reachability.IsInternetReachable());
    EXPECT_EQ(reachability.NetworkReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Engine::InternetReachability::SetOverride(NetworkReachability::NotReachable);
    Frames(2);
    EXPECT_FALSE(reachability.IsInternetReachable());
    Engine::InternetReachability::SetOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
    Frames(2);
    EXPECT_TRUE(reachability.IsInternetReachable());
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(ReachabilityTest, TheFailRateFailsItsShareOfReadsWithDrawsOfItsOwn) {
    TamselInternetReachability& reachability = Reachability();
    reachability.InternetIsReachableCallback("true");
    auto passes = [&](int reads) {
        int passed = 0;
        for (int i = 0; i < reads; ++i) passed += reachability.IsInternetReachable() ? 1 : 0;
        return passed;
    };
    TamselInternetReachability::SetFailRate(1.0f);
    EXPECT_EQ(passes(200), 0);
    TamselInternetReachability::SetFailRate(0.5f);
    const int half = passes(2000);
    // The count varies by chance: 2000 reads at one half average 1000 with a standard deviation of
    // about 22, so limits 200 away practically never fail by luck.
    EXPECT_GT(half, 800);
    EXPECT_LT(half, 1200);
    EXPECT_EQ(Engine::PlayerPrefs::GetFloat(TamselInternetReachability::FailRateKey), 0.5f);

    // The game's seeded sequence is the same with or without reads between its draws.
    Engine::Random::InitState(7);
    const float first = Engine::Random::value();
    // Same seed again, this time with 50 reads before the draw. The rate is still 0.5, so those
    // reads have to draw; at 0 the check could pass without proving anything.
    Engine::Random::InitState(7);
    (void)passes(50);
    EXPECT_EQ(Engine::Random::value(), first);
    TamselInternetReachability::SetFailRate(0.0f);
    EXPECT_EQ(passes(100), 100);
}

TEST_F(ReachabilityTest, AForcedStatusWhilePlayingBehavesLikeAReportAndStaysUntilChanged) {
    Engine::InternetReachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    Frame();
    TamselInternetReachability& reachability = Reachability();
    ASSERT_TRUE(reachability.IsInternetReachable());
    reachability.SetNetworkReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(changes, std::vector<bool>{false});
    // Frames in which the engine's reachable value would be picked up if the forced one did not
    // take precedence.
    Frames(3);
    EXPECT_EQ(reachability.NetworkReachability(), NetworkReachability::NotReachable) << "the engine says reachable";
    EXPECT_FALSE(reachability.IsInternetReachable());
    EXPECT_EQ(changes, std::vector<bool>{false}) << "the engine's value is not reported over the forced one";
    reachability.SetNetworkReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    // Written straight to the store, past the setter. The getter follows at once, so the forced
    // status is read from PlayerPrefs, and a number outside the known values falls back to
    // NotReachable.
    Engine::PlayerPrefs::SetInt(TamselInternetReachability::NetworkStatusKey, 9);
    EXPECT_EQ(reachability.NetworkReachability(), NetworkReachability::NotReachable) << "an unknown value";
}

TEST_F(ReachabilityTest, TheNativeSideReportsByTheObjectsNameInAFrameStep) {
    TamselInternetReachability& reachability = Reachability();
    EXPECT_EQ(reachability.gameObject()->name(), "TamselInternetReachability");
    // The target is found by object name and method name as text, so renaming either breaks the
    // native side without a compile error.
    Engine::NativeCalls::SendMessage("TamselInternetReachability", "InternetIsReachableCallback", "true");
    EXPECT_TRUE(changes.empty()) << "delivered in the frame, not on the sender's call";
    Frame();
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_TRUE(reachability.IsInternetReachable());

    // Destroying the object drops every handler.
    Engine::Object::DestroyImmediate(reachability.gameObject());
    // The event is static and can still be asked after the object is gone; the reachability
    // reference must not be used from here on.
    EXPECT_EQ(TamselInternetReachability::ReachabilityChanged().Count(), 0u);
}

TEST_F(ReachabilityTest, OnAndroidTheJavaSideIsToldTheObjectsName) {
    Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
    // Platform and scripted class come before the instance, which passes its object's name to the
    // Java side when it is created.
    auto java = Engine::JavaBridge::Script(std::string(TamselInternetReachability::JavaClassName));
    std::vector<std::string> names;
    java->On(std::string(TamselInternetReachability::InitializeMethod),
             [&](const Engine::JavaArgs& args) { names.push_back(args.at(0).As<std::string>("name")); });
    Engine::InternetReachability::SetOverride(NetworkReachability::NotReachable);
    TamselInternetReachability& reachability = Reachability();
    EXPECT_EQ(names, std::vector<std::string>{"TamselInternetReachability"});
    reachability.InternetIsReachableCallback("true");
    EXPECT_TRUE(reachability.IsInternetReachable());
    reachability.InternetIsReachableCallback("false");
    // The last report was false, so an engine value of reachable would add a third entry, true, if
    // it were still polled here.
    Engine::InternetReachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    Frames(2);
    EXPECT_EQ(changes, (std::vector<bool>{true, false})) << "on Android only the Java side reports";
}

}  // namespace

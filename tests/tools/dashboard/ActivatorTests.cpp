// The corner gesture: three taps, each within 0.4 s of the one before, in the
// top-right zone; the release build's conditions and its once-a-run gate.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "framework/meta/agegates/AccessCodeAgeGate.h"
#include "tests/support/CanvasTaps.h"
#include "tests/tools/dashboard/DashboardTestSupport.h"
#include "tools/dashboard/DashboardActivator.h"
#include "tools/dashboard/DashboardConfiguration.h"

namespace DashboardActivatorTesting {

using DashboardTesting::DashboardTest;
using Tamsel::AgeGates::AccessCodeAgeGate;
using Tamsel::Debugging::Dashboard::DashboardActivator;
using Tamsel::Debugging::Dashboard::Configurations::DashboardConfiguration;

// The tests drive one activator in two ways: by handing tap times straight to InputOccurred, or by
// scripting touches that reach it while frames run. The resolution is fixed because the zone's
// edges are worked out from it. The access code and the used-this-session flag are static, so they
// outlive the activator and have to be reset.
class ActivatorTest : public DashboardTest {
protected:
    void SetUp() override {
        DashboardTest::SetUp();
        Engine::Screen::SetResolution(1280, 720);
        activator = Engine::GameObject::Create("Activator")->AddComponent<DashboardActivator>();
    }
    void TearDown() override {
        // The code is held statically and would otherwise carry over into the next test.
        AccessCodeAgeGate::ResetAccessCode();
        DashboardTest::TearDown();
    }
    /// The gestures the taps completed.
    int Gestures(const std::vector<float>& times) {
        int gestures = 0;
        // InputOccurred answers true just for the tap that completes a gesture. The activator
        // keeps its tap count between calls, so a burst may span two calls of this helper.
        for (float t : times) gestures += activator->InputOccurred(t) ? 1 : 0;
        return gestures;
    }
    DashboardActivator* activator = nullptr;
};

TEST_F(ActivatorTest, ThreeTapsEachWithinTheIntervalOfTheLastMakeAGesture) {
    struct Case {
        std::vector<float> times;
        int gestures;
    };
    // The first row lasts 0.6 s in all and still counts, since each gap is 0.3 s. In the second
    // the last gap is 0.45 s, which is too long. The third goes on from there, and its taps at
    // 0.75, 0.9 and 1.0 make the gesture.
    const std::vector<Case> cases = {
        {{0.0f, 0.3f, 0.6f}, 1},
        {{0.0f, 0.3f, 0.75f}, 0},                   // the third tap starts a new burst
        {{0.0f, 0.3f, 0.75f, 0.9f, 1.0f}, 1},       // ... which the next two complete
        {{0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, 2},  // six quick taps: twice
        {{0.0f, 0.1f, 0.2f, 0.3f, 0.4f}, 1},        // a fourth tap starts a new count
    };
    for (const Case& c : cases) {
        // A new activator for each row, since some rows end with taps still counted: the second
        // leaves one behind.
        activator = Engine::GameObject::Create("Fresh")->AddComponent<DashboardActivator>();
        EXPECT_EQ(Gestures(c.times), c.gestures) << "taps ending at " << c.times.back();
    }
}

TEST_F(ActivatorTest, OnlyTheTopRightZoneCounts) {
    // The template's zone: a tenth of the width and of the height.
    EXPECT_TRUE(activator->IsInZone({1279.0f, 719.0f}));
    // The zone's inner corner belongs to it: 1280 - 128 = 1152 and 720 - 72 = 648. One pixel less
    // in either direction is outside. The y axis grows upwards, so the top has the large values.
    EXPECT_TRUE(activator->IsInZone({1152.0f, 648.0f}));
    EXPECT_FALSE(activator->IsInZone({1151.0f, 719.0f}));
    EXPECT_FALSE(activator->IsInZone({1279.0f, 647.0f}));
    EXPECT_FALSE(activator->IsInZone({10.0f, 710.0f}));
}

TEST_F(ActivatorTest, ScriptedTapsOutsideTheZoneNeitherCountNorBreakABurst) {
    const Engine::Vector2 corner{1270.0f, 710.0f};
    const Engine::Vector2 elsewhere{640.0f, 360.0f};
    std::vector<EngineTesting::Fingers> frames;
    // Taps elsewhere are put between the corner taps: if they broke the burst, the three corner
    // taps would never complete it.
    for (Engine::Vector2 at : {corner, elsewhere, corner, elsewhere, corner})
        for (auto& frame : EngineTesting::TapFrames(at)) frames.push_back(frame);
    Frames(EngineTesting::ScriptCanvasTouches(frames));
    EXPECT_TRUE(DashboardActivator::AccessCodeUsedThisSession()) << "the three corner taps opened the dashboard";

    // The first half left the session flag set, so it must be cleared before the check that taps
    // elsewhere alone do not open anything.
    DashboardActivator::ResetStatics();
    frames.clear();
    for (int i = 0; i < 3; ++i)
        for (auto& frame : EngineTesting::TapFrames(elsewhere)) frames.push_back(frame);
    Frames(EngineTesting::ScriptCanvasTouches(frames));
    EXPECT_FALSE(DashboardActivator::AccessCodeUsedThisSession());
    EXPECT_EQ(activator->TapCount(), 0);
}

TEST_F(ActivatorTest, AReleaseBuildNeedsTheSwitchAnInternalDeviceAndADeployedCodeAndAsksOncePerRun) {
    Engine::Application::setIsDevelopmentBuild(false);
    int gatesShown = 0;
    // Keeps the gate's success callback, so the test can look at the state between the gate being
    // shown and being passed.
    std::function<void()> passGate;
    DashboardActivator::SetAccessGate([&](std::function<void()> onSuccess) {
        ++gatesShown;
        passGate = std::move(onSuccess);
        return true;
    });
    auto configuration = Engine::DataAsset::CreateInstance<DashboardConfiguration>();
    DashboardActivator::UseConfiguration(configuration);
    const std::vector<float> gesture = {0.0f, 0.1f, 0.2f};
    // The taps are 0.1 s apart. Callers move the start on by 10 s each time, so the end of one
    // burst never joins the next.
    auto gestureAt = [&](float start) {
        std::vector<float> times;
        for (float t : gesture) times.push_back(start + t);
        Gestures(times);
    };

    struct Case {
        bool enabled;
        bool registered;
        bool internal;
        const char* code;
    };
    float start = 0.0f;
    // The rows fail one condition at a time. The first has the switch off, the second has no
    // authentication service, so its internal value is not used, and the third has a service that
    // answers no.
    for (const Case& c : std::vector<Case>{{false, true, true, "12345"},
                                           {true, false, false, "12345"},
                                           {true, true, false, "12345"},
                                           {true, true, true, ""}}) {
        configuration->Enabled = c.enabled;
        if (c.registered)
            SetInternalDevice(c.internal);
        else
            Tamsel::Core::CoreServices::Set<Tamsel::Authentication::Services::IAuthenticationService>(nullptr);
        AccessCodeAgeGate::SetAccessCode(c.code);
        gestureAt(start += 10.0f);
        EXPECT_EQ(gatesShown, 0) << "enabled " << c.enabled << ", internal " << c.internal << ", code '" << c.code
                                 << "': the gesture is ignored without a sign";
        EXPECT_FALSE(DashboardActivator::AccessCodeUsedThisSession());
    }

    // The same gesture now gets through with the conditions met together, which shows that the
    // refusals above came from the conditions and not from the taps.
    configuration->Enabled = true;
    SetInternalDevice(true);
    AccessCodeAgeGate::SetAccessCode("12345");
    gestureAt(start += 10.0f);
    ASSERT_EQ(gatesShown, 1);
    EXPECT_FALSE(DashboardActivator::AccessCodeUsedThisSession()) << "nothing opens before the gate is passed";
    // Stands for the user passing the gate.
    passGate();
    EXPECT_TRUE(DashboardActivator::AccessCodeUsedThisSession());
    gestureAt(start += 10.0f);
    gestureAt(start += 10.0f);
    EXPECT_EQ(gatesShown, 1) << "later gestures of the run skip the gate";
    // The gate refers to this test's local variables, so it is taken out before they go.
    DashboardActivator::SetAccessGate(nullptr);
}

}  // namespace DashboardActivatorTesting

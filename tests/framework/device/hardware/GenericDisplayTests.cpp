// The display: its content area between the aspect limits, density and
// orientation, and its per-frame check, which records a size change in one
// frame (applying the profile that fits, or the split-screen profile) and
// raises AspectRatioChanged once, in the next.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/PlayerLoop.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "framework/core/Exceptions.h"
#include "framework/core/utilities/PlayerLoopHooks.h"
#include "framework/device/hardware/GenericDisplay.h"
#include "framework/device/hardware/ScreenAspectProfile.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::ScreenOrientation;
using Tamsel::Hardware::GenericDisplay;
using Tamsel::Hardware::IDisplay;
using Tamsel::Hardware::IScreenAspectProfile;

/// A profile that counts how often it was applied.
class CountingProfile : public IScreenAspectProfile {
public:
    // Both bounds are taken as given. The tests rely on ranges that touch or overlap, such as 0 to
    // 1 beside 1 to 10, so an aspect of exactly 1 fits both of those.
    CountingProfile(float min, float max) : m_Min(min), m_Max(max) {}
    void Apply() const override { ++applied; }
    bool IsApplicable(float aspect) const override { return m_Min <= aspect && aspect <= m_Max; }
    // Mutable because Apply is const in the interface, and counting is the one thing this profile
    // does when it is applied.
    mutable int applied = 0;

private:
    float m_Min;
    float m_Max;
};

class GenericDisplayTest : public EngineTesting::EngineTest {
protected:
    /// The main display as a device whose screen is `width` x `height`, the
    /// app filling it; `changes` counts AspectRatioChanged.
    std::unique_ptr<GenericDisplay> MainDisplay(int width, int height) {
        // The screen and the window get the same size, so the app starts out full screen. Both are
        // set before the display is built because tests read AspectRatio before any frame has run.
        Engine::Display::SetMainSystemSize(width, height);
        Engine::Screen::SetResolution(width, height);
        auto display = std::make_unique<GenericDisplay>(&Engine::Display::main());
        // The handler writes to the fixture, which outlives the display because each test holds
        // the returned pointer as a local.
        display->AspectRatioChanged().Add([this](IDisplay*) { ++changes; });
        return display;
    }
    // Starts at 0 in each test, since the test library builds a new fixture object for each one.
    int changes = 0;
};

TEST_F(GenericDisplayTest, TheContentAreaKeepsTheAspectBetweenTheLimits) {
    auto display = MainDisplay(2400, 1080);
    EXPECT_FLOAT_EQ(display->ContentAspectRatio(), display->AspectRatio()) << "the default limits keep any aspect";
    EXPECT_EQ(display->ContentArea(), Engine::Rect(0, 0, 2400, 1080));

    // The screen's aspect is 2400 / 1080 = 2.22, above the maximum of 1.8. The height is kept and
    // the width cut to 1080 * 1.8 = 1944, and the remaining 456 pixels are split into two bands of
    // 228.
    display->SetMinAspectRatio(1.3f);
    display->SetMaxAspectRatio(1.8f);
    const Engine::Rect area = display->ContentArea();
    EXPECT_FLOAT_EQ(area.width, 1944.0f);
    EXPECT_FLOAT_EQ(area.height, 1080.0f);
    EXPECT_FLOAT_EQ(area.x, 228.0f) << "pillarboxed: bands left and right";
    EXPECT_FLOAT_EQ(area.y, 0.0f);

    display->SetMinAspectRatio(-1.0f);
    EXPECT_EQ(display->MinAspectRatio(), 0.0f) << "a negative limit is stored as 0";
    // With a maximum of 1 the area becomes a square of the full height, 1080 x 1080, which leaves
    // (2400 - 1080) / 2 = 660 pixels on each side.
    display->SetMaxAspectRatio(1.0f);
    EXPECT_FLOAT_EQ(display->ContentArea().height, 1080.0f);
    EXPECT_FLOAT_EQ(display->ContentArea().width, 1080.0f);

    // The safe part of the content area; areas that do not meet are not clamped.
    Engine::Screen::setSafeArea({100, 0, 2200, 1080});
    // The content area spans x from 660 to 1740 and lies wholly inside the safe span from 100 to
    // 2300, so the intersection is the content area itself.
    EXPECT_EQ(display->ContentSafeArea(), Engine::Rect(660, 0, 1080, 1080));
    // The left edge is the larger start, 20, and the right edge the smaller end, 10, so the width
    // is 10 - 20 = -10. Callers have to test for a negative size themselves.
    EXPECT_EQ(GenericDisplay::GetIntersection({0, 0, 10, 10}, {20, 0, 10, 10}).width, -10.0f);
}

TEST_F(GenericDisplayTest, DensityOrientationAndSizesFollowTheScreen) {
    struct Case {
        float dpi;
        float scale;
    };
    // The values 326 and 163 sit exactly on the steps and pin down which side they belong to: 326
    // already gives 2, and 163 still gives 1.
    for (const Case& c : std::vector<Case>{{400, 3}, {326, 2}, {200, 0}, {163, 1}, {120, 1}}) {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(GenericDisplay::GetDensityScale(c.dpi), c.scale) << "kept as given: 0 between 163 and 326";
    }
    auto display = MainDisplay(1200, 1200);
    // The physical size is the diagonal in pixels divided by the density: sqrt(1200² + 1200²) =
    // 1697.056, and over 100 dpi that is 16.97056 inches.
    Engine::Screen::setDpi(100.0f);
    EXPECT_EQ(display->DensityScale(), 1.0f);
    EXPECT_NEAR(display->PhysicalSize(), 16.97056f, 1e-4f);
    // A density of 0 would make the division meaningless, so both sizes fall back to 0 instead of
    // infinity.
    Engine::Screen::setDpi(0.0f);
    EXPECT_EQ(display->PhysicalSize(), 0.0f) << "no density, no size";
    EXPECT_EQ(display->ContentPhysicalSize(), 0.0f);

    // The square screen is the edge case of both checks. With a portrait orientation neither
    // holds, while a landscape orientation does count at aspect 1, so a false IsPortrait must not
    // be read as landscape.
    Engine::Screen::setOrientation(ScreenOrientation::Portrait);
    EXPECT_FALSE(display->IsPortrait()) << "a portrait orientation at aspect 1 is not portrait";
    EXPECT_FALSE(display->IsLandscape());
    Engine::Screen::setOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_TRUE(display->IsLandscape());
    EXPECT_TRUE(display->IsMain());
    EXPECT_TRUE(display->IsActive());
}

TEST_F(GenericDisplayTest, ARotationIsRecordedInItsFrameAndRaisedInTheNext) {
    // The start-up aspect is 1080 / 2400 = 0.45, which fits the portrait profile and lies outside
    // the landscape one.
    auto display = MainDisplay(1080, 2400);
    auto landscape = std::make_shared<CountingProfile>(1.0f, 10.0f);
    auto portrait = std::make_shared<CountingProfile>(0.0f, 1.0f);
    display->AddProfile(landscape);
    display->AddProfile(portrait);
    // The same pointer is added a second time, which must neither lengthen the list nor fail.
    display->AddProfile(landscape);
    EXPECT_EQ(display->Profiles().size(), 2u) << "a profile is listed once";
    EXPECT_THROW(display->AddProfile(nullptr), Tamsel::ArgumentNullException);

    Frame();
    EXPECT_EQ(portrait->applied, 1) << "the first frame applies the profile of the start-up aspect";
    EXPECT_EQ(changes, 0);

    // A rotation swaps the sides of the screen and of the window together, so the window still
    // fills the screen and this is no split-screen case.
    Engine::Display::SetMainSystemSize(2400, 1080);
    Engine::Screen::SetResolution(2400, 1080);
    Frame();
    EXPECT_EQ(landscape->applied, 1) << "the frame of the change applies the profile for 2.22";
    EXPECT_EQ(changes, 0) << "the aspect is stored a frame later";
    // Between the two frames the display still reports the old 0.45, although the new profile is
    // already applied. Code that reads the aspect while a profile is being applied gets the
    // earlier value.
    EXPECT_FLOAT_EQ(display->AspectRatio(), 1080.0f / 2400.0f);
    Frame();
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(display->AspectRatio(), 2400.0f / 1080.0f);
    // Further frames at an unchanged size must neither repeat the event nor apply the profile
    // again.
    Frames(3);
    EXPECT_EQ(changes, 1) << "raised once";
    EXPECT_EQ(landscape->applied, 1);
}

TEST_F(GenericDisplayTest, AWindowSmallerOnBothSidesAppliesTheSplitScreenProfile) {
    auto display = MainDisplay(2400, 1080);
    // The range is wide enough for both window aspects used below, so the count depends on the
    // split-screen decision and not on the profile's limits.
    auto split = std::make_shared<CountingProfile>(0.0f, 10.0f);
    display->SetSplitScreenAspectProfile(split);
    // Two frames cover a full record and raise cycle, so an event left over from start-up would
    // show up before the window is resized.
    Frames(2);
    ASSERT_EQ(changes, 0);

    // 1180 is below 2400 and 1000 is below 1080. Both sides have to be smaller than the screen's
    // for the split-screen profile to be chosen.
    Engine::Screen::SetResolution(1180, 1000);
    Frame();
    EXPECT_EQ(split->applied, 1);
    EXPECT_EQ(changes, 0);
    Frame();
    EXPECT_EQ(changes, 1);
    EXPECT_NEAR(display->AspectRatio(), 1.18f, 1e-6f);

    // The height now equals the screen's 1080, so the split-screen profile stays at one
    // application. The aspect still moves from 1.18 to 1.11, and the event is raised although no
    // ordinary profile is listed.
    Engine::Screen::SetResolution(1200, 1080);
    Frames(2);
    EXPECT_EQ(split->applied, 1) << "one side as large as the screen's is no split screen";
    EXPECT_EQ(changes, 2);
}

TEST_F(GenericDisplayTest, ChangesWithinTheToleranceAreNone) {
    auto display = MainDisplay(1000000, 1000);
    // The check is called directly instead of through frames. It takes two calls to see a change,
    // one to record it and one to raise it, so a single call would leave the count at 0 even for a
    // real one.
    display->CheckRenderingSize();
    display->CheckRenderingSize();
    ASSERT_EQ(changes, 0);
    Engine::Screen::SetResolution(1000001, 1000);  // within a relative 1e-6 of 1000
    display->CheckRenderingSize();
    display->CheckRenderingSize();
    EXPECT_EQ(changes, 0);
    // The aspect goes from 1000 to 1000.1, a relative change of 1e-4 and well above the tolerance,
    // which shows that the silence before came from the tolerance.
    Engine::Screen::SetResolution(1000100, 1000);
    display->CheckRenderingSize();
    display->CheckRenderingSize();
    EXPECT_EQ(changes, 1);
}

TEST_F(GenericDisplayTest, AZeroSizedWindowKeepsTheAspectItHad) {
    Engine::Display* plugged = Engine::Display::Add(1600, 900);  // inactive: it draws at 0 x 0
    ASSERT_NE(plugged, nullptr);
    GenericDisplay display(plugged);
    display.AspectRatioChanged().Add([this](IDisplay*) { ++changes; });
    // With a height of 0 there is nothing to divide by, so the aspect reads as 0 rather than as an
    // invalid number.
    EXPECT_EQ(display.AspectRatio(), 0.0f);
    Frames(3);
    EXPECT_EQ(display.AspectRatio(), 0.0f) << "no aspect without a height, and no event";
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(display.ContentArea(), Engine::Rect(0, 0, 0, 0));
    // Activation gives the display its 1600 x 900 size. The first frame records it and the second
    // raises the event, so moving from no aspect to 1.78 counts as one change.
    plugged->Activate();
    Frames(2);
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(display.AspectRatio(), 1600.0f / 900.0f);
    EXPECT_FALSE(display.IsMain());
}

TEST_F(GenericDisplayTest, EachDisplayRemovesOnlyItsOwnHook) {
    // Both objects wrap the same engine display, so their hooks can be told apart by the tag of
    // each object and not by the display behind them.
    auto first = std::make_unique<GenericDisplay>(&Engine::Display::main());
    auto second = std::make_unique<GenericDisplay>(&Engine::Display::main());
    // The look-up answers with a negative index when no subsystem carries the tag, so 0 is a valid
    // position and has to count as hooked.
    const auto hooked = [](const GenericDisplay& display) {
        return Tamsel::Utilities::PlayerLoopHooks::GetSubsystemIndex(Engine::PlayerLoopPhase::Update,
                                                                     display.HookTag()) >= 0;
    };
    ASSERT_TRUE(hooked(*first));
    ASSERT_TRUE(hooked(*second));
    second->Dispose();
    EXPECT_TRUE(hooked(*first)) << "the other display's hook stays";
    EXPECT_FALSE(hooked(*second));
    EXPECT_TRUE(second->IsDisposed());
    EXPECT_EQ(second->Resolution().Width, 0) << "a disposed display reads as empty";
    // Destroying a display without calling Dispose first has to take its hook out too, or the
    // frames below would call into freed memory.
    first.reset();
    Frames(2);  // no hook of a destroyed display is left to run
    EXPECT_THROW(GenericDisplay(nullptr), Tamsel::ArgumentNullException);
}

TEST_F(GenericDisplayTest, TheFirstApplicableProfileIsFound) {
    auto wide = std::make_shared<CountingProfile>(1.0f, 3.0f);
    auto wider = std::make_shared<CountingProfile>(1.5f, 3.0f);
    std::shared_ptr<const IScreenAspectProfile> found;
    // The null entry in front is passed over rather than called. 2.0 lies in both ranges, so the
    // order of the list decides and not the narrower fit.
    ASSERT_TRUE(GenericDisplay::TryGetAspectProfile({nullptr, wide, wider}, 2.0f, found));
    EXPECT_EQ(found, wide) << "of two overlapping profiles the one added first";
    // 0.5 is below both ranges. The result still holds the profile of the call before, and a
    // failed search must reset it to null so that no stale profile is used.
    EXPECT_FALSE(GenericDisplay::TryGetAspectProfile({wide, wider}, 0.5f, found));
    EXPECT_EQ(found, nullptr);
    // A negative aspect is a caller's mistake and throws, while an aspect that merely fits no
    // profile returns false.
    EXPECT_THROW(GenericDisplay::TryGetAspectProfile({wide}, -0.1f, found), Tamsel::ArgumentOutOfRangeException);
}

TEST_F(GenericDisplayTest, AProfileAllowsItsOrientationsAndTurnsToTheFirst) {
    using Tamsel::Hardware::ScreenAspectProfile;
    // Starts from an orientation the profile does not allow, so that the turn made by Apply can be
    // seen.
    Engine::Screen::setOrientation(ScreenOrientation::LandscapeLeft);
    const ScreenAspectProfile portrait("Portrait", {ScreenOrientation::PortraitUpsideDown, ScreenOrientation::Portrait},
                                       0.0f, 1.0f);
    EXPECT_TRUE(portrait.IsApplicable(1.0f)) << "both ends included";
    EXPECT_FALSE(portrait.IsApplicable(1.01f));
    // Apply writes to the screen's static state: it sets the flags of the listed orientations,
    // clears the others and then turns to the first entry, so the order of the list matters.
    portrait.Apply();
    EXPECT_TRUE(Engine::Screen::autorotateToPortrait);
    EXPECT_TRUE(Engine::Screen::autorotateToPortraitUpsideDown);
    EXPECT_FALSE(Engine::Screen::autorotateToLandscapeLeft);
    EXPECT_FALSE(Engine::Screen::autorotateToLandscapeRight);
    EXPECT_EQ(Engine::Screen::orientation(), ScreenOrientation::PortraitUpsideDown)
        << "turned to the first, then rotating among the allowed ones";

    // OnBeforeSerialize fills in what was left open. The empty name becomes the type's name,
    // AutoRotation alone is replaced by four orientations, and the maximum given as 0.6 reads as
    // 3.0 afterwards.
    ScreenAspectProfile unnamed("", {ScreenOrientation::AutoRotation}, 0.5f, 0.6f);
    unnamed.OnBeforeSerialize();
    EXPECT_EQ(unnamed.Name(), "ScreenAspectProfile");
    EXPECT_EQ(unnamed.AutoRotateOrientations().size(), 4u);
    EXPECT_EQ(unnamed.MaxAspectRatio(), 3.0f);
    // Next to a concrete orientation the AutoRotation entry is dropped instead of expanded, so the
    // explicit choice is what remains.
    ScreenAspectProfile named("Named", {ScreenOrientation::AutoRotation, ScreenOrientation::Portrait}, 0.5f, 0.6f);
    named.OnBeforeSerialize();
    EXPECT_EQ(named.AutoRotateOrientations(), std::vector<ScreenOrientation>{ScreenOrientation::Portrait});
}

}  // namespace

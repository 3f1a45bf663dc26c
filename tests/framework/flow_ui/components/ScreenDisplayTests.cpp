// The screen's display as the screen-fit components hear it: an aspect
// change is raised once per real change of the content area's shape, and a
// size that keeps the ratio within a relative 1e-6 raises nothing.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "framework/device/hardware/ScreenDisplay.h"
#include "tests/support/EngineTestFixture.h"

namespace {

class ScreenDisplayTest : public EngineTesting::EngineTest {};

TEST_F(ScreenDisplayTest, RefreshRaisesOnlyChangesBeyondTheTolerance) {
    Engine::Screen::SetResolution(2000000, 1000000);
    Tamsel::Hardware::ScreenDisplay display;
    int changes = 0;
    display.AspectRatioChanged().Add([&](Tamsel::Hardware::IDisplay*) { ++changes; });

    struct Step {
        int width;
        int height;
        int changesAfter;
    };
    for (const Step& step : {Step{2000000, 1000000, 0},  // unchanged
                             Step{2000001, 1000000, 0},  // 5e-7 relative: the same shape
                             Step{4000002, 2000000, 0},  // the same ratio at another size
                             Step{2000010, 1000000, 1},  // 5e-6 relative: a change
                             Step{1024, 768, 2}}) {      // 4:3
        Engine::Screen::SetResolution(step.width, step.height);
        display.Refresh();
        EXPECT_EQ(changes, step.changesAfter) << step.width << " x " << step.height;
    }
}

}  // namespace

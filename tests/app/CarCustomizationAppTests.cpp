// The customisation editor opened by the app ("--scene CAR_CUSTOMIZATION")
// and shot with --capture: its buttons are drawn by the GUI camera over the
// perspective camera's podium (every part of the editor's interface, down to
// the buttons' faces, on the GUI camera's layer).
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/math/Color32.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/TestPaths.h"

namespace {

using Tamsel::Racing::HeadlessRunner;
using namespace PictureTesting;

constexpr int kEditorWidth = 640;
constexpr int kEditorHeight = 360;

class CarCustomizationAppTest : public EngineTesting::EngineTest {};

TEST_F(CarCustomizationAppTest, TheEditorShowsItsButtonsOverThePodium) {
    std::vector<std::string> args = {"--resources", EngineTesting::ResourcesDir(),
                                     "--data-dir",  dataDir().string(),
                                     "--unlock",    "Pelmaro",
                                     "--scene",     "CAR_CUSTOMIZATION",
                                     "--screen",    "640x360",
                                     "--frames",    "90",
                                     "--capture",   "90:editor.png"};
    std::ostringstream out, log;
    ASSERT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
    EXPECT_NE(out.str().find("view 'CAR_CUSTOMIZATION' is open"), std::string::npos) << out.str();
    const Picture image = LoadPicture(dataDir() / "editor.png", kEditorWidth, kEditorHeight);
    ASSERT_FALSE(image.empty());

    // The back button's face (the editor's button material, orange) in the top-left corner, under the
    // development overlay's half-dark bar: orange, where the background is blue-grey.
    const Engine::Color32 back = image.At(57, kEditorHeight - 20);
    EXPECT_TRUE(back.r > back.g && back.g > back.b && back.r > back.b + 15) << Show(back);
    // The podium's stand in the perspective camera's picture, grey-blue, under the screen's centre.
    const Engine::Color32 podium = image.At(kEditorWidth / 2, 60);
    EXPECT_TRUE(podium.r > 60 && podium.r < 100 && podium.b > podium.r) << Show(podium);
    // The background between them: the perspective camera's clear colour.
    const Engine::Color32 sky = image.At(kEditorWidth / 2, kEditorHeight - 80);
    EXPECT_TRUE(sky.r < 50 && sky.b < 70) << Show(sky);
}

}  // namespace

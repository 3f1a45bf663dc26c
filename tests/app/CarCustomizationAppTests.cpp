// The customisation editor opened by the app ("--scene CAR_CUSTOMIZATION")
// and shot with --capture: its buttons are drawn by the GUI camera over the
// perspective camera's podium (every part of the editor's interface, down to
// the buttons' faces, on the GUI camera's layer); and with the scripted
// fingers of tests/app/scripts/CarCustomizationTap.json, which tap the first
// card (Pelmaro's custom car), the next button and the first swatch
// ("00B9FF"), the car on the podium shows its body in that blue.
#include <filesystem>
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
    // The podium's stand in the perspective camera's picture, grey-blue, under the screen's centre (above
    // the row of car cards).
    const Engine::Color32 podium = image.At(kEditorWidth / 2, 110);
    EXPECT_TRUE(podium.r > 60 && podium.r < 100 && podium.b > podium.r) << Show(podium);
    // The background between them: the perspective camera's clear colour.
    const Engine::Color32 sky = image.At(kEditorWidth / 2, kEditorHeight - 80);
    EXPECT_TRUE(sky.r < 50 && sky.b < 70) << Show(sky);
}

TEST_F(CarCustomizationAppTest, ATappedSwatchPaintsThePickedCarsBody) {
    const std::string tap =
        (std::filesystem::path(EngineTesting::SourceDir()) / "tests/app/scripts/CarCustomizationTap.json").string();
    std::vector<std::string> args = {"--resources", EngineTesting::ResourcesDir(),
                                     "--data-dir",  dataDir().string(),
                                     "--unlock",    "Pelmaro",
                                     "--scene",     "CAR_CUSTOMIZATION",
                                     "--screen",    "640x360",
                                     "--input",     tap,
                                     "--frames",    "200",
                                     "--capture",   "200:painted.png"};
    std::ostringstream out, log;
    ASSERT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
    const Picture image = LoadPicture(dataDir() / "painted.png", kEditorWidth, kEditorHeight);
    ASSERT_FALSE(image.empty());
    // The body's flank seen from the body step's camera: 00B9FF, exactly (the ramp shader is unlit).
    int blue = 0;
    for (int x = 300; x < 420; ++x)
        for (int y = 130; y < 180; ++y) {
            const Engine::Color32 p = image.At(x, y);
            blue += (p.r < 10 && p.g > 175 && p.g < 195 && p.b > 245) ? 1 : 0;
        }
    EXPECT_GT(blue, 2000) << "the body in the tapped colour; at (400, 160): " << Show(image.At(400, 160));
}

TEST_F(CarCustomizationAppTest, TheNextButtonTakesItsTapsOverTheSwatchRowAndLeavesTheColoursAlone) {
    // The swatches of the colour steps run on past the screen's edge; the
    // one under the next button's place was red. Three taps on next walk to
    // the window step (the runner fails a tap that reaches no control), and
    // the body keeps the custom car's orange.
    const std::string steps =
        (std::filesystem::path(EngineTesting::SourceDir()) / "tests/app/scripts/CarCustomizationSteps.json").string();
    std::vector<std::string> args = {"--resources", EngineTesting::ResourcesDir(),
                                     "--data-dir",  dataDir().string(),
                                     "--unlock",    "Pelmaro",
                                     "--scene",     "CAR_CUSTOMIZATION",
                                     "--screen",    "640x360",
                                     "--input",     steps,
                                     "--frames",    "330",
                                     "--capture",   "330:steps.png"};
    std::ostringstream out, log;
    ASSERT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
    EXPECT_EQ(log.str().find("not interactable"), std::string::npos) << log.str();
    const Picture image = LoadPicture(dataDir() / "steps.png", kEditorWidth, kEditorHeight);
    ASSERT_FALSE(image.empty());
    int orange = 0;
    int red = 0;
    for (int x = 190; x < 260; ++x)
        for (int y = 140; y < 170; ++y) {
            const Engine::Color32 p = image.At(x, y);
            orange += (p.r > 220 && p.g > 100 && p.g < 150 && p.b < 40) ? 1 : 0;
            red += (p.r > 180 && p.g < 40 && p.b < 40) ? 1 : 0;
        }
    EXPECT_GT(orange, 1000) << "the body's flank in its own orange; at (225, 150): " << Show(image.At(225, 150));
    EXPECT_EQ(red, 0) << "no swatch took a tap meant for next";
}

}  // namespace

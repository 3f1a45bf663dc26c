// The garage opened through the app ("--scene GARAGE") by a returning
// player (the onboarding done, the first car won): the list starts four
// floors past the default car's floor and sweeps back to it; once still, the
// floor of the first car family shows the won car in its own colours beside
// its locked skins drawn as one-colour silhouettes. Where each car stands
// comes from the scene as the app dumped it at the captured frame, through
// the GUI camera (768 units to the screen's height, centred on the screen).
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/runner/HeadlessRunner.h"
#include "engine/math/Color32.h"
#include "tests/app/SecondLaunch.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/TestPaths.h"

namespace GarageScene {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr float kPixelsPerUnit = kHeight / 768.0f;
constexpr long kFrame = 600;  // start-up, the loading screen and the sweep back are over
// A car's body centre above its slot anchor, and its cabin's, in slot units (a slot is 60 units to one).
constexpr float kBodyHeight = 0.425f * 60.0f;
constexpr float kCabinHeight = 0.95f * 60.0f;

}  // namespace GarageScene

namespace {

using namespace GarageScene;
using namespace PictureTesting;

class GarageSceneTest : public EngineTesting::EngineTest {};

TEST_F(GarageSceneTest, TheFirstFamilysFloorShowsTheWonCarInColourAndLockedOnesAsSilhouettes) {
    Tamsel::Racing::RunnerOptions options;
    options.dataDir = dataDir().string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {kWidth, kHeight};
    options.scene = "GARAGE";
    options.frames = kFrame;
    options.captures.push_back({kFrame, "garage.png"});
    options.sceneDumps.push_back({kFrame, "garage.json"});
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(options, {}, summary), 0) << summary;
    const Picture image = LoadPicture(dataDir() / "garage.png", kWidth, kHeight);
    ASSERT_FALSE(image.empty());
    nlohmann::json dump;
    const nlohmann::json* garage = DumpedRoot(dataDir() / "garage.json", dump, "Garage");
    ASSERT_NE(garage, nullptr) << summary;

    const std::vector<Placed> won = FindPlaced(*garage, "PelmaroVisual");
    const std::vector<Placed> locked = FindPlaced(*garage, "PelmaroGildmarkVisual");
    ASSERT_TRUE(!won.empty() && !locked.empty()) << "both cars stand on a floor shown on screen";
    const Engine::Color32 wonBody = image.AtWorld(won[0].x, won[0].y + kBodyHeight, kPixelsPerUnit);
    const Engine::Color32 wonCabin = image.AtWorld(won[0].x, won[0].y + kCabinHeight, kPixelsPerUnit);
    const Engine::Color32 lockedBody = image.AtWorld(locked[0].x, locked[0].y + kBodyHeight, kPixelsPerUnit);
    const Engine::Color32 lockedCabin = image.AtWorld(locked[0].x, locked[0].y + kCabinHeight, kPixelsPerUnit);
    SCOPED_TRACE("won " + Show(wonBody) + " / " + Show(wonCabin) + ", locked " + Show(lockedBody) + " / " +
                 Show(lockedCabin));
    EXPECT_TRUE(wonBody.r > 180 && wonBody.g < 90 && wonBody.b < 90) << "the won car in its own red";
    EXPECT_TRUE(lockedBody.r < 50 && lockedBody.g < 50 && lockedBody.b < 70) << "a locked car is a dark silhouette";
    EXPECT_EQ(Show(lockedBody), Show(lockedCabin)) << "a silhouette is one colour";
    EXPECT_GT(wonBody.r, lockedBody.r + 100);
}

}  // namespace

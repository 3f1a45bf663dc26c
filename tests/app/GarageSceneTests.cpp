// The garage opened through the app ("--scene GARAGE") by a returning
// player (the onboarding done, the first car won): the list starts four
// floors past the default car's floor and sweeps back to it; once still, the
// floor of the first car family shows the won car in its own colours beside
// its locked skins drawn as one-colour silhouettes. Where each car stands
// comes from the scene as the app dumped it at the captured frame, through
// the GUI camera (768 units to the screen's height, centred on the screen).
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/runner/HeadlessRunner.h"
#include "engine/FileUtil.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"
#include "tests/app/SecondLaunch.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestPaths.h"

namespace GarageScene {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr float kPixelsPerUnit = kHeight / 768.0f;
constexpr long kFrame = 600;  // start-up, the loading screen and the sweep back are over
// A car's body centre above its slot anchor, and its cabin's, in slot units (a slot is 60 units to one).
constexpr float kBodyHeight = 0.425f * 60.0f;
constexpr float kCabinHeight = 0.95f * 60.0f;

struct Placed {
    bool found = false;
    float x = 0, y = 0;
};

/// The world position of the active object named `name` under `node` (local positions and uniform
/// scales composed on the way; the turns on the way move no origin).
void Find(const nlohmann::json& node, float x, float y, float scale, bool active, const std::string& name,
          Placed& out) {
    active = active && node.value("active", true);
    if (node.contains("transform")) {
        const auto& t = node["transform"];
        if (t.contains("localPosition")) {
            x += scale * t["localPosition"][0].get<float>();
            y += scale * t["localPosition"][1].get<float>();
        }
        if (t.contains("localScale")) scale *= t["localScale"][0].get<float>();
    }
    if (active && node.value("name", "") == name) out = {true, x, y};
    for (const auto& child : node.value("children", nlohmann::json::array()))
        Find(child, x, y, scale, active, name, out);
}

}  // namespace GarageScene

namespace {

using namespace GarageScene;

class GarageSceneTest : public EngineTesting::EngineTest {
protected:
    std::vector<Engine::Color32> Capture(const char* name) {
        Engine::Texture2D image(1, 1);
        const auto bytes = Engine::FileUtil::ReadAll(dataDir() / name);
        const bool read = bytes.has_value() && image.LoadImage(*bytes);
        EXPECT_TRUE(read && image.width() == kWidth && image.height() == kHeight) << name;
        if (!read || image.width() != kWidth || image.height() != kHeight) return {};
        return image.GetPixels32();
    }
    /// The pixel at a world point (row 0 at the bottom).
    static Engine::Color32 At(const std::vector<Engine::Color32>& image, float worldX, float worldY) {
        const int x = static_cast<int>(worldX * kPixelsPerUnit + kWidth / 2.0f);
        const int y = static_cast<int>(worldY * kPixelsPerUnit + kHeight / 2.0f);
        if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return Engine::Color32(0, 0, 0, 0);
        return image[static_cast<std::size_t>(y) * kWidth + x];
    }
    static std::string Show(Engine::Color32 c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
};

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
    const std::vector<Engine::Color32> image = Capture("garage.png");
    ASSERT_FALSE(image.empty());
    const auto text = Engine::FileUtil::ReadAll(dataDir() / "garage.json");
    ASSERT_TRUE(text.has_value());
    const nlohmann::json dump = nlohmann::json::parse(std::string(text->begin(), text->end()));
    const nlohmann::json* garage = nullptr;
    for (const auto& scene : dump["scenes"])
        for (const auto& root : scene["document"]["roots"])
            if (root.value("name", "") == "Garage") garage = &root;
    ASSERT_NE(garage, nullptr) << summary;

    GarageScene::Placed won, locked;
    Find(*garage, 0, 0, 1, true, "PelmaroVisual", won);
    Find(*garage, 0, 0, 1, true, "PelmaroGildmarkVisual", locked);
    ASSERT_TRUE(won.found && locked.found) << "both cars stand on a floor shown on screen";
    const Engine::Color32 wonBody = At(image, won.x, won.y + kBodyHeight);
    const Engine::Color32 wonCabin = At(image, won.x, won.y + kCabinHeight);
    const Engine::Color32 lockedBody = At(image, locked.x, locked.y + kBodyHeight);
    const Engine::Color32 lockedCabin = At(image, locked.x, locked.y + kCabinHeight);
    SCOPED_TRACE("won " + Show(wonBody) + " / " + Show(wonCabin) + ", locked " + Show(lockedBody) + " / " +
                 Show(lockedCabin));
    EXPECT_TRUE(wonBody.r > 180 && wonBody.g < 90 && wonBody.b < 90) << "the won car in its own red";
    EXPECT_TRUE(lockedBody.r < 50 && lockedBody.g < 50 && lockedBody.b < 70) << "a locked car is a dark silhouette";
    EXPECT_EQ(Show(lockedBody), Show(lockedCabin)) << "a silhouette is one colour";
    EXPECT_GT(wonBody.r, lockedBody.r + 100);
}

}  // namespace

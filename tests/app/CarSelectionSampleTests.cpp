// The car selection sample scene ("Scenes/CarSelectionSample") run by the
// app with a scripted tap on a card (in a fresh save the one unlocked car,
// which the list also selects on opening): a few frames later the tapped car
// stands on the podium and its card shows the selected colours (the
// player's ramp on the card back, the car's picture in its own colours,
// scaled up), beside locked cards drawn grey with a black picture. Where
// each card and the podium stand on screen comes from the scene as the app
// dumped it at the captured frame, through the scene's camera (one unit a
// pixel, centred on the screen).
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/runner/HeadlessRunner.h"
#include "engine/FileUtil.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestPaths.h"

namespace {

using Tamsel::Racing::HeadlessRunner;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr const char* kFrames = "150";  // the tap ends at frame 100 (tests/app/scripts/CarSelectionTap.json)

/// An object of the dumped scene with its place on screen.
struct Placed {
    const nlohmann::json* node = nullptr;
    float x = 0, y = 0, scale = 1;  // world position (x, y) and uniform scale
};

bool Active(const nlohmann::json& node) { return node.value("active", true); }

/// Every active object under `node` named `name`, placed by composing the
/// local positions and scales on the way (the list and the cards turn nothing).
void Collect(const nlohmann::json& node, Placed parent, const std::string& name, std::vector<Placed>& out) {
    if (!Active(node)) return;
    Placed here = parent;
    here.node = &node;
    if (node.contains("transform")) {
        const auto& t = node["transform"];
        if (t.contains("localPosition")) {
            here.x += parent.scale * t["localPosition"][0].get<float>();
            here.y += parent.scale * t["localPosition"][1].get<float>();
        }
        if (t.contains("localScale")) here.scale *= t["localScale"][0].get<float>();
    }
    if (node.value("name", "") == name) out.push_back(here);
    for (const auto& child : node.value("children", nlohmann::json::array())) Collect(child, here, name, out);
}

class CarSelectionSampleTest : public EngineTesting::EngineTest {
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
        const int x = static_cast<int>(worldX + kWidth / 2.0f);
        const int y = static_cast<int>(worldY + kHeight / 2.0f);
        if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return Engine::Color32(0, 0, 0, 0);
        return image[static_cast<std::size_t>(y) * kWidth + x];
    }
    static bool Grey(Engine::Color32 c) { return std::abs(c.r - c.g) <= 12 && std::abs(c.g - c.b) <= 12; }
};

TEST_F(CarSelectionSampleTest, TheTappedCarStandsOnThePodiumAndItsCardIsSelectedBesideGreyLockedCards) {
    const std::string tap =
        (std::filesystem::path(EngineTesting::SourceDir()) / "tests/app/scripts/CarSelectionTap.json").string();
    std::vector<std::string> args = {"--resources",  EngineTesting::ResourcesDir(),
                                     "--data-dir",   dataDir().string(),
                                     "--scene",      "CarSelectionSample",
                                     "--screen",     "640x360",
                                     "--input",      tap,
                                     "--frames",     kFrames,
                                     "--capture",    std::string(kFrames) + ":after.png",
                                     "--dump-scene", std::string(kFrames) + ":after.json"};
    std::ostringstream out, log;
    ASSERT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
    const std::vector<Engine::Color32> image = Capture("after.png");
    ASSERT_FALSE(image.empty());
    const auto text = Engine::FileUtil::ReadAll(dataDir() / "after.json");
    ASSERT_TRUE(text.has_value());
    const nlohmann::json dump = nlohmann::json::parse(std::string(text->begin(), text->end()));
    const nlohmann::json* player = nullptr;
    for (const auto& scene : dump["scenes"])
        for (const auto& root : scene["document"]["roots"])
            if (root.value("name", "") == "Player") player = &root;
    ASSERT_NE(player, nullptr);

    // The list's centre (its begin and end clipping points at -310 and 110), where the selected card stands;
    // the next card, locked, one item further; the cards' row 60 below the screen's middle.
    std::vector<Placed> centre;
    Collect(*player, {}, "CenterPoint", centre);
    ASSERT_EQ(centre.size(), 1u);
    const float selectedX = centre[0].x, lockedX = centre[0].x + 175, row = -60;
    const Engine::Color32 picture = At(image, selectedX, row), lockedPicture = At(image, lockedX, row);
    const Engine::Color32 back = At(image, selectedX, row + 60), lockedBack = At(image, lockedX, row + 60);
    const Engine::Color32 podiumCar = At(image, 215, 0);
    auto show = [](Engine::Color32 c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    };
    SCOPED_TRACE("picture " + show(picture) + " locked picture " + show(lockedPicture) + " back " + show(back) +
                 " locked back " + show(lockedBack) + " podium " + show(podiumCar));
    EXPECT_TRUE(picture.r > 180 && picture.g < 80 && picture.b < 80) << "the selected car's own colours";
    EXPECT_TRUE(lockedPicture.r < 30 && lockedPicture.g < 30 && lockedPicture.b < 30) << "a locked car is black";
    EXPECT_TRUE(Grey(back) && Grey(lockedBack));
    EXPECT_GT(lockedBack.r, back.r + 20) << "the selected card back is darker than a locked one";
    EXPECT_FALSE(Grey(podiumCar)) << "the car stands on the podium";
}

}  // namespace

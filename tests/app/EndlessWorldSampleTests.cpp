// The endless world sample scene ("Scenes/EndlessWorldSample") run by the
// app: three road pieces dressed with the city's roadside, the player's car
// on the middle lane seen by the chase camera over the city ground, which
// blends into the jungle's ahead; after the scripted right swipe (frame 40)
// the car has glided onto the right lane, right of the screen's middle.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/FileUtil.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestPaths.h"

namespace {

using Tamsel::Racing::HeadlessRunner;

constexpr int kSampleWidth = 320;
constexpr int kSampleHeight = 180;
constexpr int kSampleOverlayRows = 40;  // the frame-rate overlay along the top, left out of every count

class EndlessWorldSampleTest : public EngineTesting::EngineTest {
protected:
    std::vector<Engine::Color32> Capture(const char* name) {
        Engine::Texture2D image(1, 1);
        const auto bytes = Engine::FileUtil::ReadAll(dataDir() / name);
        const bool read = bytes.has_value() && image.LoadImage(*bytes);
        EXPECT_TRUE(read && image.width() == kSampleWidth && image.height() == kSampleHeight) << name;
        if (!read || image.width() != kSampleWidth || image.height() != kSampleHeight) return {};
        return image.GetPixels32();
    }
    /// Pixels that pass `test` in the columns [x0, x1) below the overlay, and their mean column.
    template <typename Test>
    static int Count(const std::vector<Engine::Color32>& image, int x0, int x1, Test test, float* meanX = nullptr) {
        int count = 0;
        double sum = 0.0;
        for (int y = 0; y < kSampleHeight - kSampleOverlayRows; ++y)
            for (int x = x0; x < x1; ++x)
                if (test(image[static_cast<std::size_t>(y) * kSampleWidth + x])) {
                    ++count;
                    sum += x;
                }
        if (meanX != nullptr) *meanX = count > 0 ? static_cast<float>(sum / count) : -1.0f;
        return count;
    }
    // The car's red, lit or in shade; the road's orange in shade (about 207, 85, 33) is not it.
    static bool Car(Engine::Color32 c) { return c.r > 180 && c.g < 70 && c.b < 90; }
    static bool CityBuilding(Engine::Color32 c) {
        const bool tan = c.r > 190 && c.g > 150 && c.g < 200 && c.b > 100 && c.b < 150;
        const bool blue = c.b > 170 && c.r < 140 && c.g > 120 && c.g < 160;
        return tan || blue;
    }
    static bool CityGround(Engine::Color32 c) {
        return c.r > 110 && c.r < 170 && std::abs(c.r - c.g) < 8 && c.b >= c.r && c.b - c.r < 16;
    }
    static bool JungleGround(Engine::Color32 c) { return c.g > c.r + 40 && c.g > c.b + 40; }
};

TEST_F(EndlessWorldSampleTest, TheCarRunsOnTheMiddleLaneBetweenCityBackgroundsAndASwipeTakesItRight) {
    std::vector<std::string> args = {"--resources", EngineTesting::ResourcesDir(),
                                     "--data-dir",  dataDir().string(),
                                     "--scene",     "EndlessWorldSample",
                                     "--screen",    "320x180",
                                     "--frames",    "80",
                                     "--capture",   "30:before.png",
                                     "--capture",   "80:after.png"};
    std::ostringstream out, log;
    ASSERT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
    const std::vector<Engine::Color32> before = Capture("before.png");
    const std::vector<Engine::Color32> after = Capture("after.png");
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());

    float carBefore = 0.0f, carAfter = 0.0f;
    ASSERT_GT(Count(before, 0, kSampleWidth, Car, &carBefore), 100) << "the car is seen";
    EXPECT_NEAR(carBefore, kSampleWidth / 2.0f, kSampleWidth * 0.05f) << "on the middle lane";
    EXPECT_GT(Count(before, 0, kSampleWidth / 4, CityBuilding), 200) << "city backgrounds on the left";
    EXPECT_GT(Count(before, kSampleWidth * 3 / 4, kSampleWidth, CityBuilding), 200) << "and on the right";
    EXPECT_GT(Count(before, 0, kSampleWidth, CityGround), 1000) << "the city ground under the road";
    EXPECT_GT(Count(before, 0, kSampleWidth, JungleGround), 200) << "the jungle's ground beyond the switch point";

    ASSERT_GT(Count(after, 0, kSampleWidth, Car, &carAfter), 100);
    EXPECT_GT(carAfter, kSampleWidth / 2.0f + kSampleWidth * 0.05f) << "the right swipe put the car right of centre";
}

}  // namespace

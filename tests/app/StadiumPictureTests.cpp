// The stadium of the player's own tracks run by the app on three saved
// tracks and captured: each card shows its track's thumbnail, the track whose
// start is not connected darkened. The fixture writes the slot file and the
// thumbnails (one plain colour each) into the data folder as the builder
// saves them.
#include <filesystem>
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

// Test-local names in a namespace of their own (the test programs are unity builds).
namespace StadiumPicture {

using Tamsel::Racing::HeadlessRunner;

constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr int kFrame = 200;  // past the cards' fall-in

struct FixtureTrack {
    std::string id;
    std::string name;
    bool disconnected;
    bool shared;
    Engine::Color32 thumbnail;
};

class StadiumPictureTest : public EngineTesting::EngineTest {
protected:
    void WriteFixture(const std::vector<FixtureTrack>& tracks) {
        const auto saves = dataDir() / "SaveFiles";
        const auto shots = dataDir() / "GridScreenshots";
        std::filesystem::create_directories(saves);
        std::filesystem::create_directories(shots);
        nlohmann::json slots = nlohmann::json::object();
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const FixtureTrack& t = tracks[i];
            const nlohmann::json record = {{"StageId", t.id},
                                           {"StageName", t.name},
                                           {"IsEmpty", false},
                                           {"HasDisconnectedStartTrack", t.disconnected},
                                           {"IsWorldwideMap", t.shared},
                                           {"LapsCount", 1}};
            slots[std::to_string(i)] = record.dump();
            Engine::Texture2D image(16, 16, Engine::TextureFormat::RGBA32, false);
            image.SetPixels32(std::vector<Engine::Color32>(16 * 16, t.thumbnail));
            image.Apply();
            const auto png = image.EncodeToPNG();
            ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(shots / (t.id + ".png"), std::string(png.begin(), png.end())));
        }
        ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(saves / "StageDataManagerSaveFile.json", slots.dump()));
    }
    std::vector<Engine::Color32> Capture(const char* name) {
        Engine::Texture2D image(1, 1);
        const auto bytes = Engine::FileUtil::ReadAll(dataDir() / name);
        const bool read = bytes.has_value() && image.LoadImage(*bytes);
        EXPECT_TRUE(read && image.width() == kWidth && image.height() == kHeight) << name;
        if (!read || image.width() != kWidth || image.height() != kHeight) return {};
        return image.GetPixels32();
    }
    template <typename Test>
    static int Count(const std::vector<Engine::Color32>& image, Test test) {
        int n = 0;
        for (const auto& c : image) n += test(c) ? 1 : 0;
        return n;
    }
};

TEST_F(StadiumPictureTest, TheCardsShowTheirThumbnailsAndTheDisconnectedTrackDarkened) {
    WriteFixture({{"00000000-0000-4000-8000-000000000001", "Green_Loop", false, false, {40, 220, 40, 255}},
                  {"00000000-0000-4000-8000-000000000002", "Broken_Bend", true, false, {220, 40, 40, 255}},
                  {"00000000-0000-4000-8000-000000000003", "Shared_Sprint", false, true, {40, 40, 220, 255}}});
    std::vector<std::string> args = {"--resources", EngineTesting::ResourcesDir(),
                                     "--data-dir",  dataDir().string(),
                                     "--scene",     "STADIUM",
                                     "--screen",    "320x180",
                                     "--frames",    std::to_string(kFrame),
                                     "--capture",   std::to_string(kFrame) + ":stadium.png"};
    std::ostringstream out, log;
    ASSERT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
    const std::vector<Engine::Color32> shot = Capture("stadium.png");
    ASSERT_FALSE(shot.empty());

    const auto green = [](Engine::Color32 c) { return c.g > 110 && c.r < 60 && c.b < 60; };
    const auto blue = [](Engine::Color32 c) { return c.b > 110 && c.r < 60 && c.g < 60; };
    // The red thumbnail drawn at full strength would be as bright as the green one is.
    const auto brightRed = [](Engine::Color32 c) { return c.r > 110 && c.g < 60 && c.b < 60; };
    const auto darkRed = [](Engine::Color32 c) { return c.r > 40 && c.r <= 110 && c.g < 30 && c.b < 30; };
    constexpr int kCardPixels = 300;  // a card's thumbnail covers well over this at this size
    EXPECT_GT(Count(shot, green), kCardPixels) << "the own track's thumbnail";
    EXPECT_GT(Count(shot, blue), kCardPixels) << "the shared track's thumbnail";
    EXPECT_GT(Count(shot, darkRed), kCardPixels) << "the disconnected track's thumbnail, darkened";
    EXPECT_EQ(Count(shot, brightRed), 0) << "and never at full strength";
}

}  // namespace StadiumPicture

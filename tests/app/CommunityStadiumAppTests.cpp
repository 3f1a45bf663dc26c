// The share of a track run by the app: the stadium of the player's own
// tracks opens on a saved track, the app is driven (--input) to tap the
// card's share button where the first run's scene dump placed it, and the
// world-track stadium opens with the track in its row of shared tracks and
// the track saved as shared.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/runner/HeadlessRunner.h"
#include "engine/FileUtil.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/TestPaths.h"

// Test-local names in a namespace of their own (the test programs are unity builds).
namespace CommunityStadiumApp {

using PictureTesting::DumpedRoot;
using PictureTesting::FindPlaced;
using Tamsel::Racing::HeadlessRunner;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr float kPixelsPerUnit = kHeight / 768.0f;  // the GUI camera shows 768 units of height
constexpr int kTapFrame = 120;                      // the cards have settled
constexpr int kEndFrame = 600;                      // the card has flown, burnt and settled in its row
constexpr const char* kTrackId = "00000000-0000-4000-8000-000000000001";

class CommunityStadiumAppTest : public EngineTesting::EngineTest {
protected:
    void WriteTrack() {
        const auto saves = dataDir() / "SaveFiles";
        std::filesystem::create_directories(saves);
        const nlohmann::json record = {{"StageId", kTrackId},     {"StageName", "Green_Loop"},
                                       {"IsEmpty", false},        {"HasDisconnectedStartTrack", false},
                                       {"IsWorldwideMap", false}, {"LapsCount", 1}};
        const nlohmann::json slots = {{"0", record.dump()}};
        ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(saves / "StageDataManagerSaveFile.json", slots.dump()));
    }
    std::string Run(std::vector<std::string> extra) {
        std::vector<std::string> args = {"--resources", EngineTesting::ResourcesDir(),
                                         "--data-dir",  dataDir().string(),
                                         "--scene",     "STADIUM",
                                         "--screen",    std::to_string(kWidth) + "x" + std::to_string(kHeight)};
        args.insert(args.end(), extra.begin(), extra.end());
        std::ostringstream out, log;
        EXPECT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
        return out.str();
    }
};

TEST_F(CommunityStadiumAppTest, ATrackSharedFromItsCardSettlesInTheWorldTrackStadiumsSharedRow) {
    WriteTrack();
    Run({"--frames", std::to_string(kTapFrame), "--dump-scene", std::to_string(kTapFrame) + ":cards.json"});
    nlohmann::json cards;
    const nlohmann::json* stadium = DumpedRoot(dataDir() / "cards.json", cards, "Stadium");
    ASSERT_NE(stadium, nullptr);
    std::vector<PictureTesting::Placed> shares;
    for (const auto& placed : FindPlaced(*stadium, "Upload"))
        for (const auto& component : placed.node->value("components", nlohmann::json::array()))
            if (component.value("type", "") == "Tamsel.Racing.UploadButton") shares.push_back(placed);
    ASSERT_EQ(shares.size(), 1u) << "one share button: the saved track's";
    const int x = static_cast<int>(kWidth / 2.0f + shares[0].x * kPixelsPerUnit);
    const int y = static_cast<int>(kHeight / 2.0f + shares[0].y * kPixelsPerUnit);
    const nlohmann::json touch = {{"id", 0}, {"x", x}, {"y", y}};
    nlohmann::json ended = touch;
    ended["phase"] = "Ended";
    const nlohmann::json script = {
        {"desktop", false},
        {"frames", {{{"repeat", kTapFrame}}, {{"repeat", 3}, {"touches", {touch}}}, {{"touches", {ended}}}}}};
    std::ofstream(dataDir() / "share.json") << script.dump();

    const std::string out = Run({"--input", (dataDir() / "share.json").string(), "--frames", std::to_string(kEndFrame),
                                 "--dump-scene", std::to_string(kEndFrame) + ":world.json"});
    EXPECT_NE(out.find("view 'COMMUNITY_STADIUM' is open"), std::string::npos) << out;
    nlohmann::json world;
    const nlohmann::json* community = DumpedRoot(dataDir() / "world.json", world, "CommunityStadium");
    ASSERT_NE(community, nullptr);
    bool shown = false;
    for (const auto& name : FindPlaced(*community, "Name"))
        for (const auto& component : name.node->value("components", nlohmann::json::array()))
            if (component.value("type", "") == "TextMesh" &&
                component.value("fields", nlohmann::json::object()).value("m_Text", "") == "Green Loop")
                shown = true;
    EXPECT_TRUE(shown) << "the shared track's card in the world-track stadium";
    const auto saved = Engine::FileUtil::ReadAll(dataDir() / "SaveFiles" / "StageDataManagerSaveFile.json");
    ASSERT_TRUE(saved.has_value());
    const auto slots = nlohmann::json::parse(std::string(saved->begin(), saved->end()));
    EXPECT_TRUE(nlohmann::json::parse(slots["0"].get<std::string>()).value("IsWorldwideMap", false))
        << "the track saved as shared";
}

}  // namespace CommunityStadiumApp

// The modes' debug grids as a developer meets them, through the app at
// 1280 x 720 in a development run (--dev): --dump-gui tells where the frame's
// controls lie, the capture shows them there (and a run without --dev shows
// none), and a scripted finger on a dumped cell presses it: the race's
// tuning panel opens its tabs over the race.
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/runner/HeadlessRunner.h"
#include "engine/FileUtil.h"
#include "engine/math/Rect.h"
#include "tests/app/SecondLaunch.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/TestPaths.h"

namespace AppTesting {
namespace {

using Tamsel::Racing::HeadlessRunner;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class DebugGridsAppTest : public EngineTesting::EngineTest {
protected:
    /// Runs the app in the test's data folder on a 1280 x 720 screen; the exit code.
    int Run(std::vector<std::string> args, std::string& said) const {
        args.insert(args.begin(), {"--data-dir", dataDir().string(), "--resources", EngineTesting::ResourcesDir(),
                                   "--screen", std::to_string(kWidth) + "x" + std::to_string(kHeight)});
        std::ostringstream out;
        std::ostringstream log;
        const int code = static_cast<int>(HeadlessRunner::Main(args, {&out, &log, false}));
        said = out.str() + log.str();
        return code;
    }
    /// The rectangle of the dumped control with the text (from the top left), if dumped.
    std::optional<Engine::Rect> Dumped(const char* file, const std::string& text) const {
        const auto bytes = Engine::FileUtil::ReadAll(dataDir() / file);
        if (!bytes) return std::nullopt;
        const nlohmann::json dump = nlohmann::json::parse(*bytes);
        for (const auto& control : dump["controls"])
            if (control["text"] == text) {
                const auto& r = control["rect"];
                return Engine::Rect(r["x"].get<float>(), r["y"].get<float>(), r["width"].get<float>(),
                                    r["height"].get<float>());
            }
        return std::nullopt;
    }
    /// Pixels inside the rectangle (from the top left) that differ between two pictures.
    static int Differing(const PictureTesting::Picture& a, const PictureTesting::Picture& b, const Engine::Rect& rect) {
        int differing = 0;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y)
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
                const Engine::Color32 p = a.At(x, kHeight - 1 - y);
                const Engine::Color32 q = b.At(x, kHeight - 1 - y);
                differing += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) > 60 ? 1 : 0;
            }
        return differing;
    }
};

TEST_F(DebugGridsAppTest, TheBuilderShowsItsReadOutsInTheCellsTheDumpNamesOnlyInADevelopmentRun) {
    std::string said;
    ASSERT_EQ(Run({"--dev", "--frames", "150", "--scene", "RXBuilderScene", "--dump-gui", "150:dev.json", "--capture",
                   "150:dev.png"},
                  said),
              0)
        << said;
    const std::optional<Engine::Rect> quality = Dumped("dev.json", "Map Quality: BASIC");
    ASSERT_TRUE(quality.has_value()) << "the new track's grade";
    EXPECT_FLOAT_EQ(quality->x, 0.0f);
    EXPECT_FLOAT_EQ(quality->y, 360.0f) << "row 7 of 14: 7 x 720 / 14";
    EXPECT_NEAR(quality->width, 1280.0f / 9.0f, 0.01f) << "nine columns on a 16:9 screen";
    ASSERT_EQ(Run({"--frames", "150", "--scene", "RXBuilderScene", "--dump-gui", "150:plain.json", "--capture",
                   "150:plain.png"},
                  said),
              0)
        << said;
    EXPECT_FALSE(Dumped("plain.json", "Map Quality: BASIC").has_value()) << "a release run has no grid";
    const PictureTesting::Picture dev = PictureTesting::LoadPicture(dataDir() / "dev.png");
    const PictureTesting::Picture plain = PictureTesting::LoadPicture(dataDir() / "plain.png");
    ASSERT_FALSE(dev.empty());
    ASSERT_FALSE(plain.empty());
    EXPECT_GT(Differing(dev, plain, *quality), 40) << "the read-out's letters stand in its cell";
}

// Each mode's grid as its scene opens in a development run: one of its
// entries where --dump-gui places it (the cell of its column and row on the
// nine columns and fourteen rows of a 16:9 screen), drawn there in the
// capture and absent from a run without --dev.
struct GridCase {
    const char* scene;
    const char* text;
    int column;
    int row;
};

TEST_F(DebugGridsAppTest, EachModesGridDrawsItsEntriesInTheirCellsOnlyInADevelopmentRun) {
    const GridCase cases[] = {
        {"RX_MAIN_MENU", "Go to Debug Menu Scene", 1, 13},
        {"SETTINGS", "Game Status Menu\nOFF", 0, 8},
        {"CHALLENGE_ZONE", "Go to Race", 0, 4},
        {"RXPuzzleScene", "Timer: 0 || Score: 0", 0, 1},
        {"RXRaceChallengeScene", "Name: ", 0, 1},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.scene);
        const std::string name = c.scene;
        std::string said;
        ASSERT_EQ(Run({"--dev", "--frames", "200", "--scene", c.scene, "--dump-gui", "200:" + name + ".json",
                       "--capture", "200:" + name + ".png"},
                      said),
                  0)
            << said;
        const std::optional<Engine::Rect> cell = Dumped((name + ".json").c_str(), c.text);
        ASSERT_TRUE(cell.has_value()) << said;
        EXPECT_FLOAT_EQ(cell->x, static_cast<float>(c.column * kWidth / 9));
        EXPECT_FLOAT_EQ(cell->y, static_cast<float>(c.row * kHeight / 14));
        EXPECT_NEAR(cell->width, static_cast<float>(kWidth) / 9.0f, 0.01f);
        ASSERT_EQ(Run({"--frames", "200", "--scene", c.scene, "--dump-gui", "200:" + name + "-plain.json", "--capture",
                       "200:" + name + "-plain.png"},
                      said),
                  0)
            << said;
        EXPECT_FALSE(Dumped((name + "-plain.json").c_str(), c.text).has_value()) << "a release run has no grid";
        const PictureTesting::Picture dev = PictureTesting::LoadPicture(dataDir() / (name + ".png"));
        const PictureTesting::Picture plain = PictureTesting::LoadPicture(dataDir() / (name + "-plain.png"));
        ASSERT_FALSE(dev.empty());
        ASSERT_FALSE(plain.empty());
        EXPECT_GT(Differing(dev, plain, *cell), 40) << "the entry is drawn in its cell";
    }
}

// The endless runner's grid over the run, as the shipped endless run replays in
// a development run on a second launch: once the player's car runs, its
// "Show Debug" cell stands at the top left, drawn in the skin's button face.
TEST_F(DebugGridsAppTest, TheEndlessRunnersGridShowsItsPanelButtonOverTheRun) {
    const std::filesystem::path script = EngineTesting::SourceDir() / "resources/Input/EndlessRun.json";
    const auto text = Engine::FileUtil::ReadAll(script);
    ASSERT_TRUE(text.has_value());
    const long look = nlohmann::json::parse(*text)["moments"]["popup"].get<long>();
    Tamsel::Racing::RunnerOptions options;
    options.dataDir = dataDir().string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {kWidth, kHeight};
    options.dpi = 640.0f;  // the recorded 320 x 180 screen's size in inches
    options.seed = 6;
    options.unlockCars = {"Quintrel"};
    options.development = true;
    options.inputFile = script.string();
    options.frames = look;
    options.guiDumps = {{look, "endless.json"}};
    options.captures = {{look, "endless.png"}};
    // The first launch's race marks the endless onboarding done; the recording plays it.
    const auto forget = [this] {
        const auto prefs = Engine::FileUtil::ReadAll(dataDir() / "prefs.json");
        ASSERT_TRUE(prefs.has_value());
        nlohmann::json values = nlohmann::json::parse(*prefs);
        values["values"].erase("ENDLESS_RUNNER_FTUX_COMPLETE");
        ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(dataDir() / "prefs.json", values.dump(1) + "\n"));
    };
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(options, {}, summary, forget), 0) << summary;
    const std::optional<Engine::Rect> show = Dumped("endless.json", "Show \nDebug");
    ASSERT_TRUE(show.has_value()) << summary;
    EXPECT_FLOAT_EQ(show->x, 0.0f);
    EXPECT_FLOAT_EQ(show->y, 0.0f);
    EXPECT_NEAR(show->width, static_cast<float>(kWidth) / 9.0f, 0.01f);
    const PictureTesting::Picture shot = PictureTesting::LoadPicture(dataDir() / "endless.png");
    ASSERT_FALSE(shot.empty());
    int face = 0;
    for (int py = static_cast<int>(show->y) + 4; py < static_cast<int>(show->y + show->height) - 4; ++py)
        for (int px = static_cast<int>(show->x) + 4; px < static_cast<int>(show->x + show->width) - 4; ++px)
            face += PictureTesting::Near(shot.At(px, kHeight - 1 - py), 61, 64, 71, 16) ? 1 : 0;
    EXPECT_GT(face, static_cast<int>(show->width * show->height) / 8) << "the button is drawn in its cell";
}

// The main menu's grid shows the validated time's new-day panel at the left,
// in the cells of columns 0 to 2 and rows 4 to 8, clear of its buttons.
TEST_F(DebugGridsAppTest, TheMainMenusGridShowsTheNewDayPanelInItsCells) {
    std::string said;
    ASSERT_EQ(Run({"--dev", "--frames", "200", "--scene", "RX_MAIN_MENU", "--dump-gui", "200:menu.json"}, said), 0)
        << said;
    const auto bytes = Engine::FileUtil::ReadAll(dataDir() / "menu.json");
    ASSERT_TRUE(bytes.has_value());
    const float top = static_cast<float>(4 * kHeight / 14);
    const float bottom = top + 5.0f * static_cast<float>(kHeight) / 14.0f;
    const float right = 3.0f * static_cast<float>(kWidth) / 9.0f;
    std::vector<std::string> panel;
    const nlohmann::json dump = nlohmann::json::parse(*bytes);
    for (const auto& control : dump["controls"]) {
        const std::string text = control["text"].get<std::string>();
        if (!text.starts_with("LastNewDateTime: ") && !text.starts_with("TimeUntilNextNewDay: ") &&
            !text.starts_with("IsAutoUpdating: ") && text != "ManualUpdate")
            continue;
        panel.push_back(text);
        const auto& r = control["rect"];
        EXPECT_GE(r["y"].get<float>(), top) << text;
        EXPECT_LE(r["y"].get<float>() + r["height"].get<float>(), bottom + 0.5f) << text;
        EXPECT_LE(r["x"].get<float>() + r["width"].get<float>(), right + 0.5f) << text;
    }
    EXPECT_EQ(panel.size(), 4u) << "the two boxes and the two buttons:\n" << said;
}

TEST_F(DebugGridsAppTest, AFingerOnTheDumpedShowButtonOpensTheTuningPanelOverTheRace) {
    constexpr int kLook = 260;
    std::string said;
    const std::string look = std::to_string(kLook);
    ASSERT_EQ(Run({"--dev", "--stage", "ClosedCircuit", "--frames", look, "--dump-gui", look + ":race.json"}, said), 0)
        << said;
    const std::optional<Engine::Rect> show = Dumped("race.json", "Show \nDebug");
    ASSERT_TRUE(show.has_value()) << "the panel waits for the player's car and its steering";
    EXPECT_FLOAT_EQ(show->x, 0.0f);
    EXPECT_FLOAT_EQ(show->y, 0.0f);

    const int x = static_cast<int>(show->x + show->width / 2.0f);
    const int y = kHeight - static_cast<int>(show->y + show->height / 2.0f);
    const std::string touch = std::string(R"({"id": 0, "x": )") + std::to_string(x) + R"(, "y": )" + std::to_string(y);
    const std::string input = std::string(R"({"desktop": false, "frames": [{"repeat": )") + look +
                              "}, {\"touches\": [" + touch + R"(, "phase": "Began"}]}, {"touches": [)" + touch +
                              R"(, "phase": "Ended"}]}]})";
    ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(dataDir() / "tap.json", input));
    const std::string after = std::to_string(kLook + 10);
    ASSERT_EQ(Run({"--dev", "--stage", "ClosedCircuit", "--frames", after, "--input", (dataDir() / "tap.json").string(),
                   "--dump-gui", after + ":open.json", "--capture", after + ":open.png"},
                  said),
              0)
        << said;
    EXPECT_TRUE(Dumped("open.json", "Hide \nDebug").has_value()) << said;
    const std::optional<Engine::Rect> race = Dumped("open.json", "Race \nSettings");
    ASSERT_TRUE(race.has_value());
    EXPECT_NEAR(race->x, 1280.0f / 9.0f, 1.0f) << "column 1";
    const PictureTesting::Picture open = PictureTesting::LoadPicture(dataDir() / "open.png");
    ASSERT_FALSE(open.empty());
    // The skin's button face is a dark grey over the race.
    int face = 0;
    for (int py = static_cast<int>(race->y) + 4; py < static_cast<int>(race->y + race->height) - 4; ++py)
        for (int px = static_cast<int>(race->x) + 4; px < static_cast<int>(race->x + race->width) - 4; ++px)
            face += PictureTesting::Near(open.At(px, kHeight - 1 - py), 61, 64, 71, 16) ? 1 : 0;
    EXPECT_GT(face, static_cast<int>(race->width * race->height) / 8) << "the tab button is drawn in its cell";
}

}  // namespace
}  // namespace AppTesting

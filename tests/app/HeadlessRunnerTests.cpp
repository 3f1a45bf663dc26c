// The headless app as a person and CI use it, booted through the runner
// library exactly as `rallux` boots: the exit code of each way a run ends,
// a screen capture of a lit scene, a scene dump read back through the
// content model, paced frames, and the game's tagged logs in a release
// build. SIGINT is sent to a real `rallux` process.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/runner/HeadlessRunner.h"
#include "app/runner/RunnerLogHandler.h"
#include "app/runner/RunnerOptions.h"
#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/SceneManager.h"
#include "engine/content/Content.h"
#include "engine/platform/DeviceProfile.h"
#include "engine/render/Texture2D.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/rendering/TierMapper.h"
#include "tests/app/AppProcess.h"
#include "tests/framework/core/support/ResourcesTestFixture.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/FileSystemTestSupport.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using Tamsel::Racing::HeadlessRunner;
using Tamsel::Racing::RunExitCode;

/// A run's length in frames: `extra` past the frame start-up completes in.
std::string RunFrames(long extra = 0) { return std::to_string(HeadlessRunner::START_UP_FRAMES + extra); }

struct RunResult {
    int code = -1;
    std::string out;  // the summary and messages
    std::string log;  // the log lines
};

class HeadlessRunnerTest : public EngineTesting::EngineTest {
protected:
    /// Runs the app with the arguments, in the test's data folder and the
    /// shipped resources unless the arguments name others.
    RunResult Run(std::vector<std::string> args) const {
        if (std::find(args.begin(), args.end(), "--data-dir") == args.end())
            args.insert(args.begin(), {"--data-dir", dataDir().string()});
        if (std::find(args.begin(), args.end(), "--resources") == args.end())
            args.insert(args.begin(), {"--resources", EngineTesting::ResourcesDir()});
        std::ostringstream out;
        std::ostringstream log;
        RunResult result;
        result.code = HeadlessRunner::Main(args, {&out, &log, false});
        result.out = out.str();
        result.log = log.str();
        return result;
    }
    /// The player's earlier play, saved in the test's data folder: a short
    /// run in which the progression hands the player the onboarding's car
    /// (the first car), as a player past the onboarding has it.
    void WinTheFirstCar() const {
        Tamsel::Racing::RunnerOptions options;
        options.dataDir = dataDir().string();
        options.resourcesDir = EngineTesting::ResourcesDir();
        options.frames = HeadlessRunner::START_UP_FRAMES;
        std::ostringstream out;
        std::ostringstream log;
        HeadlessRunner runner(options, {&out, &log, false});
        bool won = false;
        Tamsel::Racing::RunnerStep step;
        step.afterFrame = [&won](long) {
            using Tamsel::Racing::VehicleProgressionManager;
            auto* progression = Tamsel::Racing::RacingServices::Get<VehicleProgressionManager>();
            if (!won && progression != nullptr && progression->GetTutorialVehicle() != nullptr) {
                progression->UnlockFtuxVehicle();
                won = progression->GetTutorialVehicle()->Unlocked();
            }
            return RunExitCode::Ok;
        };
        runner.AddStep(std::move(step));
        ASSERT_EQ(runner.Run(), RunExitCode::Ok) << out.str() << log.str();
        ASSERT_TRUE(won) << "the progression was up during start-up";
    }
    /// The screen at the end of start-up (or at `frames`) of a sample scene at 320 x 180; null (with the
    /// failure recorded) when the run fails or writes no image.
    std::unique_ptr<Engine::Texture2D> CaptureOfScene(const std::string& scene,
                                                      long frames = HeadlessRunner::START_UP_FRAMES) const {
        const std::string last = std::to_string(frames);
        const RunResult result =
            Run({"--scene", scene, "--frames", last, "--screen", "320x180", "--capture", last + ":shot.png"});
        EXPECT_EQ(result.code, 0) << result.out << result.log;
        const auto bytes = Engine::FileUtil::ReadAll(dataDir() / "shot.png");
        if (!bytes.has_value()) return nullptr;
        auto image = std::make_unique<Engine::Texture2D>(1, 1);
        if (!image->LoadImage(*bytes)) return nullptr;
        return image;
    }

    void WriteFile(const fs::path& path, std::string_view text) const {
        ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(path, text));
    }
};

TEST_F(HeadlessRunnerTest, EachWayARunEndsHasItsExitCode) {
    WriteFile(dataDir() / "broken-input.json", "{\"frames\": [ not json");
    WriteFile(dataDir() / "a-file", "not a folder");
    WriteFile(dataDir() / "no-track.json", "{\"hello\": 1}");
    const fs::path pipe = dataDir() / "a-pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    fs::create_directories(dataDir() / "a-folder");
    const std::string startUp = std::to_string(HeadlessRunner::START_UP_FRAMES);
    enum Stream { Out, Err };
    struct Case {
        const char* what;
        std::vector<std::string> args;
        RunExitCode code;
        std::string said;  // in the summary (Out) or in the errors and the log (Err)
        Stream where;
    };
    const std::vector<Case> cases = {
        {"a good run", {"--frames", startUp}, RunExitCode::Ok, "start-up complete in frame " + startUp + "\n", Out},
        {"a bad input file",
         {"--frames", "15", "--input", (dataDir() / "broken-input.json").string()},
         RunExitCode::BadInput,
         "broken-input.json is unusable",
         Err},
        {"no resources folder",
         {"--resources", (dataDir() / "missing").string()},
         RunExitCode::StartUpFailed,
         "there is no resources folder",
         Err},
        {"too few frames for start-up",
         {"--frames", "3"},
         RunExitCode::StartUpFailed,
         "start-up did not complete in the 3 frames run; with the shipped resources it completes in frame " + startUp,
         Err},
        {"an unknown scene", {"--scene", "NoSuchScene"}, RunExitCode::UnknownScene, "GAME_SCENE (RXRaceScene)", Err},
        {"a value out of range", {"--frames", "-1"}, RunExitCode::BadCommandLine, "a whole number of 0 or more", Err},
        {"a clock that is no time",
         {"--clock", "2026-13-01T10:00:00"},
         RunExitCode::BadCommandLine,
         "must be a UTC time yyyy-MM-ddTHH:mm:ss",
         Err},
        {"a frame before the first",
         {"--capture", "0:shot.png"},
         RunExitCode::BadCommandLine,
         "frame of 1 or more",
         Err},
        {"a file outside the data folder",
         {"--capture", "1:../shot.png"},
         RunExitCode::BadCommandLine,
         "not a file name inside the data folder",
         Err},
        {"a capture onto a special file",
         {"--frames", "15", "--capture", "12:" + pipe.string()},
         RunExitCode::BadInput,
         "a-pipe is a pipe, not a regular file",
         Err},
        {"a scene dump onto a folder",
         {"--frames", "15", "--dump-scene", "12:a-folder"},
         RunExitCode::BadInput,
         "a-folder is a folder, not a regular file",
         Err},
        {"a GUI dump outside the data folder",
         {"--dump-gui", "1:../gui.json"},
         RunExitCode::BadCommandLine,
         "not a file name inside the data folder",
         Err},
        {"a GUI dump onto a folder",
         {"--frames", "15", "--dump-gui", "12:a-folder"},
         RunExitCode::BadInput,
         "a-folder is a folder, not a regular file",
         Err},
        {"an audio capture onto a special file",
         {"--frames", "15", "--audio-capture", pipe.string()},
         RunExitCode::BadInput,
         "a-pipe is a pipe, not a regular file",
         Err},
        {"a pack onto a folder",
         {"--build-pack", EngineTesting::ResourcesDir() + "/Packs/Test", "--out", "a-folder"},
         RunExitCode::BadInput,
         "a-folder is a folder, not a regular file",
         Err},
        {"a navigation bake onto a folder",
         {"--bake-navmesh", "Templates/Stadium/Levels/MTStadium-TestArena", "--out", "a-folder"},
         RunExitCode::BadInput,
         "a-folder is a folder, not a regular file",
         Err},
        {"a navigation bake of no document",
         {"--bake-navmesh", "NoSuchLevel", "--out", "navmesh.json"},
         RunExitCode::BadInput,
         "could not bake NoSuchLevel: no scene, template or file is named NoSuchLevel",
         Err},
        {"a data folder that cannot be written",
         {"--frames", "15", "--data-dir", (dataDir() / "a-file" / "data").string()},
         RunExitCode::BadInput,
         "a-file/data cannot be written",
         Err},
        {"an unknown track",
         {"--stage", "NoSuchTrack"},
         RunExitCode::UnknownScene,
         "'NoSuchTrack' is neither a track file nor a built-in track. Known built-in tracks",
         Err},
        {"a track file that is a folder",
         {"--stage", (dataDir() / "a-folder").string()},
         RunExitCode::BadInput,
         "a-folder is not a track file",
         Err},
        {"a track file that is no track",
         {"--stage", pipe.string()},
         RunExitCode::BadInput,
         "a-pipe is not a track file",
         Err},
        {"a JSON object that holds no track",
         {"--stage", (dataDir() / "no-track.json").string()},
         RunExitCode::BadInput,
         "no-track.json is not a track file: it holds no SnappingGridObjects",
         Err},
        {"a track and a scene",
         {"--stage", "ClosedCircuit", "--scene", "SPLASH"},
         RunExitCode::BadCommandLine,
         "excludes",
         Err},
        {"an unknown device",
         {"--device", "NoSuchPhone", "--frames", "15"},
         RunExitCode::UnknownScene,
         "there is no device profile 'NoSuchPhone'. Known devices: android-phone-notch, android-tablet",
         Err},
        {"a device and a screen size",
         {"--device", "android-tablet", "--screen", "640x480"},
         RunExitCode::BadCommandLine,
         "excludes",
         Err},
        {"help", {"--help"}, RunExitCode::Ok, "--screen TEXT=1920x1080", Out},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult result = Run(c.args);
        EXPECT_EQ(result.code, static_cast<int>(c.code)) << result.out << result.log;
        EXPECT_NE((c.where == Out ? result.out : result.log).find(c.said), std::string::npos)
            << result.out << result.log;
        if (c.where == Err) {
            EXPECT_EQ(result.out.find(c.said), std::string::npos) << "errors go to standard error";
        }
        EXPECT_EQ(result.out.find("1.79769e+308"), std::string::npos) << result.out;
    }
    EXPECT_EQ(fs::symlink_status(pipe).type(), fs::file_type::fifo) << "the special file is left as it was";
    EXPECT_TRUE(fs::is_directory(dataDir() / "a-folder"));
}

// The help ends with the exit codes, one line each, so that a script's
// writer finds what each code means without the sources.
TEST_F(HeadlessRunnerTest, TheHelpEndsWithEachExitCode) {
    const RunResult result = Run({"--help"});
    ASSERT_EQ(result.code, static_cast<int>(RunExitCode::Ok)) << result.log;
    const std::size_t list = result.out.rfind("Exit codes:\n");
    ASSERT_NE(list, std::string::npos) << result.out;
    const std::string codes = result.out.substr(list);
    EXPECT_EQ(codes.find("\n  -"), std::string::npos) << "no option follows the exit codes:\n" << codes;
    for (const RunExitCode code : {RunExitCode::Ok, RunExitCode::BadInput, RunExitCode::StartUpFailed,
                                   RunExitCode::UnknownScene, RunExitCode::DeadEnd, RunExitCode::BadCommandLine})
        EXPECT_NE(codes.find("\n  " + std::to_string(static_cast<int>(code)) + " "), std::string::npos)
            << static_cast<int>(code) << "\n"
            << codes;
    EXPECT_NE(codes.find("\n  " + std::to_string(Tamsel::Racing::SignalExitCode(SIGINT)) + " "), std::string::npos)
        << codes;
}

TEST_F(HeadlessRunnerTest, AReadOnlyDataFolderEndsTheRunWithOneMessage) {
    const fs::path folder = dataDir() / "read-only";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EngineTesting::ScopedPermissionChecks asAUser;
    const RunResult result = Run({"--frames", "15", "--data-dir", folder.string()});
    EXPECT_EQ(result.code, static_cast<int>(RunExitCode::BadInput)) << result.out << result.log;
    EXPECT_EQ(result.log.rfind("rallux: the data folder " + folder.string() + " cannot be written (", 0), 0u)
        << result.log;
    EXPECT_EQ(std::count(result.log.begin(), result.log.end(), '\n'), 1) << "one message and nothing else";
    EXPECT_TRUE(result.out.empty()) << result.out;
    fs::permissions(folder, fs::perms::owner_all);
}

// A run's own input gone wrong is said by its own message: no set-up check
// of resources that are not there, no JSON error for a folder.
TEST_F(HeadlessRunnerTest, AMissingResourcesFolderOrAnInputFolderIsSaidByItsOwnMessage) {
    fs::create_directories(dataDir() / "a-folder");
    const RunResult missing = Run({"--resources", (dataDir() / "missing").string()});
    EXPECT_EQ(missing.code, static_cast<int>(RunExitCode::StartUpFailed)) << missing.log;
    EXPECT_EQ(missing.log.rfind("rallux: there is no resources folder at ", 0), 0u) << missing.log;
    EXPECT_EQ(std::count(missing.log.begin(), missing.log.end(), '\n'), 1) << missing.log;

    const RunResult folder = Run({"--frames", "15", "--input", (dataDir() / "a-folder").string()});
    EXPECT_EQ(folder.code, static_cast<int>(RunExitCode::BadInput)) << folder.log;
    EXPECT_NE(folder.log.find("a-folder\" is a folder, not an input document"), std::string::npos) << folder.log;
    EXPECT_EQ(folder.log.find("not valid JSON"), std::string::npos) << folder.log;
}

TEST_F(HeadlessRunnerTest, AFlowViewStartsTheRunInItsScene) {
    const RunResult result = Run({"--frames", RunFrames(3), "--scene", "GAME_SCENE"});
    EXPECT_EQ(result.code, 0) << result.out << result.log;
    EXPECT_NE(result.out.find("view 'GAME_SCENE' is open"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("in scene 'RXRaceScene'"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("data folder " + dataDir().string()), std::string::npos) << result.out;
}

// The builder opens through the flow from its scene's name and shows the new
// track's grid: the tiles' asphalt (a lit grey, a little blue from the sky's
// ambient light) under the start piece's red. The intro shows
// the far view from frame 14 to about frame 74 and then blends for a second
// to the builder camera, so the picture is taken at frame 150, once the
// builder camera alone frames the grid (at frame 90 the far view still
// shows the grid small in the middle of the screen).
TEST_F(HeadlessRunnerTest, TheBuilderSceneOpensThroughTheFlowAndShowsItsGrid) {
    const RunResult result =
        Run({"--frames", "150", "--scene", "RXBuilderScene", "--screen", "320x180", "--capture", "150:b.png"});
    ASSERT_EQ(result.code, 0) << result.out << result.log;
    EXPECT_NE(result.out.find("view 'BUILDER_SCENE' is open"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("in scene 'RXBuilderScene'"), std::string::npos) << result.out;

    const auto bytes = Engine::FileUtil::ReadAll(dataDir() / "b.png");
    ASSERT_TRUE(bytes.has_value()) << "the capture was written";
    ASSERT_FALSE(bytes->empty());
    Engine::Texture2D image(1, 1);
    ASSERT_TRUE(image.LoadImage(*bytes));
    int tilePixels = 0;
    int startPiecePixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Engine::Color32 c(image.GetPixel(x, y));
            const bool grey = std::abs(c.r - c.g) < 10 && c.b >= c.g && c.b - c.g < 30 && c.r > 60 && c.r < 200;
            if (grey) ++tilePixels;
            if (c.r > 120 && c.r > 2 * c.g && c.r > 2 * c.b) ++startPiecePixels;
        }
    EXPECT_GT(tilePixels, image.width() * image.height() / 4) << "the tiles fill much of the screen";
    EXPECT_GT(startPiecePixels, 4) << "the start piece stands on the grid";
}

// The builder left alone with the onboarding done (the initializer's skip
// flag): after 15 s without a touch in PLAY it flies the track camera round
// the track at its path's height, looking at the track's centre: the capture
// differs from the PLAY frame and shows the start piece's red elsewhere.
TEST_F(HeadlessRunnerTest, AnIdleBuilderTurnsToTheTrackCamerasBeautyShot) {
    CoreSpineTesting::ShippedResourcesCopy resources;
    const auto initializerText =
        Engine::FileUtil::ReadAll(fs::path(resources.root()) / "Initialization/GameInitializer.json");
    ASSERT_TRUE(initializerText.has_value());
    nlohmann::json initializer = nlohmann::json::parse(*initializerText);
    initializer["fields"]["m_SkipFTUX"] = true;
    resources.Write("Initialization/GameInitializer.json", initializer.dump());
    const RunResult result = Run({"--resources", resources.root(), "--frames", "1150", "--scene", "RXBuilderScene",
                                  "--screen", "320x180", "--capture", "200:play.png", "--capture", "1150:beauty.png"});
    ASSERT_EQ(result.code, 0) << result.out << result.log;

    auto load = [&](const char* name) {
        Engine::Texture2D image(1, 1);
        const auto bytes = Engine::FileUtil::ReadAll(dataDir() / name);
        EXPECT_TRUE(bytes.has_value() && image.LoadImage(*bytes)) << name;
        return image;
    };
    const Engine::Texture2D play = load("play.png");
    const Engine::Texture2D beauty = load("beauty.png");
    ASSERT_EQ(play.width(), beauty.width());
    ASSERT_EQ(play.height(), beauty.height());
    int changed = 0;
    int red = 0;
    for (int y = 0; y < beauty.height(); ++y)
        for (int x = 0; x < beauty.width(); ++x) {
            const Engine::Color32 a(play.GetPixel(x, y));
            const Engine::Color32 b(beauty.GetPixel(x, y));
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30) ++changed;
            const auto isRed = [](const Engine::Color32& c) { return c.r > 120 && c.r > 2 * c.g && c.r > 2 * c.b; };
            if (isRed(b) && !isRed(a)) ++red;  // not the interface's red, which stays put
        }
    EXPECT_GT(changed, beauty.width() * beauty.height() / 10) << "another camera looks at the track";
    EXPECT_GT(red, 20) << "the start piece is seen from elsewhere";
}

// The builder with its start piece held under a finger (pressed at frame
// 151 where the builder camera shows it, at (60, 88) of 320 x 180, and
// still held): the piece is outlined in the highlight's default colour
// (1, 0.85, 0.2) right around it and nowhere far off. A run straight in a
// scene passes no tier check, so this copy of the builder scene carries the
// tier manager the tier check scene holds, which allows the outline.
TEST_F(HeadlessRunnerTest, TheBuilderOutlinesThePieceAFingerHolds) {
    CoreSpineTesting::ShippedResourcesCopy resources;
    const auto sceneText = Engine::FileUtil::ReadAll(fs::path(resources.root()) / "Scenes/RXBuilderScene.json");
    ASSERT_TRUE(sceneText.has_value());
    nlohmann::json scene = nlohmann::json::parse(*sceneText);
    scene["roots"].push_back(nlohmann::json::parse(R"({"name": "TierManager", "components": [
        {"type": "Tamsel.Racing.Tiers.TierManager", "fields": {
            "m_BenchmarkSettings": {"resource": "DataAssets/Tiers/BenchmarkTierMatrix"},
            "m_LowMemorySettings": {"resource": "DataAssets/Tiers/LowMemoryTierMatrix"}}}]})"));
    resources.Write("Scenes/RXBuilderScene.json", scene.dump());
    const std::string at = "\"x\": 60, \"y\": 88";
    WriteFile(dataDir() / "hold.json",
              "{\"desktop\": false, \"frames\": [{\"repeat\": 150}, {\"touches\": [{\"id\": 0, " + at +
                  ", \"phase\": \"Began\"}]}, {\"touches\": [{\"id\": 0, " + at +
                  ", \"phase\": \"Stationary\"}], \"repeat\": 20}]}");
    const RunResult result =
        Run({"--resources", resources.root(), "--frames", "160", "--scene", "RXBuilderScene", "--screen", "320x180",
             "--input", (dataDir() / "hold.json").string(), "--capture", "160:held.png"});
    ASSERT_EQ(result.code, 0) << result.out << result.log;

    const auto bytes = Engine::FileUtil::ReadAll(dataDir() / "held.png");
    ASSERT_TRUE(bytes.has_value()) << "the capture was written";
    Engine::Texture2D image(1, 1);
    ASSERT_TRUE(image.LoadImage(*bytes));
    int left = image.width(), right = -1, bottom = image.height(), top = -1;  // the start piece's red
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Engine::Color32 c(image.GetPixel(x, y));
            if (c.r > 120 && c.r > 2 * c.g && c.r > 2 * c.b && c.g < 100) {
                left = std::min(left, x), right = std::max(right, x);
                bottom = std::min(bottom, y), top = std::max(top, y);
            }
        }
    ASSERT_GE(right, left) << "the start piece is in view";
    constexpr int kBeside = 8;
    int beside = 0, farOff = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Engine::Color32 c(image.GetPixel(x, y));
            if (!(c.r > 200 && c.g > 170 && c.g < 240 && c.b < 110)) continue;
            const bool near =
                x >= left - kBeside && x <= right + kBeside && y >= bottom - kBeside && y <= top + kBeside;
            (near ? beside : farOff) += 1;
        }
    EXPECT_GT(beside, 40) << "the outline rings the held piece";
    EXPECT_EQ(farOff, 0);
}

// The builder's start piece dragged by a scripted finger at 320 x 180 (from
// (60, 88), where the builder camera shows it, by 10 points a frame): the
// camera's follow target goes with the piece at every step, but the camera
// itself stays while the piece is inside the middle 80 % of the screen's
// width (at x 200 by frame 165) and moves once it leaves it (at x 310).
TEST_F(HeadlessRunnerTest, ADraggedPieceMovesTheBuilderCameraOnlyOnceItLeavesTheDeadZone) {
    std::string frames = R"({"repeat": 150}, {"touches": [{"id": 0, "x": 60, "y": 88, "phase": "Began"}]})";
    int x = 60;
    const auto moveTo = [&](int until) {
        while (x < until) {
            x += 10;
            frames +=
                std::string(R"(, {"touches": [{"id": 0, "x": )").append(std::to_string(x)).append(R"(, "y": 88}]})");
        }
        frames += std::string(R"(, {"touches": [{"id": 0, "x": )")
                      .append(std::to_string(x))
                      .append(R"(, "y": 88, "phase": "Stationary"}], "repeat": 30})");
    };
    moveTo(200);
    moveTo(310);
    WriteFile(dataDir() / "drag.json", std::string(R"({"desktop": false, "frames": [)").append(frames).append("]}"));
    const RunResult result = Run({"--frames", "230", "--scene", "RXBuilderScene", "--screen", "320x180", "--input",
                                  (dataDir() / "drag.json").string(), "--dump-scene", "150:start.json", "--dump-scene",
                                  "195:inside.json", "--dump-scene", "230:outside.json"});
    ASSERT_EQ(result.code, 0) << result.out << result.log;
    // The x of the named node's local position in a dumped scene.
    const auto xOf = [&](const char* file, const char* node) {
        std::optional<float> found;
        const std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& value) {
            if (value.is_object() && value.value("name", "") == node && value.contains("transform"))
                found = value["transform"]["localPosition"][0].get<float>();
            if (value.is_structured())
                for (const auto& child : value) walk(child);
        };
        const auto text = Engine::FileUtil::ReadAll(dataDir() / file);
        if (text.has_value()) walk(nlohmann::json::parse(*text));
        return found.value_or(std::numeric_limits<float>::quiet_NaN());
    };
    const float camera = xOf("start.json", "GridCamera");
    ASSERT_FALSE(std::isnan(camera)) << "the builder camera is in the dump";
    EXPECT_GT(xOf("inside.json", "CameraTarget"), xOf("start.json", "CameraTarget") + 5.0f) << "the target follows";
    EXPECT_NEAR(xOf("inside.json", "GridCamera"), camera, 0.5f) << "inside the dead zone the camera stays";
    EXPECT_GT(xOf("outside.json", "GridCamera"), camera + 10.0f) << "past it the camera follows";
}

// A car pulled out of the builder's car tray by scripted fingers, in the
// builder scene at 1920 x 1080 once the builder camera frames the grid, by a
// player who has won the first car (the tray lists won cars only). The
// builder camera shows the start piece's middle at (359, 533), above the
// tray's strip; switching trays lowers the shown tray and then raises the
// next.
// A tap on the cars' tab (at (1252, 315), where the interface camera shows
// its button) at frame 170 switches to the car tray (the picture "before"
// at frame 185); at frame 202 a finger pulls the first car's cell (at
// (1205, 146)) 200 points up and lets go, and the car drives onto the start
// piece; a tap on the pieces' tab (at (667, 315)) at frame 260 switches
// back (the picture "after" at frame 275). Around the start piece's middle
// "before" shows the piece and no car, "after" the body colour of the car's
// template.
TEST_F(HeadlessRunnerTest, ACarPulledOutOfTheCarTrayShowsItsColourOnTheStartPiece) {
    const fs::path resources(EngineTesting::ResourcesDir());
    const auto templateText = Engine::FileUtil::ReadAll(resources / "GameScene/Prefabs/Vehicles/Pelmaro.json");
    ASSERT_TRUE(templateText.has_value());
    std::string bodyMaterial;
    const std::function<void(const nlohmann::json&)> findBody = [&](const nlohmann::json& node) {
        if (node.is_object() && node.value("name", "") == "Body")
            for (const auto& component : node.value("components", nlohmann::json::array()))
                if (component.value("type", "") == "MeshRenderer")
                    bodyMaterial = component["fields"]["sharedMaterials"][0].value("resource", "");
        if (node.is_structured())
            for (const auto& child : node) findBody(child);
    };
    findBody(nlohmann::json::parse(*templateText));
    ASSERT_FALSE(bodyMaterial.empty()) << "the template's body has a material";
    const auto materialText = Engine::FileUtil::ReadAll(resources / (bodyMaterial + ".json"));
    ASSERT_TRUE(materialText.has_value()) << bodyMaterial;
    const nlohmann::json body = nlohmann::json::parse(*materialText)["colors"]["_Color"];
    ASSERT_TRUE(body.is_array() && body.size() >= 3u);

    const auto finger = [](int x, int y, const char* phase) {
        return std::string("{\"touches\": [{\"id\": 0, \"x\": ")
            .append(std::to_string(x))
            .append(", \"y\": ")
            .append(std::to_string(y))
            .append(phase == nullptr ? "" : std::string(", \"phase\": \"").append(phase).append("\""))
            .append("}]}");
    };
    std::string frames = "{\"repeat\": 169}, " + finger(1252, 315, "Began") + ", " + finger(1252, 315, "Ended") +
                         ", {\"repeat\": 30}, " + finger(1205, 146, "Began");
    for (int up : {10, 30, 60, 120, 200}) frames += ", " + finger(1205, 146 + up, nullptr);
    frames += ", " + finger(1205, 346, "Ended") + ", {\"repeat\": 51}, " + finger(667, 315, "Began") + ", " +
              finger(667, 315, "Ended");
    WriteFile(dataDir() / "car.json", "{\"desktop\": false, \"frames\": [" + frames + "]}");
    WinTheFirstCar();  // the car tray lists the cars the player has won
    ASSERT_FALSE(HasFatalFailure());
    const RunResult result =
        Run({"--frames", "275", "--scene", "RXBuilderScene", "--input", (dataDir() / "car.json").string(), "--capture",
             "185:before.png", "--capture", "212:dropped.png", "--capture", "275:after.png"});
    ASSERT_EQ(result.code, 0) << result.out << result.log;

    // Near the start piece's middle: the pixels of the piece's red, and those
    // whose hue is the body colour's (lit, each channel keeps its share of
    // the colour's sum).
    struct Seen {
        int piece = -1;
        int body = -1;
    };
    const float sum = body[0].get<float>() + body[1].get<float>() + body[2].get<float>();
    const auto isPiece = [](const Engine::Color32& c) { return c.r > 120 && c.r > 2 * c.g && c.r > 2 * c.b; };
    // The car's tap turns the camera to the start piece: after it, the piece
    // is looked for where most of its red is.
    const auto around = [&](const char* file, bool findPiece) {
        Seen seen;
        const auto bytes = Engine::FileUtil::ReadAll(dataDir() / file);
        Engine::Texture2D image(1, 1);
        if (!bytes.has_value() || !image.LoadImage(*bytes)) return seen;
        seen = {0, 0};
        int cx = 359;
        int cy = 533;
        if (findPiece) {
            // The 81 x 81 window with the most of the piece's red.
            const int w = image.width();
            const int h = image.height();
            std::vector<int> sums(static_cast<std::size_t>((w + 1) * (h + 1)), 0);
            const auto at = [&sums, w](int x, int y) -> int& {
                return sums[static_cast<std::size_t>(y * (w + 1) + x)];
            };
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    at(x + 1, y + 1) = (isPiece(Engine::Color32(image.GetPixel(x, y))) ? 1 : 0) + at(x, y + 1) +
                                       at(x + 1, y) - at(x, y);
            int best = -1;
            for (int y = 40; y + 41 <= h; y += 4)
                for (int x = 40; x + 41 <= w; x += 4) {
                    const int n = at(x + 41, y + 41) - at(x - 40, y + 41) - at(x + 41, y - 40) + at(x - 40, y - 40);
                    if (n > best) {
                        best = n;
                        cx = x;
                        cy = y;
                    }
                }
        }
        for (int y = cy - 40; y <= cy + 40; ++y)
            for (int x = cx - 40; x <= cx + 40; ++x) {
                const Engine::Color32 c(image.GetPixel(x, y));
                if (isPiece(c)) ++seen.piece;
                const float total = static_cast<float>(c.r + c.g + c.b);
                if (total >= 60.0f && std::abs(c.r / total - body[0].get<float>() / sum) < 0.08f &&
                    std::abs(c.g / total - body[1].get<float>() / sum) < 0.08f &&
                    std::abs(c.b / total - body[2].get<float>() / sum) < 0.08f)
                    ++seen.body;
            }
        return seen;
    };
    const Seen before = around("before.png", false);
    const Seen after = around("after.png", true);
    // The body colour's pixels in the whole picture (the tray's pictures are in both).
    const auto bodyPixels = [&](const char* file) {
        int n = 0;
        const auto bytes = Engine::FileUtil::ReadAll(dataDir() / file);
        Engine::Texture2D image(1, 1);
        if (!bytes.has_value() || !image.LoadImage(*bytes)) return -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const Engine::Color32 c(image.GetPixel(x, y));
                const float total = static_cast<float>(c.r + c.g + c.b);
                if (total >= 60.0f && std::abs(c.r / total - body[0].get<float>() / sum) < 0.08f &&
                    std::abs(c.g / total - body[1].get<float>() / sum) < 0.08f &&
                    std::abs(c.b / total - body[2].get<float>() / sum) < 0.08f)
                    ++n;
            }
        return n;
    };
    EXPECT_GT(before.piece, 500) << "the start piece shows, no tray over it";
    EXPECT_EQ(before.body, 0) << "no car before the pull";
    EXPECT_GT(bodyPixels("dropped.png"), bodyPixels("before.png") + 40) << "the dropped car shows its colour";
    EXPECT_GT(after.piece, 500) << "the car's tap turned the camera to the start piece (the car drives on from it)";
}

// The canvas widget sample played with scripted taps (its canvas shows 512 x 384
// units at 2 pixels a unit on a 1024 x 768 screen): the toggle tapped on
// shows its checkmark and the slider tapped at 3/4 of its handle's way shows
// its fill up to there.
TEST_F(HeadlessRunnerTest, TheCanvasWidgetSampleAfterScriptedTapsShowsTheToggleOnAndTheSliderAt75Percent) {
    const auto tap = [](int x, int y) {
        const std::string at = "\"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y);
        return "{\"touches\": [{\"id\": 0, " + at + ", \"phase\": \"Began\"}]}, {\"touches\": [{\"id\": 0, " + at +
               ", \"phase\": \"Ended\"}]}, {}";
    };
    WriteFile(dataDir() / "taps.json",
              "{\"desktop\": false, \"frames\": [{\"repeat\": 20}, " + tap(312, 494) + ", " + tap(382, 424) + "]}");
    const RunResult result = Run({"--frames", "40", "--scene", "CanvasWidgetSample", "--screen", "1024x768", "--input",
                                  (dataDir() / "taps.json").string(), "--capture", "40:widgets.png"});
    ASSERT_EQ(result.code, 0) << result.out << result.log;
    const auto bytes = Engine::FileUtil::ReadAll(dataDir() / "widgets.png");
    ASSERT_TRUE(bytes.has_value()) << "the capture was written";
    Engine::Texture2D image(1, 1);
    ASSERT_TRUE(image.LoadImage(*bytes));
    const auto near = [&image](int x, int y, int r, int g, int b) {
        const Engine::Color32 c(image.GetPixel(x, y));
        return std::abs(c.r - r) < 10 && std::abs(c.g - g) < 10 && std::abs(c.b - b) < 10;
    };
    EXPECT_TRUE(near(172, 494, 26, 128, 51)) << "the checkmark shows";
    EXPECT_TRUE(near(332, 424, 51, 128, 230)) << "the fill reaches past the middle";
    EXPECT_TRUE(near(422, 424, 204, 204, 204)) << "and stops at 3/4";
}

TEST_F(HeadlessRunnerTest, TheDefaultRunMovesFromTheSplashThroughTheIntroAndTheTierCheckToTheMainMenu) {
    // The error lines of a run other than the unlisted device model's (a desktop is never in the score table).
    const auto otherErrors = [](const std::string& log) {
        std::size_t count = 0;
        for (std::size_t at = log.find("[Error]"); at != std::string::npos; at = log.find("[Error]", at + 1)) {
            const std::size_t end = log.find('\n', at);
            if (log.substr(at, end - at).find("does not have any performance scores") == std::string::npos) ++count;
        }
        return count;
    };
    // A first launch plays the intro and measures the device in the benchmark scene on the way.
    const RunResult first = Run({"--frames", "900", "--log-level", "log", "--dev"});
    EXPECT_EQ(first.code, 0) << first.out << first.log;
    EXPECT_NE(first.out.find("view 'RX_MAIN_MENU' is open"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("in scene 'RXMainMenu'"), std::string::npos) << first.out;
    EXPECT_NE(first.log.find("The splash SPLASH moves on to the view LEGAL"), std::string::npos) << first.log;
    EXPECT_NE(first.log.find("fps at level:0"), std::string::npos) << "measured from the first level" << first.log;
    EXPECT_EQ(otherErrors(first.log), 0u) << "the intro plays its clip" << first.log;
    EXPECT_EQ(first.log.find("[Warning]"), std::string::npos) << "a quiet run" << first.log;
    // The next launch in the same data folder knows its tier and goes on after the intro to the
    // landing page of the maker's other apps, whose play button leads home.
    const RunResult second = Run({"--frames", "500", "--log-level", "log", "--dev"});
    EXPECT_EQ(second.code, 0) << second.out << second.log;
    EXPECT_NE(second.out.find("view 'LANDING_PAGE' is open"), std::string::npos) << second.out;
    EXPECT_EQ(second.log.find("fps at level:"), std::string::npos) << "not measured again" << second.log;
    EXPECT_EQ(otherErrors(second.log), 0u) << second.log;
    // The tray's icons come from the network's content host, which a test machine does not reach.
    std::size_t warnings = 0;
    for (std::size_t at = second.log.find("[Warning]"); at != std::string::npos;
         at = second.log.find("[Warning]", at + 1))
        warnings += second.log.compare(at, 28, "[Warning] ContentProvider: h") == 0 ? 0 : 1;
    EXPECT_EQ(warnings, 0u) << "a quiet run" << second.log;
}

// The pieces of road in the race scene of a dump, by their names.
std::vector<std::string> RacePiecesOfDump(const fs::path& file) {
    std::vector<std::string> pieces;
    const auto text = Engine::FileUtil::ReadAll(file);
    if (!text) return pieces;
    const std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& object) {
        const std::string name = object.value("name", "");
        if (name.find("Straight") != std::string::npos || name.find("Curve") != std::string::npos)
            pieces.push_back(name);
        for (const nlohmann::json& child : object.value("children", nlohmann::json::array())) walk(child);
    };
    const nlohmann::json dump = nlohmann::json::parse(*text);
    for (const nlohmann::json& scene : dump.at("scenes"))
        if (scene.at("name") == "RXRaceScene")
            for (const nlohmann::json& root : scene.at("document").at("roots")) walk(root);
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

TEST_F(HeadlessRunnerTest, ADevelopmentRunShowsTheTelemetryConsoleWithTheEventsAndPropertiesSoFar) {
    // On a 1024 x 768 screen the console's window stands at (62, 84), 900 x
    // 600 from the top left; the pictures keep row 0 at the bottom.
    auto listed = [](const PictureTesting::Picture& picture, auto accepts) {
        int count = 0;
        for (int y = 768 - 684; y < 768 - 110; ++y)
            for (int x = 62; x < 600; ++x) count += accepts(picture.At(x, y)) ? 1 : 0;
        return count;
    };
    auto cyan = [](Engine::Color32 c) { return c.r < 80 && c.g > 180 && c.b > 180; };
    auto white = [](Engine::Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    auto title = [&](const PictureTesting::Picture& picture) {
        int count = 0;
        for (int y = 768 - 104; y < 768 - 84; ++y)
            for (int x = 62; x < 962; ++x) count += white(picture.At(x, y)) ? 1 : 0;
        return count;
    };

    CoreSpineTesting::ShippedResourcesCopy resources;
    const auto configuration = Engine::FileUtil::ReadAll(fs::path(resources.root()) / "Configs/Telemetry.json");
    ASSERT_TRUE(configuration.has_value());
    nlohmann::json document = nlohmann::json::parse(*configuration);
    document["ShowConsoleWindow"] = true;
    resources.Write("Configs/Telemetry.json", document.dump(2));

    const RunResult shown = Run({"--resources", resources.root(), "--dev", "--frames", RunFrames(), "--screen",
                                 "1024x768", "--capture", RunFrames() + ":console.png"});
    ASSERT_EQ(shown.code, 0) << shown.out << shown.log;
    const PictureTesting::Picture console = PictureTesting::LoadPicture(dataDir() / "console.png", 1024, 768);
    ASSERT_FALSE(console.empty());
    EXPECT_GT(title(console), 200) << "the title with its counts";
    EXPECT_GT(listed(console, cyan), 500) << "the configurations' user properties, in cyan";
    // The events among the properties (the first install, the launch), white as
    // their back ends let them through.
    EXPECT_GT(listed(console, white), 100) << "the events logged";

    // The shipped configuration keeps the console hidden, even in a development run.
    const RunResult hidden =
        Run({"--dev", "--frames", RunFrames(), "--screen", "1024x768", "--capture", RunFrames() + ":hidden.png"});
    ASSERT_EQ(hidden.code, 0) << hidden.out << hidden.log;
    const PictureTesting::Picture plain = PictureTesting::LoadPicture(dataDir() / "hidden.png", 1024, 768);
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(title(plain), 0);
    EXPECT_EQ(listed(plain, cyan), 0);
}

TEST_F(HeadlessRunnerTest, AStageByNameOrByFileIsRaced) {
    const fs::path copy = dataDir() / "tracks" / "circuit.json";
    fs::create_directories(copy.parent_path());
    fs::copy_file(fs::path(EngineTesting::ResourcesDir()) / "Maps/RaceValidation/ClosedCircuit.json", copy);
    std::vector<std::string> raced;
    for (const std::string& stage : {std::string("ClosedCircuit"), copy.string()}) {
        SCOPED_TRACE(stage);
        const RunResult result = Run({"--stage", stage, "--frames", "360", "--dump-scene", "360:race.json"});
        ASSERT_EQ(result.code, 0) << result.out << result.log;
        EXPECT_NE(result.out.find("view 'GAME_SCENE' is open"), std::string::npos) << result.out;
        const std::vector<std::string> pieces = RacePiecesOfDump(dataDir() / "race.json");
        EXPECT_FALSE(pieces.empty()) << "the circuit's road is placed";
        if (!raced.empty()) {
            EXPECT_EQ(pieces, raced) << "the file and the built-in track are the same circuit";
        }
        raced = pieces;
    }
    const RunResult empty = Run({"--scene", "GAME_SCENE", "--frames", "90", "--dump-scene", "90:race.json"});
    ASSERT_EQ(empty.code, 0) << empty.out << empty.log;
    EXPECT_NE(RacePiecesOfDump(dataDir() / "race.json"), raced) << "without a track the race is empty";
}

// The closed circuit raced through the runner without cars (the race view
// gets the track as its custom map, the grid camera looks down): the capture
// shows the grass the circuit is painted on and the road's orange track
// colour.
TEST_F(HeadlessRunnerTest, TheClosedCircuitsCaptureShowsTheGrassAndTheTrackColour) {
    const RunResult result = Run({"--stage", "ClosedCircuit", "--players", "0", "--frames", "90", "--screen", "320x180",
                                  "--capture", "90:race.png"});
    ASSERT_EQ(result.code, 0) << result.out << result.log;

    const auto bytes = Engine::FileUtil::ReadAll(dataDir() / "race.png");
    ASSERT_TRUE(bytes.has_value());
    Engine::Texture2D image(1, 1);
    ASSERT_TRUE(image.LoadImage(*bytes));
    int grass = 0, track = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Engine::Color32 c(image.GetPixel(x, y));
            if (c.g > c.r + 40 && c.g > c.b + 40) ++grass;
            if (c.r > 150 && c.r > c.g + 60 && c.g > c.b) ++track;
        }
    EXPECT_GT(grass, image.width() * image.height() / 20) << "the circuit's grass";
    EXPECT_GT(track, 100) << "the road in its track colour";
}

// Where each car of the race scene in a dump stands (the local position of each object with a car's
// component), in scene order; none when the dump is missing.
std::vector<std::vector<float>> RaceCarPositionsOfDump(const fs::path& file) {
    std::vector<std::vector<float>> positions;
    const auto text = Engine::FileUtil::ReadAll(file);
    if (!text) return positions;
    const std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& object) {
        for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
            if (component.value("type", "") == "Tamsel.Racing.VehicleComponent")
                positions.push_back(
                    object.value("transform", nlohmann::json::object()).value("localPosition", std::vector<float>{}));
        for (const nlohmann::json& child : object.value("children", nlohmann::json::array())) walk(child);
    };
    const nlohmann::json dump = nlohmann::json::parse(*text);
    for (const nlohmann::json& scene : dump.at("scenes"))
        if (scene.at("name") == "RXRaceScene")
            for (const nlohmann::json& root : scene.at("document").at("roots")) walk(root);
    return positions;
}

// The cars in the race scene of a dump; -1 when the dump is missing.
int RaceCarsOfDump(const fs::path& file) {
    if (!fs::exists(file)) return -1;
    return static_cast<int>(RaceCarPositionsOfDump(file).size());
}

// A race with one player (against five AI cars) and with two: the race scene
// holds every racer's car, and the capture is the race camera's view along
// the road, with the sky above it, where a race without cars shows the grid
// from above.
TEST_F(HeadlessRunnerTest, ARaceWithOneOrTwoPlayersIsCapturedThroughItsRaceCamera) {
    struct Case {
        const char* players;
        int cars;
        bool sky;
        int frames;  // about a second into the race: racers open it behind the versus screen, which speaks
                     // each human car's versus line first
    };
    for (const Case& c : {Case{"0", 0, false, 120}, Case{"1", 6, true, 260}, Case{"2", 2, true, 560}}) {
        SCOPED_TRACE(std::string("players ").append(c.players));
        const std::string frames = std::to_string(c.frames);
        const RunResult result =
            Run({"--stage", "ClosedCircuit", "--players", c.players, "--frames", frames, "--screen", "320x180",
                 "--capture", frames + ":race.png", "--dump-scene", frames + ":race.json"});
        ASSERT_EQ(result.code, 0) << result.out << result.log;
        EXPECT_EQ(RaceCarsOfDump(dataDir() / "race.json"), c.cars);
        const auto bytes = Engine::FileUtil::ReadAll(dataDir() / "race.png");
        ASSERT_TRUE(bytes.has_value());
        Engine::Texture2D image(1, 1);
        ASSERT_TRUE(image.LoadImage(*bytes));
        int sky = 0;
        // Below the frame-rate readout, above the middle of the screen (rows count from the bottom).
        for (int y = image.height() / 2; y < image.height() * 3 / 4; ++y)
            for (int x = 0; x < image.width(); ++x) {
                const Engine::Color32 p(image.GetPixel(x, y));
                if (p.b > 200 && p.b > p.r + 60 && p.g > p.r) ++sky;
            }
        if (c.sky) {
            EXPECT_GT(sky, image.width() * image.height() / 16) << "the race camera looks along the road";
        } else {
            EXPECT_LT(sky, image.width() * 2) << "without cars the grid camera looks down";
        }
    }
    EXPECT_NE(Run({"--stage", "ClosedCircuit", "--players", "3", "--frames", "1"}).code, 0) << "at most two players";
}

// The race intro's last shot (the race opens behind the versus screen, some three seconds), from
// behind player one's car on the start piece toward the start gate:
// the cars still stand where the race put them (the intro and the countdown hold them), and the
// capture shows player one's green car in front, the start piece's red gate, the orange track and
// the sky.
TEST_F(HeadlessRunnerTest, TheBehindTheStartShotLooksAlongTheStartPieceWhileTheCarsWait) {
    const RunResult result = Run({"--stage", "ClosedCircuit", "--players", "1", "--frames", RunFrames(630), "--screen",
                                  "320x180", "--dump-scene", RunFrames(190) + ":placed.json", "--dump-scene",
                                  RunFrames(630) + ":behind.json", "--capture", RunFrames(630) + ":behind.png"});
    ASSERT_EQ(result.code, 0) << result.out << result.log;
    const auto placed = RaceCarPositionsOfDump(dataDir() / "placed.json");
    ASSERT_EQ(placed.size(), 6u);
    EXPECT_EQ(RaceCarPositionsOfDump(dataDir() / "behind.json"), placed) << "no car has left the start";

    const auto bytes = Engine::FileUtil::ReadAll(dataDir() / "behind.png");
    ASSERT_TRUE(bytes.has_value());
    Engine::Texture2D image(1, 1);
    ASSERT_TRUE(image.LoadImage(*bytes));
    int car = 0, gate = 0, track = 0, sky = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Engine::Color32 p(image.GetPixel(x, y));
            if (p.g > 150 && p.r < 90 && p.b < 100) ++car;  // the grass is a paler green
            if (p.r > 150 && p.g < 70 && p.b < 70) ++gate;
            if (p.r > 200 && p.g > 80 && p.g < 200 && p.b < 100) ++track;  // lit or in shade
            if (p.b > 200 && p.b > p.r + 60 && p.g > p.r) ++sky;
        }
    EXPECT_GT(car, image.width() * image.height() / 10) << "player one's car, close in front";
    EXPECT_GT(gate, 300) << "the start piece's red gate ahead";
    EXPECT_GT(track, 500) << "the track's orange";
    EXPECT_GT(sky, image.width() * image.height() / 20) << "the camera looks ahead, not down into the grass";
}

// A scene of the test's own beside the shipped content: a camera that draws
// last, a directional light and a cube of the lit shader in front of it.
constexpr const char* kLitCubeScene = R"({"roots": [
  {"name": "View", "transform": {"localPosition": [0, 0, -5]},
   "components": [{"type": "Camera", "fields": {
      "clearFlags": "SolidColor", "backgroundColor": [0, 0, 0.5, 1], "depth": 100, "fieldOfView": 60}}]},
  {"name": "Sun", "transform": {"localRotation": [0.2588, 0, 0, 0.9659]},
   "components": [{"type": "Light", "fields": {"type": "Directional", "intensity": 1}}]},
  {"name": "Cube", "transform": {"localRotation": [0.1305, 0.3696, 0.0560, 0.9181]},
   "components": [
      {"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Meshes/AppTestCube"}}},
      {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": "Materials/AppTestCube"}]}}]}
]})";

// A cube of side 2 around the origin: four corners and two triangles a face,
// clockwise as seen from outside.
std::string CubeMeshDocument() {
    nlohmann::json vertices = nlohmann::json::array();
    nlohmann::json triangles = nlohmann::json::array();
    const int normals[6][3] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (const auto& n : normals) {
        // Looking at the face from outside (along -n): `right` and `up` on screen.
        const int f[3] = {-n[0], -n[1], -n[2]};
        const int upHint[3] = {0, n[1] == 0 ? 1 : 0, n[1] == 0 ? 0 : 1};
        const int right[3] = {upHint[1] * f[2] - upHint[2] * f[1], upHint[2] * f[0] - upHint[0] * f[2],
                              upHint[0] * f[1] - upHint[1] * f[0]};
        const int up[3] = {f[1] * right[2] - f[2] * right[1], f[2] * right[0] - f[0] * right[2],
                           f[0] * right[1] - f[1] * right[0]};
        const int base = static_cast<int>(vertices.size());
        for (const auto& [r, u] : {std::pair{-1, -1}, std::pair{-1, 1}, std::pair{1, 1}, std::pair{1, -1}})
            vertices.push_back(
                {n[0] + r * right[0] + u * up[0], n[1] + r * right[1] + u * up[1], n[2] + r * right[2] + u * up[2]});
        for (const int i : {0, 1, 2, 0, 2, 3}) triangles.push_back(base + i);
    }
    return nlohmann::json{{"vertices", vertices}, {"triangles", triangles}}.dump();
}

TEST_F(HeadlessRunnerTest, ACaptureIsTheScreenAsTheCamerasDrawIt) {
    CoreSpineTesting::ShippedResourcesCopy resources;
    resources.Write("Scenes/AppTestLitCube.json", kLitCubeScene);
    resources.Write("Meshes/AppTestCube.json", CubeMeshDocument());
    resources.Write("Materials/AppTestCube.json", R"({"shader": "Standard", "colors": {"_Color": [1, 0.6, 0.2, 1]}})");
    const fs::path elsewhere = dataDir() / "elsewhere" / "cube.png";
    const RunResult result =
        Run({"--resources", resources.root(), "--scene", "AppTestLitCube", "--frames", RunFrames(), "--screen",
             "320x180", "--capture", "16:Shots/cube.png", "--capture", "12:" + elsewhere.string()});
    ASSERT_EQ(result.code, 0) << result.out << result.log;

    for (const fs::path& file : {dataDir() / "Shots" / "cube.png", elsewhere}) {
        SCOPED_TRACE(file.string());
        const auto bytes = Engine::FileUtil::ReadAll(file);
        ASSERT_TRUE(bytes.has_value());
        Engine::Texture2D image(1, 1);
        ASSERT_TRUE(image.LoadImage(*bytes));
        EXPECT_EQ(image.width(), 320);
        EXPECT_EQ(image.height(), 180);
        const Engine::Color32 clear(0, 0, 128, 255);
        const Engine::Color32 corner(image.GetPixel(2, 2));
        const Engine::Color32 centre(image.GetPixel(160, 90));
        EXPECT_EQ(corner.b, clear.b) << "the corner shows the camera's clear colour";
        EXPECT_FALSE(centre.r == clear.r && centre.g == clear.g && centre.b == clear.b) << "the cube is drawn";
        EXPECT_GT(centre.r, centre.b) << "in its own colour, lit";
    }
}

TEST_F(HeadlessRunnerTest, EveryDeviceProfileRunsThroughStartUpAtItsScreen) {
    for (const std::string& device : Engine::DeviceProfile::Names()) {
        SCOPED_TRACE(device);
        const auto profile = Engine::DeviceProfile::Load(device);
        ASSERT_TRUE(profile);
        const RunResult result =
            Run({"--device", device, "--frames", RunFrames(), "--capture", RunFrames() + ":" + device + ".png"});
        ASSERT_EQ(result.code, 0) << result.out << result.log;
        EXPECT_NE(result.out.find("start-up complete"), std::string::npos) << result.out;
        EXPECT_EQ(result.log.find("Exception"), std::string::npos) << "the Java side it scripts answers every call\n"
                                                                   << result.log;
        const bool android = profile->platform == Engine::RuntimePlatform::Android;
        const std::filesystem::path androidFiles = dataDir() / "files";
        EXPECT_EQ(std::filesystem::exists(androidFiles / "SaveManager" / "appSaveFile.ssf"), android)
            << "an Android app keeps its save file under its data folder's files";
        std::filesystem::remove_all(androidFiles);
        const auto bytes = Engine::FileUtil::ReadAll(dataDir() / (device + ".png"));
        ASSERT_TRUE(bytes.has_value());
        Engine::Texture2D image(1, 1);
        ASSERT_TRUE(image.LoadImage(*bytes));
        EXPECT_EQ(image.width(), profile->screenWidth);
        EXPECT_EQ(image.height(), profile->screenHeight);
    }
    // The low-memory phone is a model the device score table lists; the other iPhone is one it does not.
    EXPECT_EQ(Engine::DeviceProfile::Load("iphone-512mb")->systemMemory, 512);
    EXPECT_NE(Tamsel::Racing::Tiers::TierMapper::FindScores(Engine::DeviceProfile::Load("iphone-512mb")->model),
              nullptr);
    EXPECT_EQ(Tamsel::Racing::Tiers::TierMapper::FindScores(Engine::DeviceProfile::Load("iphone-unlisted")->model),
              nullptr);
}

TEST_F(HeadlessRunnerTest, TheTierCheckSceneShowsTheCarForTheDevicesTier) {
    // On Linux no device model is listed, so benchmark level 0 decides: its
    // racing meshes show Mid, and the car shows its Mid mesh (green), never
    // its High (blue) or Low (red) one. The check stays on screen: this copy's
    // flow graph has no way from it to the benchmark.
    CoreSpineTesting::ShippedResourcesCopy resources;
    const auto flowText = Engine::FileUtil::ReadAll(fs::path(resources.root()) / "XML/Flow.xml");
    ASSERT_TRUE(flowText.has_value());
    std::string flow = *flowText;
    const std::size_t benchmark = flow.find("<action key=\"GO_TO_BENCHMARKING\"");
    ASSERT_NE(benchmark, std::string::npos);
    flow.erase(benchmark, flow.find('\n', benchmark) - benchmark);
    resources.Write("XML/Flow.xml", flow);
    const RunResult result = Run({"--resources", resources.root(), "--scene", "TierInitialization", "--frames",
                                  std::to_string(HeadlessRunner::START_UP_FRAMES + 5), "--screen", "320x180",
                                  "--capture", std::to_string(HeadlessRunner::START_UP_FRAMES + 5) + ":tier.png"});
    ASSERT_EQ(result.code, 0) << result.out << result.log;
    const auto bytes = Engine::FileUtil::ReadAll(dataDir() / "tier.png");
    ASSERT_TRUE(bytes.has_value());
    Engine::Texture2D image(1, 1);
    ASSERT_TRUE(image.LoadImage(*bytes));
    int mid = 0, other = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Engine::Color32 c(image.GetPixel(x, y));
            if (c.g > c.r + 40 && c.g > c.b + 40) ++mid;
            if ((c.b > c.r + 60 && c.b > c.g + 60) || (c.r > c.g + 40 && c.r > c.b + 40)) ++other;
        }
    EXPECT_GT(mid, 200) << "the Mid mesh is drawn";
    EXPECT_EQ(other, 0) << "neither the High nor the Low mesh is";
}

// A scene with a camera of its own at the default depth, under the app's
// persistent main and GUI cameras: its camera draws the scene at its own
// scale over the main camera, and the GUI camera draws only what the scene
// puts on the GUI layer, over it.
constexpr const char* kOwnCameraScene = R"({"roots": [
  {"name": "View", "transform": {"localPosition": [0, 0, -5]},
   "components": [{"type": "Camera", "fields": {
      "orthographic": true, "orthographicSize": 4, "clearFlags": "SolidColor", "backgroundColor": [0, 0.5, 0, 1]}}]},
  {"name": "Sun", "transform": {"localRotation": [0.2588, 0, 0, 0.9659]},
   "components": [{"type": "Light", "fields": {"type": "Directional", "intensity": 1}}]},
  {"name": "Cube", "transform": {"localRotation": [0.1305, 0.3696, 0.0560, 0.9181]},
   "components": [
      {"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Meshes/AppTestCube"}}},
      {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": "Materials/AppTestCube"}]}}]},
  {"name": "Badge", "layer": "GUI", "transform": {"localPosition": [-500, 0, 0], "localScale": [50, 50, 50]},
   "components": [
      {"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Meshes/AppTestCube"}}},
      {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": "Materials/AppTestBadge"}]}}]}
]})";

TEST_F(HeadlessRunnerTest, ASceneCameraDrawsItsSceneUnderThePersistentCameras) {
    CoreSpineTesting::ShippedResourcesCopy resources;
    resources.Write("Scenes/AppTestOwnCamera.json", kOwnCameraScene);
    resources.Write("Meshes/AppTestCube.json", CubeMeshDocument());
    resources.Write("Materials/AppTestCube.json", R"({"shader": "Standard", "colors": {"_Color": [1, 0.6, 0.2, 1]}})");
    resources.Write("Materials/AppTestBadge.json", R"({"shader": "Unlit/Color", "colors": {"_Color": [1, 0, 1, 1]}})");
    const RunResult result = Run({"--resources", resources.root(), "--scene", "AppTestOwnCamera", "--frames", "30",
                                  "--screen", "320x180", "--capture", "30:own-camera.png"});
    ASSERT_EQ(result.code, 0) << result.out << result.log;
    EXPECT_NE(result.out.find("start-up complete"), std::string::npos) << "the persistent cameras are up";

    const auto bytes = Engine::FileUtil::ReadAll(dataDir() / "own-camera.png");
    ASSERT_TRUE(bytes.has_value());
    Engine::Texture2D image(1, 1);
    ASSERT_TRUE(image.LoadImage(*bytes));
    const Engine::Color32 corner(image.GetPixel(300, 10));
    const Engine::Color32 cube(image.GetPixel(160, 90));
    const Engine::Color32 beside(image.GetPixel(160, 90 + 30));
    const Engine::Color32 badge(image.GetPixel(43, 90));
    EXPECT_EQ(corner.g, 128) << "the scene camera's clear colour, not the main camera's";
    EXPECT_EQ(corner.r, 0);
    EXPECT_GT(cube.r, cube.b) << "the cube at the scene camera's scale fills the middle";
    EXPECT_GT(beside.r, beside.b) << "the cube at the scene camera's scale fills the middle";
    EXPECT_TRUE(badge.r == 255 && badge.g == 0 && badge.b == 255) << "the GUI layer is drawn by the GUI camera, on top";
}

// The environment variables the platform reads the device's language from,
// set for the guard's lifetime and put back afterwards.
class DeviceLanguageGuard {
public:
    explicit DeviceLanguageGuard(const char* lang) {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            m_Saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        setenv("LANG", lang, 1);
    }
    ~DeviceLanguageGuard() {
        for (const auto& [name, value] : m_Saved) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }
    DeviceLanguageGuard(const DeviceLanguageGuard&) = delete;
    DeviceLanguageGuard& operator=(const DeviceLanguageGuard&) = delete;

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> m_Saved;
};

TEST_F(HeadlessRunnerTest, ASceneStartedDirectlyBuildsItsTextInTheDevicesLanguage) {
    struct Case {
        const char* lang;
        const char* word;  // a word of the sample's text in that language
    };
    for (const Case& c : {Case{"en_US.UTF-8", "Build"}, Case{"fr_FR.UTF-8", "Construis"}}) {
        SCOPED_TRACE(c.lang);
        DeviceLanguageGuard language(c.lang);
        const fs::path data = dataDir() / c.lang;
        const RunResult result = Run({"--data-dir", data.string(), "--scene", "TextAreaSample", "--frames", RunFrames(),
                                      "--dump-scene", RunFrames() + ":scenes.json"});
        ASSERT_EQ(result.code, 0) << result.out << result.log;
        const auto dump = Engine::FileUtil::ReadAll(data / "scenes.json");
        ASSERT_TRUE(dump.has_value());
        EXPECT_NE(dump->find(std::string("\"m_Text\": \"") + c.word), std::string::npos) << *dump;
        EXPECT_EQ(dump->find("\"m_Text\": \"TEXT_AREA_SAMPLE"), std::string::npos) << "the raw key is shown";
    }
}

// The rig's sample: the live virtual camera's framing puts the cube on the
// screen point it names (screen x 0.5: the centre pixel; 0.25: the left half).
TEST_F(HeadlessRunnerTest, TheRigSampleDrawsItsCubeWhereTheLiveCameraFramesIt) {
    std::ifstream shipped(fs::path(EngineTesting::ResourcesDir()) / "Scenes" / "RigSample.json");
    nlohmann::json scene = nlohmann::json::parse(shipped);
    for (auto& root : scene["roots"])
        if (root["name"] == "LiveCamera")
            for (auto& component : root["components"])
                if (component["type"] == "FramingTransposer") component["fields"]["m_ScreenX"] = 0.25;
    CoreSpineTesting::ShippedResourcesCopy resources;
    resources.Write("Scenes/RigSampleLeft.json", scene.dump());

    auto isCube = [](Engine::Color32 c) { return c.r > 150 && c.r > 2 * c.g && c.r > 2 * c.b; };
    struct Case {
        const char* scene;
        int cubeX;  // a pixel column the cube covers at the screen's middle row
    };
    for (const Case c : {Case{"RigSample", 160}, Case{"RigSampleLeft", 80}}) {
        SCOPED_TRACE(c.scene);
        const std::string shot = std::string(c.scene) + ".png";
        const RunResult result = Run({"--resources", resources.root(), "--scene", c.scene, "--frames", RunFrames(1),
                                      "--screen", "320x180", "--capture", "12:" + shot});
        ASSERT_EQ(result.code, 0) << result.out << result.log;
        const auto bytes = Engine::FileUtil::ReadAll(dataDir() / shot);
        ASSERT_TRUE(bytes.has_value());
        Engine::Texture2D image(1, 1);
        ASSERT_TRUE(image.LoadImage(*bytes));
        EXPECT_TRUE(isCube(Engine::Color32(image.GetPixel(c.cubeX, 90))));
        int cubePixels = 0;
        int leftHalf = 0;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 320; ++x)
                if (isCube(Engine::Color32(image.GetPixel(x, y)))) {
                    ++cubePixels;
                    leftHalf += x < 160 ? 1 : 0;
                }
        EXPECT_GT(cubePixels, 100) << "the cube is drawn, not the whole picture";
        EXPECT_LT(cubePixels, 320 * 180 / 4);
        if (c.cubeX < 160) {
            EXPECT_EQ(leftHalf, cubePixels) << "all of it in the left half";
        }
    }
}

TEST_F(HeadlessRunnerTest, ASceneDumpReadsBackThroughTheContentModel) {
    const std::string last = std::to_string(HeadlessRunner::START_UP_FRAMES);
    const RunResult result = Run({"--frames", last, "--dump-scene", last + ":scenes.json"});
    ASSERT_EQ(result.code, 0) << result.out << result.log;
    const auto text = Engine::FileUtil::ReadAll(dataDir() / "scenes.json");
    ASSERT_TRUE(text.has_value());
    const nlohmann::json dump = nlohmann::json::parse(*text);
    EXPECT_EQ(dump.at("frame"), HeadlessRunner::START_UP_FRAMES);
    const nlohmann::json* initialization = nullptr;
    for (const nlohmann::json& scene : dump.at("scenes"))
        if (scene.at("name") == "Initialization") initialization = &scene.at("document");
    ASSERT_NE(initialization, nullptr) << dump.dump(1);
    EXPECT_NE(initialization->dump().find("Tamsel.Initialization.AppInitializer"), std::string::npos);

    // The runner has reset the engine; the types it registered are still known.
    std::vector<Engine::ContentIssue> issues;
    Engine::Scene scene = Engine::SceneManager::CreateScene("AppTestReadBack");
    ASSERT_TRUE(Engine::Content::BuildScene(*initialization, scene, "scenes.json", &issues));
    for (const auto& issue : issues) ADD_FAILURE() << issue.ToString();
    EXPECT_EQ(static_cast<std::size_t>(scene.rootCount()), initialization->at("roots").size());
}

TEST_F(HeadlessRunnerTest, RealtimeFramesArePacedToTheFrameTime) {
    const auto started = std::chrono::steady_clock::now();
    const RunResult result = Run({"--realtime", "--frames", "30", "--frame-time", "0.0166667"});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(result.code, 0) << result.out << result.log;
    EXPECT_GE(seconds, 0.45);
}

TEST_F(HeadlessRunnerTest, TaggedLogsShowInAReleaseBuildWithTheDevelopmentFlag) {
    const std::string line = "RacingServices: Initializing Service: GridObjectManager";
    for (const bool development : {false, true}) {
        SCOPED_TRACE(development ? "--dev" : "a release build");
        Engine::Application::setIsDevelopmentBuild(false);  // as a release build starts
        std::vector<std::string> args = {"--frames", RunFrames(2), "--scene", "GAME_SCENE", "--log-level", "log"};
        if (development) args.push_back("--dev");
        const RunResult result = Run(args);
        ASSERT_EQ(result.code, 0) << result.out << result.log;
        const std::size_t at = result.log.find(line);
        if (!development) {
            EXPECT_EQ(at, std::string::npos) << result.log;
            continue;
        }
        ASSERT_NE(at, std::string::npos) << result.log;
        const std::size_t start = result.log.rfind('\n', at) + 1;
        const std::string logged = result.log.substr(start, result.log.find('\n', at) - start);
        EXPECT_EQ(logged.rfind("[frame ", 0), 0u) << logged;
        EXPECT_EQ(logged.find("<color"), std::string::npos) << logged;
        EXPECT_EQ(result.log.find("</color>"), std::string::npos);
    }
}

TEST(RunnerLogHandler, RichTextTagsAreStrippedOrBecomeTerminalColours) {
    using Tamsel::Racing::RunnerLogHandler;
    struct Case {
        const char* text;
        bool terminal;
        const char* shown;
    };
    const Case cases[] = {
        {"<color=cyan>Initializing</color> done", false, "Initializing done"},
        {"<b>bold</b>, <i>slanted</i>, <size=12>big</size>, <color=\"red\">red</color>", false,
         "bold, slanted, big, red"},
        {"a < b, x<y>z, <unknown>, </b and <color", false, "a < b, x<y>z, <unknown>, </b and <color"},
        {"<color=#ff8000>R<color=blue>B</color>R</color>", true,
         "\x1b[38;2;255;128;0mR\x1b[38;2;0;0;255mB\x1b[38;2;255;128;0mR\x1b[39m\x1b[0m"},
        {"<b>bold</b>", true, "\x1b[1mbold\x1b[22m\x1b[0m"},
        {"<color=nonsense>plain</color>", true, "plain\x1b[39m\x1b[0m"},
        {"no tags", true, "no tags"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RunnerLogHandler::RenderRichText(c.text, c.terminal), c.shown);
    }
}

// --- SIGINT, sent to a real process ---------------------------------------------------

TEST(HeadlessAppProcess, SigintEndsTheRunWithCode130AfterTheQuitHooks) {
    EngineTesting::TempDir data;
    AppTesting::AppProcess app({"--frames", "0", "--realtime", "--resources", EngineTesting::ResourcesDir(),
                                "--data-dir", data.path().string()});
    ASSERT_TRUE(app.started());
    ASSERT_TRUE(app.WaitForOutput("start-up complete", std::chrono::seconds(120))) << app.out();
    const fs::path quitSave = data.path() / "SaveManager" / "appSaveFile.ssf";
    EXPECT_FALSE(fs::exists(quitSave)) << "the save manager writes its file when the app quits";

    ASSERT_EQ(kill(app.pid(), SIGINT), 0);
    const auto status = app.WaitForExit(std::chrono::seconds(120));
    ASSERT_TRUE(status.has_value()) << "still running after SIGINT:\n" << app.out();
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by a signal instead of exiting:\n" << app.out();
    EXPECT_EQ(WEXITSTATUS(*status), 130) << app.out();
    EXPECT_NE(app.out().find("stopped by SIGINT"), std::string::npos) << app.out();
    EXPECT_TRUE(fs::exists(quitSave)) << "the quit hooks ran";
}

}  // namespace

// The reflective floor under a red cube: red where the cube's mirror image
// falls (below the cube on the screen), the floor's own colour away from it,
// and nothing anywhere of the blue cube that lies below the floor.
TEST_F(HeadlessRunnerTest, TheReflectiveFloorMirrorsWhatIsAboveItOnly) {
    const std::unique_ptr<Engine::Texture2D> image = CaptureOfScene("ReflectionSample");
    ASSERT_NE(image, nullptr) << "the capture was written";
    const Engine::Color32 cube(image->GetPixel(160, 99));
    const Engine::Color32 mirror(image->GetPixel(160, 63));
    const Engine::Color32 floor(image->GetPixel(40, 29));
    EXPECT_GT(cube.r, 200);
    EXPECT_GT(mirror.r, 2 * mirror.b) << "the mirror image is red";
    EXPECT_GT(mirror.r, floor.r + 60);
    EXPECT_LT(floor.r, floor.b) << "the bare floor keeps its own colour";
    int blue = 0;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x) {
            const Engine::Color32 c(image->GetPixel(x, y));
            if (c.b > 180 && c.b > c.r + 100) ++blue;
        }
    EXPECT_EQ(blue, 0) << "nothing below the floor shows";
}

// The builder scene once its intro has run: the piece tray at the foot of the
// screen shows the basic pieces' pictures (blocks in the basic tray's blue)
// in a row of separate cells.
TEST_F(HeadlessRunnerTest, TheBuilderTrayShowsItsPicturesColoursInItsCells) {
    const std::unique_ptr<Engine::Texture2D> image =
        CaptureOfScene("RXBuilderScene", HeadlessRunner::START_UP_FRAMES + 66);
    ASSERT_NE(image, nullptr) << "the capture was written";
    const auto isBasicBlue = [](Engine::Color32 c) {  // the basic pieces' material, (0.26, 0.52, 0.96)
        return std::abs(c.r - 66) < 30 && std::abs(c.g - 133) < 30 && std::abs(c.b - 245) < 30;
    };
    int inTray = 0;  // in the lowest quarter of the screen
    for (int y = 0; y < image->height() / 4; ++y)
        for (int x = 0; x < image->width(); ++x) inTray += isBasicBlue(Engine::Color32(image->GetPixel(x, y))) ? 1 : 0;
    EXPECT_GT(inTray, 1500) << "the pictures fill the tray's cells";
    // Along the row through the cells the colour comes in separate runs, one a cell.
    int best = 0;
    for (int y = 0; y < image->height() / 4; ++y) {
        int runs = 0;
        bool inside = false;
        for (int x = 0; x < image->width(); ++x) {
            const bool blue = isBasicBlue(Engine::Color32(image->GetPixel(x, y)));
            runs += blue && !inside ? 1 : 0;
            inside = blue;
        }
        best = std::max(best, runs);
    }
    EXPECT_GE(best, 5) << "five cells or more, each with its picture";
}

// A piece pulled out of the builder's tray by a scripted finger at 960 x 540:
// pressed at frame 151 on the second cell (at (330, 71)), lifted 100 points,
// carried to (480, 300) over a free tile and held there. While held (frame
// 176) the tile under it shows the valid placement tint, (0.25, 0.85, 0.35)
// at 0.6 over the grey grid, a patch of green-dominated pixels around the
// finger; before the press (frame 150) and once the piece is put down
// (frame 200) there is none there. Before the press the race path's
// direction arrow stands on the tile ahead of the start piece.
TEST_F(HeadlessRunnerTest, TheDirectionArrowAndAHeldPiecesValidTintCoverTheirTiles) {
    const auto finger = [](int x, int y, const char* phase, int repeat = 0) {
        std::string frame = std::string(R"({"touches": [{"id": 0, "x": )")
                                .append(std::to_string(x))
                                .append(R"(, "y": )")
                                .append(std::to_string(y));
        if (phase != nullptr) frame.append(R"(, "phase": ")").append(phase).append("\"");
        frame.append("}]");
        if (repeat > 0) frame.append(R"(, "repeat": )").append(std::to_string(repeat));
        return frame.append("}");
    };
    constexpr int kFromX = 330, kFromY = 71, kToX = 480, kToY = 300;
    std::string frames = R"({"repeat": 150}, )" + finger(kFromX, kFromY, "Began");
    for (int up : {10, 30, 60, 100}) frames += ", " + finger(kFromX, kFromY + up, nullptr);
    for (int i = 1; i <= 8; ++i)
        frames +=
            ", " + finger(kFromX + (kToX - kFromX) * i / 8, kFromY + 100 + (kToY - kFromY - 100) * i / 8, nullptr);
    frames += ", " + finger(kToX, kToY, "Stationary", 15) + ", " + finger(kToX, kToY, "Ended");
    WriteFile(dataDir() / "pull.json", std::string(R"({"desktop": false, "frames": [)").append(frames).append("]}"));
    const RunResult result = Run({"--frames", "200", "--scene", "RXBuilderScene", "--screen", "960x540", "--input",
                                  (dataDir() / "pull.json").string(), "--capture", "150:before.png", "--capture",
                                  "176:held.png", "--capture", "200:dropped.png"});
    ASSERT_EQ(result.code, 0) << result.out << result.log;

    // The green-dominated pixels within a box around the finger.
    const auto tinted = [&](const char* file) {
        const auto bytes = Engine::FileUtil::ReadAll(dataDir() / file);
        Engine::Texture2D image(1, 1);
        if (!bytes.has_value() || !image.LoadImage(*bytes)) return -1;
        int count = 0;
        for (int y = kToY - 90; y <= kToY + 30; ++y)
            for (int x = kToX - 80; x <= kToX + 80; ++x) {
                const Engine::Color32 c(image.GetPixel(x, y));
                count += c.g > c.r + 60 && c.g > c.b + 40 ? 1 : 0;
            }
        return count;
    };
    EXPECT_EQ(tinted("before.png"), 0) << "nothing is tinted before the pull";
    {
        // The race path's free end, the start piece's (at (175, 340)): the
        // direction arrow stands on the tile ahead, its colour over most of it.
        const auto bytes = Engine::FileUtil::ReadAll(dataDir() / "before.png");
        Engine::Texture2D image(1, 1);
        ASSERT_TRUE(bytes.has_value() && image.LoadImage(*bytes));
        int arrow = 0;
        for (int y = 310; y <= 370; ++y)
            for (int x = 145; x <= 205; ++x) {
                const Engine::Color32 c(image.GetPixel(x, y));
                arrow += c.b > c.r + 80 && c.g > c.r + 60 ? 1 : 0;
            }
        EXPECT_GT(arrow, 1000) << "the direction arrow covers most of its tile";
    }
    EXPECT_GT(tinted("held.png"), 1500) << "the held piece's tile is tinted valid";
    EXPECT_EQ(tinted("dropped.png"), 0) << "and the tint goes once the piece is down";
}

// The bloom scene: the glowing block spills light past its edge, the plain
// block of the same colour does not.
TEST_F(HeadlessRunnerTest, TheBloomSpillsPastTheGlowingObjectOnly) {
    const std::unique_ptr<Engine::Texture2D> image = CaptureOfScene("BloomSample");
    ASSERT_NE(image, nullptr) << "the capture was written";
    // Both blocks span 45 pixels each way: the glowing one from x 70 to 115,
    // the plain one from x 205 to 250, at the middle row.
    const Engine::Color32 pastGlowing(image->GetPixel(120, 90));
    const Engine::Color32 pastPlain(image->GetPixel(255, 90));
    const Engine::Color32 plain(image->GetPixel(228, 90));
    const Engine::Color32 glowing(image->GetPixel(92, 90));
    EXPECT_GT(pastGlowing.g, 20) << "light past the glowing block's edge";
    EXPECT_LT(pastPlain.g, 5) << "none past the plain block's";
    EXPECT_GT(glowing.g + glowing.r, plain.g + plain.r) << "the glowing block is the brighter";
}

// The rigid-body sample: after 150 frames the stack of three boxes still
// stands as it stood at the start, and the box the kinematic capsule drove
// into has left the pixels it covered.
TEST_F(HeadlessRunnerTest, ThePhysicsSampleKeepsItsStackAndPushesItsBox) {
    // Frames count from the end of start-up, when the scene starts.
    auto at = [](long frame) { return std::to_string(HeadlessRunner::START_UP_FRAMES + frame); };
    const RunResult result = Run({"--scene", "PhysicsSample", "--frames", at(130), "--screen", "320x180", "--capture",
                                  at(2) + ":start.png", "--capture", at(130) + ":end.png"});
    ASSERT_EQ(result.code, 0) << result.out << result.log;
    auto load = [this](const char* name) {
        auto image = std::make_unique<Engine::Texture2D>(1, 1);
        const auto bytes = Engine::FileUtil::ReadAll(dataDir() / name);
        EXPECT_TRUE(bytes.has_value() && image->LoadImage(*bytes)) << name;
        return image;
    };
    const auto start = load("start.png");
    const auto end = load("end.png");
    auto isStack = [](Engine::Color32 c) { return c.r > 120 && c.r > 2 * c.g && c.r > 2 * c.b; };
    auto isPushed = [](Engine::Color32 c) { return c.r > 120 && c.g > 100 && c.b < c.g / 2; };
    // The stack stands in the left part of the picture: its rows from top to bottom.
    auto stackRows = [&](const Engine::Texture2D& image, int& low, int& high) {
        low = image.height();
        high = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < 130; ++x)
                if (isStack(Engine::Color32(image.GetPixel(x, y)))) {
                    low = std::min(low, y);
                    high = std::max(high, y);
                }
    };
    int startLow = 0, startHigh = 0, endLow = 0, endHigh = 0;
    stackRows(*start, startLow, startHigh);
    stackRows(*end, endLow, endHigh);
    ASSERT_GT(startHigh - startLow, 20) << "the stack is drawn";
    EXPECT_NEAR(endLow, startLow, 2);
    EXPECT_NEAR(endHigh, startHigh, 2) << "the stack has not fallen";

    int covered = 0, stillCovered = 0, nowCovered = 0;
    for (int y = 0; y < start->height(); ++y)
        for (int x = 0; x < start->width(); ++x) {
            const bool before = isPushed(Engine::Color32(start->GetPixel(x, y)));
            const bool after = isPushed(Engine::Color32(end->GetPixel(x, y)));
            covered += before ? 1 : 0;
            stillCovered += before && after ? 1 : 0;
            nowCovered += after ? 1 : 0;
        }
    ASSERT_GT(covered, 50) << "the box is drawn at the start";
    EXPECT_GT(nowCovered, 50) << "and still in the picture at the end";
    EXPECT_LT(stillCovered * 2, covered) << "off most of its start pixels";
}

// The download debug window as a developer meets it: a development run with
// its preference on starts the manifest manager after start-up; a finger on
// the window's button at the top right opens it, one on "Download All"
// enters the server manifest's files in the local manifest and starts their
// bulk download, and the capture at 1280x720 shows the Overview tab's blue
// progress bars and the local entries (release builds draw nothing; the
// window's own tests show that).
#include <filesystem>
#include <fstream>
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

namespace fs = std::filesystem;

class DownloadsDebugWindowAppTest : public EngineTesting::EngineTest {
protected:
    struct Run {
        std::string lines;
        std::string local;  // the local manifest after the run ("" when none was written)
        int blue = 0;       // pixels of the progress bars' blue
    };
    Run RunApp(const std::string& name) {
        const fs::path folder = dataDir() / name;
        fs::create_directories(folder / "Content");
        std::ofstream(folder / "prefs.json")
            << R"({"version": 1, "values": {"AssetDownloaderDebugWindow": {"int": 1}}})";
        std::ofstream(folder / "Content" / "Manifest.json")
            << R"({"texts/news.txt": {"hash": "aaa", "date": "2026-12-01"},)"
            << R"( "texts/tips.txt": {"hash": "bbb", "date": "2026-12-02"},)"
            << R"( "voices/hello.mp3": {"hash": "ccc", "date": "2026-12-03"}})";
        const std::vector<std::string> args = {
            "--data-dir",   folder.string(),
            "--resources",  EngineTesting::ResourcesDir(),
            "--screen",     "1280x720",
            "--frames",     "100",
            "--input",      EngineTesting::SourceDir().string() + "/tests/app/scripts/DownloadsDebugWindow.json",
            "--capture",    "100:window.png",
            "--log-level",  "log",
            "--development"};
        std::ostringstream out, log;
        Run run;
        EXPECT_EQ(Tamsel::Racing::HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
        run.lines = out.str() + log.str();
        run.local = Engine::FileUtil::ReadAll(folder / "Content" / "Local.json").value_or("");
        const auto bytes = Engine::FileUtil::ReadAll(folder / "window.png");
        EXPECT_TRUE(bytes.has_value());
        if (!bytes) return run;
        Engine::Texture2D picture(1, 1);
        EXPECT_TRUE(picture.LoadImage(*bytes));
        for (const Engine::Color32 pixel : picture.GetPixels32())
            if (pixel.b > 200 && pixel.r < 40 && pixel.g < 40) ++run.blue;
        return run;
    }
};

TEST_F(DownloadsDebugWindowAppTest, AFingerOpensTheWindowAndDownloadAllFillsTheLocalManifest) {
    const Run development = RunApp("development");
    for (const char* path : {"texts/news.txt", "texts/tips.txt", "voices/hello.mp3"})
        EXPECT_NE(development.local.find(path), std::string::npos) << path << "\n" << development.local;
    EXPECT_NE(development.lines.find("Adding texts/news.txt"), std::string::npos);
    EXPECT_GT(development.blue, 100) << "the Overview tab's progress bar";
    EXPECT_EQ(development.lines.find("[Error]"), std::string::npos) << development.lines;
}

}  // namespace

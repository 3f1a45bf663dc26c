// The platform services as the app starts them, with the platforms module
// and the storage check in the initialization scene's list right after the
// hardware module (the shipped list leaves them out for now: each module
// costs start-up a frame, and every shipped recording counts on its start-up
// frames): the platforms module counts as initialized on the desktop (its
// application and platform services registered) and the storage check
// passes on this machine's free space.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/FileUtil.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

class PlatformServicesAppTest : public EngineTesting::EngineTest {
protected:
    /// A copy of the resources whose start-up lists the two modules after the hardware module.
    fs::path ResourcesWithPlatformModules() {
        const fs::path copy = m_Resources.path() / "resources";
        fs::copy(EngineTesting::ResourcesDir(), copy, fs::copy_options::recursive);
        const fs::path scene = copy / "Scenes/Initialization.json";
        std::string text = Engine::FileUtil::ReadAll(scene).value_or("");
        const std::string hardware = R"({"resource": "Initialization/Modules/HardwareInitializer"},)";
        const auto at = text.find(hardware);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos)
            text.insert(at + hardware.size(),
                        R"(
              {"resource": "Initialization/Modules/PlatformsInitializer"},
              {"resource": "Initialization/Modules/StorageInitializer"},)");
        std::ofstream(scene, std::ios::trunc) << text;
        return copy;
    }

private:
    EngineTesting::TempDir m_Resources;
};

TEST_F(PlatformServicesAppTest, TheModulesStartOnTheDesktopAndTheStorageCheckPasses) {
    const fs::path resources = ResourcesWithPlatformModules();
    std::ostringstream out;
    std::ostringstream log;
    const long frames = Tamsel::Racing::HeadlessRunner::START_UP_FRAMES + 2;
    const std::vector<std::string> args = {"--data-dir",   dataDir().string(),     "--resources", resources.string(),
                                           "--frames",     std::to_string(frames), "--log-level", "log",
                                           "--development"};
    ASSERT_EQ(Tamsel::Racing::HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
    const std::string lines = out.str() + log.str();
    for (const char* module : {"module PlatformsInitializer: initialized", "module StorageInitializer: initialized"})
        EXPECT_NE(lines.find(module), std::string::npos) << module << "\n" << lines;
    EXPECT_NE(lines.find("start-up complete in frame " + std::to_string(frames)), std::string::npos)
        << "each module costs its frame\n"
        << lines;
}

}  // namespace

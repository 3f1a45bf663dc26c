// Races one after another in one process on one data folder, as a player
// who races all afternoon: every race ends with its results, whatever the
// races before it left behind. RALLUX_SOAK_RACES sets how many: three by
// default in a Release build (the sanitizer build, about 80 s a race, leaves
// them to the Release check); the long soak is run by hand with a Release
// build.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestPaths.h"

namespace {

using Tamsel::Racing::HeadlessRunner;

int SoakRaces() {
    if (const char* text = std::getenv("RALLUX_SOAK_RACES")) {
        const int races = std::atoi(text);
        if (races > 0) return races;
    }
#ifdef NDEBUG
    return 3;
#else
    return 0;
#endif
}

std::uintmax_t FolderBytes(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) bytes += entry.file_size();
    return bytes;
}

// The process's resident memory now, in kilobytes (0 where /proc is not there).
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

class RaceSoakTest : public EngineTesting::EngineTest {};

TEST_F(RaceSoakTest, EveryRaceInOneProcessEndsWithItsResults) {
    const int races = SoakRaces();
    if (races == 0) GTEST_SKIP() << "the races run in the Release check (RALLUX_SOAK_RACES runs them here)";
    std::vector<int> unfinished;
    long firstRaceKilobytes = 0;
    for (int seed = 1; seed <= races; ++seed) {
        const std::vector<std::string> args = {"--resources", EngineTesting::ResourcesDir(),
                                               "--data-dir",  dataDir().string(),
                                               "--stage",     "ClosedCircuit",
                                               "--seed",      std::to_string(seed),
                                               "--frames",    "9000"};
        std::ostringstream out, log;
        const int code = HeadlessRunner::Main(args, {&out, &log, false});
        ASSERT_EQ(code, 0) << "race " << seed << "\n" << out.str() << log.str();
        if (out.str().find("rallux: the last race on 'ClosedCircuit', 6 racers") == std::string::npos) {
            unfinished.push_back(seed);
            ADD_FAILURE() << "race " << seed << " printed no results\n" << out.str();
        }
        if (seed == 1) firstRaceKilobytes = ResidentKilobytes();
    }
    std::cout << races << " races: resident memory " << firstRaceKilobytes << " kB after the first, "
              << ResidentKilobytes() << " kB after the last; data folder " << FolderBytes(dataDir()) << " bytes\n";
    EXPECT_TRUE(unfinished.empty());
    // The folder holds what a player keeps, not a record of every race.
    EXPECT_LT(FolderBytes(dataDir()), 4u << 20) << races << " races";
}

}  // namespace

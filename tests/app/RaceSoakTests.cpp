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
#include <regex>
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

// Frames each race may take (RALLUX_SOAK_FRAMES): a race to its payoff
// takes about 5,000.
int SoakFrames() {
    if (const char* text = std::getenv("RALLUX_SOAK_FRAMES")) {
        const int frames = std::atoi(text);
        if (frames > 0) return frames;
    }
    return 9000;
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

// The human's time in a run's results ("place N: PLAYER_ONE <car> human <time> s"); -1 without results.
double HumanRaceSeconds(const std::string& out) {
    static const std::regex line(R"(place \d+: PLAYER_ONE \S+ human ([0-9.]+) s)");
    std::smatch match;
    return std::regex_search(out, match, line) ? std::stod(match[1].str()) : -1.0;
}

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
                                               "--frames",    std::to_string(SoakFrames())};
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

// A player who loses every race wears the folder down to the lowest computer
// level and the smallest difficulty adjustment, where the pack races around
// the player's car and runs into it all race long. Each knock must slow the
// car only for its time: with slow-downs that never ended, the idle driver's
// laps took twice as long and on these seeds ran past the frames a race is
// given. An idle driver finishes in about 66 s whatever the knocks.
TEST_F(RaceSoakTest, RacesOnTheFolderOfAPlayerWhoLosesEveryRaceEndInTheIdleDriversTime) {
    if (SoakRaces() == 0) GTEST_SKIP() << "the races run in the Release check (RALLUX_SOAK_RACES runs them here)";
    for (const int seed : {37, 150, 211, 215, 229, 319, 337}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::filesystem::path folder = dataDir() / std::to_string(seed);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "prefs.json")
            << R"({"version": 1, "values": {"AI_CURRENT_DIFFICULTY": {"int": 0}, )"
            << R"("DifficultyAdjustment": {"float": 0.5}, "DID_FIRST_RACE": {"int": 1}}})";
        const std::vector<std::string> args = {
            "--resources", EngineTesting::ResourcesDir(), "--data-dir", folder.string(), "--stage", "ClosedCircuit",
            "--seed",      std::to_string(seed),          "--frames",   "6000"};
        std::ostringstream out, log;
        ASSERT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
        const double seconds = HumanRaceSeconds(out.str());
        EXPECT_GT(seconds, 0.0) << "no results\n" << out.str();
        EXPECT_LT(seconds, 90.0) << out.str();
        EXPECT_NE(out.str().find("the computer drivers' level is now 0"), std::string::npos) << out.str();
    }
}

}  // namespace

// Every example command of the README runs as the README says: each
// `scripts/run` line of a `sh` block is run with the built app in its place,
// from the source folder, in a data folder of its own, and ends with exit
// code 0 or the code its comment gives as "(exit N)"; an example that runs
// until stopped ("(exit 130)") is sent SIGINT once start-up is complete.
// Every other command in a `sh` block must be on the list of commands this
// test does not run, so a new example cannot go untested.
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/AppProcess.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

/// The commands of the README that are not examples of the app, and why
/// this test does not run them.
struct NotRun {
    std::string_view prefix;
    std::string_view why;
};
constexpr NotRun kCommandsNotRun[] = {
    {"scripts/test", "the whole test run, which runs this test"},
    {"scripts/bench", "the benchmarks, which scripts/bench builds and runs"},
    {"cmake ", "configures and builds the tree, which the build running this test has done"},
    {"cd build/test && ctest", "runs the tests, this one among them"},
    {"build/test/tests/", "a test program of the sanitizer build"},
    {"git clone https://github.com/nst/JSONTestSuite", "fetches the outside test data over the network"},
};

constexpr std::string_view kRunCommand = "scripts/run";

struct ReadmeExample {
    int line = 0;         // where the command is
    int lastLine = 0;     // where its comment ends
    std::string command;  // as written, without its comment
    std::string comment;  // its comment, continuation lines included
};

struct ReadmeCommands {
    std::vector<ReadmeExample> examples;
    std::vector<std::string> unknown;  // commands neither run nor on the list, with their lines
};

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

ReadmeCommands ReadReadmeCommands(const fs::path& readme) {
    ReadmeCommands found;
    std::ifstream in(readme);
    std::string line;
    bool inShell = false;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.rfind("```", 0) == 0) {
            inShell = !inShell && line == "```sh";
            continue;
        }
        if (!inShell) continue;
        const std::string trimmed = Trimmed(line);
        if (trimmed.empty()) continue;
        if (trimmed[0] == '#') {
            // A comment line of its own continues the comment of the example above it.
            if (!found.examples.empty() && found.examples.back().lastLine == number - 1) {
                found.examples.back().comment += " " + trimmed.substr(1);
                found.examples.back().lastLine = number;
            }
            continue;
        }
        const std::size_t hash = trimmed.find(" #");
        const std::string command = Trimmed(trimmed.substr(0, hash));
        const std::string comment = hash == std::string::npos ? std::string() : trimmed.substr(hash + 2);
        if (command.rfind(kRunCommand, 0) == 0) {
            found.examples.push_back({number, number, command, comment});
            continue;
        }
        bool listed = false;
        for (const NotRun& notRun : kCommandsNotRun) listed = listed || command.rfind(notRun.prefix, 0) == 0;
        if (!listed) found.unknown.push_back("README.md:" + std::to_string(number) + ": " + command);
    }
    return found;
}

/// The arguments after `scripts/run`, split at spaces (the examples quote nothing).
std::vector<std::string> ExampleArguments(const std::string& command) {
    std::istringstream words(command.substr(kRunCommand.size()));
    std::vector<std::string> args;
    for (std::string word; words >> word;) args.push_back(word);
    return args;
}

int ExpectedExitCode(const std::string& comment) {
    static const std::regex kExit(R"(\(exit (\d+)\))");
    std::smatch match;
    return std::regex_search(comment, match, kExit) ? std::stoi(match[1]) : 0;
}

TEST(ReadmeExamples, EveryExampleRunsAsTheReadmeSays) {
    const fs::path readme = EngineTesting::SourceDir() / "README.md";
    ASSERT_TRUE(fs::is_regular_file(readme)) << readme;
    const ReadmeCommands commands = ReadReadmeCommands(readme);
    for (const std::string& command : commands.unknown)
        ADD_FAILURE() << command << ": a command that this test neither runs (it runs " << kRunCommand
                      << " lines) nor lists among the commands it does not run (kCommandsNotRun)";
    ASSERT_FALSE(commands.examples.empty()) << "no " << kRunCommand << " example found in " << readme;

    for (const ReadmeExample& example : commands.examples) {
        SCOPED_TRACE("README.md:" + std::to_string(example.line) + ": " + example.command);
        EngineTesting::TempDir data;
        std::vector<std::string> args = ExampleArguments(example.command);
        if (std::find(args.begin(), args.end(), "--data-dir") == args.end())
            args.insert(args.begin(), {"--data-dir", data.path().string()});
        const int expected = ExpectedExitCode(example.comment);
        AppTesting::AppProcess app(args, EngineTesting::SourceDir().string());
        ASSERT_TRUE(app.started());
        if (expected == 130) {
            ASSERT_TRUE(app.WaitForOutput("start-up complete", std::chrono::seconds(120))) << app.out();
            ASSERT_EQ(kill(app.pid(), SIGINT), 0);
        }
        const auto status = app.WaitForExit(std::chrono::seconds(240));
        ASSERT_TRUE(status.has_value()) << "still running:\n" << app.out();
        ASSERT_TRUE(WIFEXITED(*status)) << app.out();
        EXPECT_EQ(WEXITSTATUS(*status), expected) << app.out();
    }
}

}  // namespace

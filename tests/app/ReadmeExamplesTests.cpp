// Every example command of the README and of the developer pages (docs/*.md)
// runs as the page says: each `scripts/run` line of a `sh` block is run with
// the built app in its place, from the source folder, and ends with exit
// code 0 or the code its comment gives as "(exit N)"; an example that runs
// until stopped ("(exit 130)") is sent SIGINT once start-up is complete.
// Each section of a page (its latest heading) is one test case. An example
// runs in a fresh data folder of its own, unless it names one with
// `--data-dir DIR`: the examples of one section that name the same DIR share
// one fresh folder, in their order (a first command prepares the profile a
// later one plays), so every example works on an empty profile.
// Every other command in a `sh` block must be on the list of commands this
// test does not run, so a new example cannot go untested; and the README
// links every page of docs/.
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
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
    {"build/rel/tests/", "a test program of a Release build"},
    {"ctest ", "runs tests, this one among them"},
    {"scripts/make-content", "writes or checks the generated content, which its own test checks"},
    {"scripts/check-layers", "checks the layering, which its own test runs"},
    {"RALLUX_", "a test program run with its environment, whose own test this is"},
    {"git clone https://github.com/nst/JSONTestSuite", "fetches the outside test data over the network"},
};

constexpr std::string_view kRunCommand = "scripts/run";

struct ReadmeExample {
    int line = 0;         // where the command is
    int lastLine = 0;     // where its comment ends
    std::string section;  // the latest heading above it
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

ReadmeCommands ReadPageCommands(const std::string& page) {
    ReadmeCommands found;
    std::ifstream in(EngineTesting::SourceDir() / page);
    std::string line;
    std::string section;
    bool inShell = false;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.rfind("```", 0) == 0) {
            inShell = !inShell && line == "```sh";
            continue;
        }
        if (!inShell) {
            if (line.rfind('#', 0) == 0) section = Trimmed(line.substr(line.find_first_not_of('#')));
            continue;
        }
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
            found.examples.push_back({number, number, section, command, comment});
            continue;
        }
        bool listed = false;
        for (const NotRun& notRun : kCommandsNotRun) listed = listed || command.rfind(notRun.prefix, 0) == 0;
        if (!listed) found.unknown.push_back(page + ":" + std::to_string(number) + ": " + command);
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

/// The README and the developer pages, by their paths in the source folder.
std::vector<std::string> Pages() {
    std::vector<std::string> pages;
    const fs::path docs = EngineTesting::SourceDir() / "docs";
    if (fs::is_directory(docs))
        for (const auto& entry : fs::directory_iterator(docs))
            if (entry.path().extension() == ".md") pages.push_back("docs/" + entry.path().filename().string());
    std::sort(pages.begin(), pages.end());
    pages.insert(pages.begin(), "README.md");
    return pages;
}

/// One section of a page that holds examples.
struct Section {
    std::string page;
    std::string heading;
};

void PrintTo(const Section& section, std::ostream* out) { *out << section.page << ": " << section.heading; }

std::vector<Section> SectionsWithExamples() {
    std::vector<Section> sections;
    for (const std::string& page : Pages())
        for (const ReadmeExample& example : ReadPageCommands(page).examples)
            if (sections.empty() || sections.back().page != page || sections.back().heading != example.section)
                sections.push_back({page, example.section});
    return sections;
}

std::string SectionName(const testing::TestParamInfo<Section>& info) {
    std::string name;
    for (const char c : info.param.page + "_" + info.param.heading)
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) name += c;
    return name + "_" + std::to_string(info.index);
}

class ReadmeExamples : public testing::TestWithParam<Section> {};

TEST_P(ReadmeExamples, EveryExampleOfTheSectionRunsAsItsPageSays) {
    const Section& section = GetParam();
    // The data folders the section's examples name, each a fresh folder for this run.
    std::vector<std::pair<std::string, std::unique_ptr<EngineTesting::TempDir>>> named;
    for (const ReadmeExample& example : ReadPageCommands(section.page).examples) {
        if (example.section != section.heading) continue;
        SCOPED_TRACE(section.page + ":" + std::to_string(example.line) + ": " + example.command);
        EngineTesting::TempDir own;
        std::vector<std::string> args = ExampleArguments(example.command);
        if (const auto option = std::find(args.begin(), args.end(), "--data-dir");
            option != args.end() && option + 1 != args.end()) {
            auto shared = std::find_if(named.begin(), named.end(), [&](const auto& n) { return n.first == option[1]; });
            if (shared == named.end())
                shared = named.insert(named.end(), {option[1], std::make_unique<EngineTesting::TempDir>()});
            option[1] = shared->second->path().string();
        } else {
            args.insert(args.begin(), {"--data-dir", own.path().string()});
        }
        const int expected = ExpectedExitCode(example.comment);
        AppTesting::AppProcess app(args, EngineTesting::SourceDir().string());
        ASSERT_TRUE(app.started());
        if (expected == 130) {
            ASSERT_TRUE(app.WaitForOutput("start-up complete", std::chrono::seconds(120))) << app.out();
            ASSERT_EQ(kill(app.pid(), SIGINT), 0);
        }
        // The longest examples run thousands of frames: under the sanitizers on a
        // loaded machine they take minutes, so the bound is the test's own.
        const auto status = app.WaitForExit(std::chrono::seconds(720));
        ASSERT_TRUE(status.has_value()) << "still running:\n" << app.out();
        ASSERT_TRUE(WIFEXITED(*status)) << app.out();
        EXPECT_EQ(WEXITSTATUS(*status), expected) << app.out();
    }
}

INSTANTIATE_TEST_SUITE_P(, ReadmeExamples, testing::ValuesIn(SectionsWithExamples()), SectionName);

// A command in a `sh` block that this test neither runs nor knows would go
// untested; a page without a link to it is a page nobody finds.
TEST(ReadmeExamplesPages, EveryCommandIsRunOrListedAndTheReadmeLinksEveryPage) {
    const std::vector<std::string> pages = Pages();
    ASSERT_GT(pages.size(), 1u) << "no page in docs/";
    ASSERT_FALSE(ReadPageCommands("README.md").examples.empty()) << "no " << kRunCommand << " example in README.md";
    for (const std::string& page : pages)
        for (const std::string& command : ReadPageCommands(page).unknown)
            ADD_FAILURE() << command << ": a command that this test neither runs (it runs " << kRunCommand
                          << " lines) nor lists among the commands it does not run (kCommandsNotRun)";
    std::ifstream in(EngineTesting::SourceDir() / "README.md");
    const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t i = 1; i < pages.size(); ++i)
        EXPECT_NE(readme.find("](" + pages[i] + ")"), std::string::npos)
            << pages[i] << " is linked from no line of README.md";
}

}  // namespace

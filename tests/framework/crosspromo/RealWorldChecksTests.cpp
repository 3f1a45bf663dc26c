// The store addresses and the calendar sums checked against Python's own
// libraries: urllib.parse reads the campaign values back from the addresses
// the game opens, and datetime agrees with the network's dates and the
// play-time periods over seven years of days.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "framework/crosspromo/ads/PlayTimeTrackerEvents.h"
#include "framework/crosspromo/network/GooglePlay.h"
#include "framework/crosspromo/network/NetworkDates.h"
#include "tests/framework/crosspromo/CrossPromoTestSupport.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Network::NetworkDates;
using Tamsel::Platform::DateTime;
using Tamsel::Platform::TimeSpan;

/// Runs Python on `script` with `input` as its argument; its standard output,
/// or nothing when Python is missing.
std::optional<std::string> Python(const std::string& script, const std::filesystem::path& input) {
    // The shell gets the script and the path in single quotes, so neither may contain one.
    // Standard error is folded into the output, which means a Python traceback also breaks the
    // tests' demand for empty output.
    const std::string command = "python3 -c '" + script + "' '" + input.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string out;
    // The pipe is read to its end before pclose(), because closing it early could cut Python off
    // in the middle of its output.
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    const int status = pclose(pipe);
    // 127 is the shell's status for a command it cannot find, and that alone counts as Python
    // missing. Another failing status still returns the output, so a broken script fails the test
    // instead of skipping it.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return std::nullopt;
    return out;
}

class RealWorldChecks : public CrossPromoTesting::CrossPromoTest {
protected:
    // Holds the input file and has to outlive the Python run that reads it, which a member of the
    // fixture does.
    EngineTesting::TempDir folder;
};

TEST_F(RealWorldChecks, PythonsAddressParserReadsBackEveryCampaignValue) {
    // Each value carries something that breaks an address when left unencoded: a space, "&", "=",
    // "%", "+", "#", "?", letters outside ASCII, or nothing at all. None may hold a tab or a line
    // break, since the file below uses those to separate its fields and lines.
    const std::vector<std::string> values = {"TN_RLX_T1EU hub&1", "a=b", "100%", "plus+sign", "café ß", "#frag?x",
                                             "slash/and,comma",   ""};
    // The app id has a space and an ampersand too, so its encoding is tested as well. The script
    // spells out the same id, and the two must be changed together.
    const std::string app = "com.tamsel.pixel pond&x";
    Tamsel::Network::GooglePlay store;
    for (const std::string& value : values) {
        const Tamsel::Network::StoreParameters parameters{
            {"utm_campaign", value}, {"utm_medium", "Ico"}, {"utm_source", "Drawer"}};
        store.OpenProductPage(&app, &parameters);
    }
    const auto& opened = Engine::Application::openedURLs();
    // An assertion that stops the test, because the loop below indexes `values` by the position in
    // `opened` and would run past the end if more pages had been opened.
    ASSERT_EQ(opened.size(), values.size());
    const auto input = folder.path() / "addresses.txt";
    {
        // The enclosing block closes the stream, so all lines are on disk before Python opens the
        // file.
        std::ofstream file(input);
        for (std::size_t i = 0; i < opened.size(); ++i) file << opened[i] << '\t' << values[i] << '\n';
    }
    // The script prints only mismatches, so silence means success. keep_blank_values is needed for
    // the empty campaign value, which parse_qs would otherwise drop. An unencoded "#" would show
    // up as a fragment, and an unencoded "+" would be read back as a space.
    const std::string script = R"(import sys, urllib.parse
for line in open(sys.argv[1], encoding="utf-8"):
    address, value = line.rstrip("\n").split("\t")
    parts = urllib.parse.urlsplit(address)
    query = urllib.parse.parse_qs(parts.query, keep_blank_values=True)
    want = {"id": ["com.tamsel.pixel pond&x"], "utm_campaign": [value], "utm_medium": ["Ico"], "utm_source": ["Drawer"]}
    if parts.scheme != "https" or parts.fragment or query != want:
        print("MISMATCH", address, query))";
    const auto out = Python(script, input);
    if (!out) GTEST_SKIP() << "python3 is not installed";
    EXPECT_EQ(*out, "") << "addresses Python reads otherwise";
}

TEST_F(RealWorldChecks, PythonsCalendarAgreesWithTheDatesAndThePlayTimePeriods) {
    const auto input = folder.path() / "dates.txt";
    {
        std::ofstream file(input);
        const DateTime first(2023, 1, 1, 12, 0, 0, 0, Tamsel::Platform::eDateTimeKind::Utc);
        // Every third day from 1 January 2023 up to 3 January 2030, 854 dates in all, which takes
        // in the leap years 2024 and 2028.
        for (int day = 0; day < 7 * 366; day += 3) {
            const DateTime date = first + TimeSpan::FromDays(day);
            // A "D" line holds the date, its day of the year and the leap-year flag, in the order
            // in which the script reads f[1] to f[3].
            file << "D " << NetworkDates::Format(date) << ' ' << NetworkDates::DayOfYear(date) << ' '
                 << (NetworkDates::IsLeapYear(date.Year()) ? 1 : 0) << '\n';
            // 29 to 32 surround the 30-day limit and 364 to 366 surround a year's length. 400 can
            // reach the second year after, as from 30 November 2023 to 3 January 2025, and such a
            // pair is skipped below.
            for (const int later : {0, 1, 29, 30, 31, 32, 45, 200, 364, 365, 366, 400}) {
                const DateTime today = date + TimeSpan::FromDays(later);
                // The periods compare dates a year apart at most; older starts always begin a new one.
                if (today.Year() - date.Year() > 1) continue;
                // A "P" line holds start, today, the whole days between them and the new-period
                // flag. The order has to match f[1] to f[4] in the script.
                file << "P " << NetworkDates::Format(date) << ' ' << NetworkDates::Format(today) << ' '
                     << NetworkDates::WholeDaysBetween(date, today) << ' '
                     << (Tamsel::CrossPromo::PlayTimeTrackerEvents::IsNew30DayPeriod(date, today) ? 1 : 0) << '\n';
            }
        }
    }
    // Python counts the days on its own and applies the limit afresh as more than 30, so both the
    // day count and the flag are checked. The loop breaks off after 21 mismatches to keep a
    // failure readable.
    const std::string script = R"(import sys, datetime, calendar
bad = 0
for line in open(sys.argv[1]):
    f = line.split()
    if f[0] == "D":
        d = datetime.date.fromisoformat(f[1])
        if d.isoformat() != f[1] or d.timetuple().tm_yday != int(f[2]) or calendar.isleap(d.year) != (f[3] == "1"):
            print("DATE", line.strip()); bad += 1
    else:
        start, today = datetime.date.fromisoformat(f[1]), datetime.date.fromisoformat(f[2])
        days = (today - start).days
        if days != int(f[3]) or (days > 30) != (f[4] == "1"):
            print("PERIOD", line.strip(), days); bad += 1
    if bad > 20: break)";
    const auto out = Python(script, input);
    if (!out) GTEST_SKIP() << "python3 is not installed";
    EXPECT_EQ(*out, "") << "dates Python counts otherwise";
}

}  // namespace

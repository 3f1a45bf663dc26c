// What a run of `rallux` ends with, as its process exit code, so that CI and
// scripts can tell a good run from each way a run goes wrong without reading
// the printed text.
#pragma once

namespace Tamsel::Racing {

enum class RunExitCode : int {
    Ok = 0,               // the run went as asked
    BadInput = 1,         // bad content, an unreadable input file, or an output that could not be written
    StartUpFailed = 2,    // start-up did not complete (no resources folder, or the start-up never finished)
    UnknownScene = 3,     // --scene names neither a scene nor a flow view, or --stage no track
    DeadEnd = 4,          // --crawl met a dead end (the map lists them)
    BadCommandLine = 64,  // an unknown option or a value out of range (the conventional usage code)
    Interrupted = 128,    // stopped by a signal: 128 plus its number (130 for SIGINT), after the quit hooks ran
};

/// The exit code of a run stopped by `signal`.
constexpr int SignalExitCode(int signal) { return static_cast<int>(RunExitCode::Interrupted) + signal; }

/// Each exit code and the run it ends, as `rallux --help` ends with them.
constexpr const char* EXIT_CODES_HELP =
    "Exit codes:\n"
    "  0    the run went as asked\n"
    "  1    bad content (--check-content problems, a start scene that does not read cleanly), an unusable input or\n"
    "       track file, an output that could not be written or may not be replaced, or a data folder that cannot\n"
    "       be written\n"
    "  2    start-up did not complete (no resources folder, or fewer than 20 frames)\n"
    "  3    --scene, --stage or --device names no scene, view, track or device (the known ones are listed)\n"
    "  4    --crawl met a dead end (the crawl's map lists them)\n"
    "  64   an unknown option or a value out of range\n"
    "  130  stopped by SIGINT (143: SIGTERM; 128 plus the signal's number); the quit hooks still ran and saved\n";

/// A run keeps its first problem: `kept` unless it is Ok.
constexpr RunExitCode FirstProblem(RunExitCode kept, RunExitCode next) { return kept != RunExitCode::Ok ? kept : next; }

}  // namespace Tamsel::Racing

// One run of the headless game, exactly as `rallux` runs it: the options,
// the engine and its screen, the registered types, the load-time hooks and
// build scenes, the boot in the asked scene (or a flow view's scene), the
// frame loop at a fixed frame time (paced to the wall clock with
// --realtime), the work options add around the frames (captures, scene
// dumps), the summary and the exit code. main() is HeadlessRunner::Main;
// tests and tools boot through the same class.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/runner/RunExitCode.h"
#include "app/runner/RunnerOptions.h"

namespace Tamsel::Racing {

class EndlessRunRecord;
class RunnerLogHandler;

/// Where a run writes: its summary and messages, and its log lines.
struct RunnerStreams {
    std::ostream* out = nullptr;  // the summary, --help, --list-scenes, the content report
    std::ostream* log = nullptr;  // the engine's and the game's log lines
    bool terminal = false;        // the log goes to a terminal: rich text becomes terminal colours
};

/// Work an option adds to a run, at fixed moments; every part is optional.
/// A part that returns a code other than Ok makes it the run's result
/// (before the frames, the run then stops there).
struct RunnerStep {
    std::function<RunExitCode()> beforeFrames;          // the engine is up, the scene known, nothing booted yet
    std::function<void(long frame)> beforeFrame;        // before frame `frame` (the first is 1) runs
    std::function<RunExitCode(long frame)> afterFrame;  // once frame `frame` has run, its picture drawn
    std::function<RunExitCode()> afterRun;              // after the last frame and the quit hooks
};

class HeadlessRunner {
public:
    /// The frame start-up completes in with the shipped resources; a run of
    /// fewer frames ends before it (exit code 2).
    static constexpr long START_UP_FRAMES = 29;

    /// What main does: reads the command line (`args` without the program
    /// name), then runs. --help and command-line errors print and end there.
    static int Main(const std::vector<std::string>& args, const RunnerStreams& streams);

    HeadlessRunner(RunnerOptions options, RunnerStreams streams);
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    /// Adds work to the run (before Run).
    void AddStep(RunnerStep step) { m_Steps.push_back(std::move(step)); }

    /// The whole run; the engine is reset afterwards, and the log handler
    /// and signal handlers in place before are put back.
    RunExitCode Run();

    /// Frames run so far.
    long FramesRun() const { return m_FramesRun; }
    const RunnerOptions& Options() const { return m_Options; }

private:
    void Prepare();
    RunExitCode BootAndRunFrames();
    RunExitCode RunFrames();
    RunExitCode CheckDataFolder() const;
    void AddOptionSteps();
    void PrintStartUp() const;
    void PrintSummary() const;

    RunnerOptions m_Options;
    RunnerStreams m_Streams;
    std::shared_ptr<RunnerLogHandler> m_Log;
    std::vector<RunnerStep> m_Steps;
    std::string m_Scene;  // the scene the run boots in
    long m_FramesRun = 0;
    long m_StartUpFrame = 0;   // the frame start-up completed in; 0 while it has not
    int m_StopSignal = 0;      // the signal that stopped the run, or 0
    double m_WallSeconds = 0;  // wall-clock time of the frames

    std::shared_ptr<EndlessRunRecord> m_EndlessRun;  // the last endless run, for the summary
};

}  // namespace Tamsel::Racing

// Start-up of the app itself, as separate processes: `rallux` run to its
// first view (the splash screen) beside `rallux --help`, the process floor
// (the loader, the shared libraries, the static initialisers and the
// command line). Each iteration runs every step once, interleaved, so that
// the machine's noise falls on all; the time reported is the run to the
// splash, "ratio" is it over the floor (the goal, "goal_ratio", is within 2
// times the floor), and the other counters say where
// the time goes:
//   loader_ms        `rallux --help` less a bare process (/bin/true)
//   registration_ms  `rallux --list-scenes` (the engine started, every type
//                    registered, the layer names read) less `--help`
//   startup_ms       the run to the splash less `--list-scenes`: the start-up
//                    scene's content, the modules and the frames up to the view,
//                    which split into
//   content_ms       a run of the first frame only (the initialization scene
//                    read, built and woken) less `--list-scenes`
//   modules_ms       the run to the splash less that one frame: the start-up
//                    modules and the frames until the flow opens the view
// and, since wall time on a busy machine carries the waits of others (and
// the disk's flushes), the processes' own CPU time beside it:
//   help_cpu_ms, splash_cpu_ms, cpu_ratio  (user and system time of each run)
// and the pages each run faulted in (the program's code and data as it first
// touches them, the heap as it grows), which wall and CPU time pay beside the
// instructions: help_faults, splash_faults.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/runner/HeadlessRunner.h"
#include "bench/BenchApplication.h"

extern char** environ;

namespace {

// The app: $RALLUX_APP (another build of it, to compare), else the one this
// tree builds, from any build folder.
std::string AppPath() {
    const char* app = std::getenv("RALLUX_APP");
    return app != nullptr && *app != '\0' ? std::string(app) : std::string(RALLUX_BENCH_APP_PATH);
}

// The frames a run takes until the splash screen is the open view: the
// initialization scene loads in frame 1, the start-up modules run (one a
// frame) and the flow opens its first view in the frame after.
const std::string kFramesToSplash = std::to_string(Tamsel::Racing::HeadlessRunner::START_UP_FRAMES + 1);
constexpr std::string_view kSplashOpen = "view 'SPLASH' is open";
// A run that ends before start-up completes says so with this exit code.
constexpr int kStartUpIncomplete = 2;

// Runs `args` with its output to `output` (its log to /dev/null); its wall
// time in seconds (and its CPU time in `cpuSeconds`), or a negative number
// when it could not run or did not exit with `expectedExit`.
double RunProcess(const std::vector<std::string>& args, const std::string& output, int expectedExit, double& cpuSeconds,
                  double& faults) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1.0;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return -1.0;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto toSeconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    cpuSeconds = toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime);
    faults = static_cast<double>(usage.ru_minflt + usage.ru_majflt);
    return WIFEXITED(status) && WEXITSTATUS(status) == expectedExit ? seconds : -1.0;
}

void BM_StartUpToSplashBesideHelp(benchmark::State& state) {
    const Bench::TempFolder data;
    const std::string app = AppPath();
    const std::string resources = Bench::ResourcesDir().string();
    const std::vector<std::vector<std::string>> runs = {
        {"/bin/true"},  // a bare process
        {app, "--help"},
        {app, "--list-scenes", "--resources", resources, "--data-dir", data.Path().string()},
        {app, "--frames", "1", "--offline", "--resources", resources, "--data-dir", data.Path().string()},
        {app, "--frames", kFramesToSplash, "--offline", "--resources", resources, "--data-dir", data.Path().string()},
    };
    constexpr std::size_t kFirstFrame = 3;
    constexpr std::size_t kSplash = 4;
    const std::string output = (data.Path() / "stdout.txt").string();
    std::vector<double> totals(runs.size(), 0.0);
    std::vector<double> cpuTotals(runs.size(), 0.0);
    std::vector<double> faultTotals(runs.size(), 0.0);
    for (auto _ : state) {
        double splash = 0.0;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            double cpu = 0.0;
            double faults = 0.0;
            const double seconds = RunProcess(runs[i], output, i == kFirstFrame ? kStartUpIncomplete : 0, cpu, faults);
            if (seconds < 0.0) {
                state.SkipWithError(
                    ("could not run " + runs[i][0] + (runs[i].size() > 1 ? " " + runs[i][1] : "")).c_str());
                return;
            }
            totals[i] += seconds;
            cpuTotals[i] += cpu;
            faultTotals[i] += faults;
            splash = seconds;
        }
        std::ifstream file(output);
        const std::string said((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (said.find(kSplashOpen) == std::string::npos) {
            state.SkipWithError("the run did not reach the splash screen in its frames");
            return;
        }
        state.SetIterationTime(splash);
    }
    const double n = static_cast<double>(state.iterations());
    auto ms = [n](double seconds) { return seconds * 1e3 / n; };
    state.counters["process_ms"] = ms(totals[0]);
    state.counters["help_ms"] = ms(totals[1]);
    state.counters["splash_ms"] = ms(totals[kSplash]);
    state.counters["ratio"] = totals[1] > 0.0 ? totals[kSplash] / totals[1] : 0.0;
    state.counters["goal_ratio"] = 2.0;
    state.counters["loader_ms"] = ms(totals[1] - totals[0]);
    state.counters["registration_ms"] = ms(totals[2] - totals[1]);
    state.counters["startup_ms"] = ms(totals[kSplash] - totals[2]);
    state.counters["content_ms"] = ms(totals[kFirstFrame] - totals[2]);
    state.counters["modules_ms"] = ms(totals[kSplash] - totals[kFirstFrame]);
    state.counters["help_cpu_ms"] = ms(cpuTotals[1]);
    state.counters["splash_cpu_ms"] = ms(cpuTotals[kSplash]);
    state.counters["cpu_ratio"] = cpuTotals[1] > 0.0 ? cpuTotals[kSplash] / cpuTotals[1] : 0.0;
    state.counters["help_faults"] = faultTotals[1] / n;
    state.counters["splash_faults"] = faultTotals[kSplash] / n;
}
// A few iterations are enough to see the ratio; each one runs five processes.
BENCHMARK(BM_StartUpToSplashBesideHelp)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

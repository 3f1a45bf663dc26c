// The app as a returning player starts it, for the app's end-to-end tests: a
// first launch races a built-in track for a moment (the onboarding is then
// done), then the second launch runs as the options describe, with the
// test's steps. Frames of the second launch are those of `rallux` run the same
// way on that data folder (as tests/app/*.sh run it). On the way home the
// second launch meets the landing page of the maker's other apps: a launch
// without an input script taps its play button by a finger of its own (a
// driver that records its fingers taps it itself and passes `passLandingPage`
// false); an input script taps it in its own frames.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/runner/HeadlessRunner.h"
#include "tests/app/LandingPagePass.h"
#include "tests/support/ScreenFingers.h"

namespace AppTesting {

/// The second launch's exit code and its summary and log; -1 when the first
/// launch failed. `between` runs between the two launches.
inline int SecondLaunch(Tamsel::Racing::RunnerOptions options, std::vector<Tamsel::Racing::RunnerStep> steps,
                        std::string& summary, const std::function<void()>& between = {}, bool passLandingPage = true) {
    using Tamsel::Racing::HeadlessRunner;
    {
        Tamsel::Racing::RunnerOptions first = options;
        first.scene = Tamsel::Racing::RunnerOptions().scene;
        first.stage = "ClosedCircuit";
        first.players = 0;
        first.frames = 30;
        first.inputFile.clear();
        first.captures.clear();
        first.sceneDumps.clear();
        first.guiDumps.clear();
        std::ostringstream out, log;
        HeadlessRunner runner(first, {&out, &log, false});
        if (runner.Run() != Tamsel::Racing::RunExitCode::Ok) {
            summary = out.str() + log.str();
            return -1;
        }
    }
    if (between) between();
    std::ostringstream out, log;
    const bool tapLandingPage = passLandingPage && options.inputFile.empty();
    HeadlessRunner runner(std::move(options), {&out, &log, false});
    if (tapLandingPage) {
        Tamsel::Racing::RunnerStep landing;
        landing.afterFrame = [tapped = false](long) mutable {
            if (Engine::Transform* play = tapped ? nullptr : LandingPagePlayButton()) {
                tapped = true;
                ScreenFingers::TapObject(ScreenFingers::GuiCamera(), play);
            }
            return Tamsel::Racing::RunExitCode::Ok;
        };
        runner.AddStep(std::move(landing));
    }
    for (Tamsel::Racing::RunnerStep& step : steps) runner.AddStep(std::move(step));
    const int code = static_cast<int>(runner.Run());
    summary = out.str() + log.str();
    return code;
}

}  // namespace AppTesting

// An endless run through the app as the app tests drive it: the runner at
// 320 x 180 with seed 7 over the shipped resources, and the run opened for
// one player once start-up has brought up its first view.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/runner/RunnerOptions.h"
#include "engine/Application.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/stage/CarSelectionRaceStart.h"
#include "tests/support/TestPaths.h"

namespace EndlessAppRun {

constexpr int kWidth = 320;
constexpr int kHeight = 180;

/// The run's options; "ENDLESS_APP_LOG" in the environment shows every log line.
inline Tamsel::Racing::RunnerOptions Options(const std::filesystem::path& dataDir, long frames) {
    Tamsel::Racing::RunnerOptions options;
    options.dataDir = dataDir.string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {kWidth, kHeight};
    options.seed = 7;
    options.frames = frames;
    options.logLevel = std::getenv("ENDLESS_APP_LOG") != nullptr ? "log" : "warning";
    return options;
}

/// Whether start-up has brought up a view and the flow is idle.
inline bool StartUpDone(const Tamsel::Flow::FlowManager& flow) {
    return flow.CurrentView() != nullptr && !flow.IsBusy();
}

/// Seats player one and opens the endless run; a failure ends the run.
inline void OpenRun(Tamsel::Flow::FlowManager& flow) {
    if (std::string why; !Tamsel::Racing::CarSelectionRaceStart::SeatRacers(1, why)) {
        ADD_FAILURE() << why;
        Engine::Application::Quit();
        return;
    }
    EXPECT_TRUE(flow.TriggerAction("GO_TO_ENDLESS_RUNNER_SCENE"));
}

}  // namespace EndlessAppRun

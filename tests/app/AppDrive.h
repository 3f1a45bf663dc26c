// A scripted drive of the app for its end-to-end tests: what a drive keeps
// from frame to frame (the views that came on top, in order, and the
// pictures it asked for), the runner step that draws a frame a picture is
// asked of and hands each frame to the drive, one launch with that step,
// and the pictures copied beside the test for a person to look at.
#pragma once

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/runner/HeadlessRunner.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "tests/support/ScreenFingers.h"

namespace AppTesting {

/// What a drive keeps across its frames. A drive derives from it and calls
/// NoteFrame first in its AfterFrame.
struct DriveRecord {
    std::vector<std::string> tops;   // the top views, each once per time it came on top
    std::string capture;             // the picture to write once the coming frame has run
    std::vector<std::string> shots;  // the pictures written, by file name

    /// Notes the top view and writes the picture asked for into `dir`;
    /// answers the top view's key (empty while no view is open, and with
    /// `settledOnly` while the flow changes views).
    std::string NoteFrame(const std::filesystem::path& dir, bool settledOnly = false) {
        std::string top = settledOnly && !ScreenFingers::FlowIdle() ? std::string() : ScreenFingers::TopViewKey();
        if (!top.empty() && (tops.empty() || tops.back() != top)) tops.push_back(top);
        if (!capture.empty()) {
            std::string error;
            if (Engine::ScreenCapture::WriteScreenshot(dir / capture, 1, &error)) shots.push_back(capture);
            capture.clear();
        }
        return top;
    }

    /// The top views in order, separated by spaces, for a failure's message.
    std::string Seen() const {
        std::string seen;
        for (const std::string& top : tops) seen += top + " ";
        return seen;
    }
};

/// The step that draws every frame the drive asks a picture of (the
/// headless run draws only some) and hands each frame to the drive.
template <class Drive>
Tamsel::Racing::RunnerStep DriveStep(const std::shared_ptr<Drive>& drive, const std::filesystem::path& dir) {
    Tamsel::Racing::RunnerStep step;
    step.beforeFrame = [drive](long) {
        if (!drive->capture.empty()) Engine::RenderPipeline::RequestFrame();
    };
    step.afterFrame = [drive, dir](long frame) { return drive->AfterFrame(frame, dir); };
    return step;
}

/// One launch with the steps; answers its summary and log.
inline std::string Launch(Tamsel::Racing::RunnerOptions options, std::vector<Tamsel::Racing::RunnerStep> steps) {
    std::ostringstream out, log;
    Tamsel::Racing::HeadlessRunner runner(std::move(options), {&out, &log, false});
    for (Tamsel::Racing::RunnerStep& step : steps) runner.AddStep(std::move(step));
    runner.Run();
    return out.str() + log.str();
}

/// Copies the drive's pictures from `dir` into the folder `kept` of the
/// test's working folder, where they stay after the test.
inline void KeepShots(const DriveRecord& drive, const std::filesystem::path& dir, const std::string& kept) {
    const std::filesystem::path folder = std::filesystem::current_path() / kept;
    std::filesystem::create_directories(folder);
    for (const std::string& shot : drive.shots)
        std::filesystem::copy_file(dir / shot, folder / shot, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace AppTesting

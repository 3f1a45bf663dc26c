// "ResumeLaunch": the return to the app after at least an hour in the
// background, with the minutes away and the view it came back to.
#pragma once

#include <string>

namespace Tamsel::Network {

class ResumeLaunch {
public:
    ResumeLaunch() = delete;
    static constexpr double MinimumSecondsAway = 3600.0;

    /// Follows the application's pauses from now on.
    static void Init();
    /// The entry-point name of the current view, "GameLoop" when none is known.
    static std::string ResumeEntryPoint();

private:
    static void OnApplicationPaused(bool paused);
};

}  // namespace Tamsel::Network

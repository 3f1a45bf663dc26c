// The game's front end for spoken lines, as far as the idle voice-over player uses it.
// Stand-in: the voice-over manager and its priorities and queue, the voice-over resources (random sets, sequences), the locales' lines, the session flags.
// A line is known when its clip exists under "Audio/VO/en/" (the name as
// the file name); it plays at once, cutting short a line still playing
// (whose interrupt callback then runs), and ends after its clip's length of
// game time. Every line started is recorded, so a screen or a test can see
// what would have been said.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Audio::Voiceovers::Assets {
class VoiceoverResource;
}

namespace Tamsel::Racing {

class VOController {
public:
    using VoiceoverResource = ::Tamsel::Audio::Voiceovers::Assets::VoiceoverResource;
    /// Told with the line's resource (none here: the stand-in has no resources).
    using VoiceoverCallback = std::function<void(VoiceoverResource*)>;

    static constexpr std::string_view VO_CLIP_PATH = "Audio/VO/en/";

    /// One line the front end started.
    struct PlayedVoiceOver {
        std::string Name;       // the voice-over name
        float TimerDelay = 0;   // the repeat guard it asked for, seconds
        std::string TimerName;  // the guard's name
    };

    /// Plays the line named `voName`. Nothing at all (no callback) when the
    /// name is unknown, or, with a `timerDelay` above 0, while the repeat
    /// guard of `overridenTimerName` (the line's own name when empty) is
    /// running; otherwise that guard starts for `timerDelay` seconds of game
    /// time. `onEnd` hears the end of the line, `onInterruptAction` its
    /// interruption. True when the line started.
    static bool PlayVoiceOver(std::string_view voName, VoiceoverCallback onEnd = {}, float timerDelay = 0.5f,
                              std::string_view overridenTimerName = {}, VoiceoverCallback onInterruptAction = {},
                              bool forceVOSequenceOnEndAction = false);

    /// A line is playing.
    static bool IsPlaying();
    /// The name of the line last started (kept after it ends).
    static const std::string& CurrentVoiceOver();
    /// Every line started so far, oldest first.
    static const std::vector<PlayedVoiceOver>& PlayedVoiceOvers();

    /// Ends the line playing now, as if its clip had run out.
    static void EndCurrentVoiceOver();
    /// Stops the line playing now; its interrupt callback runs.
    static void StopCurrentVoiceOver();
};

}  // namespace Tamsel::Racing

// The game's front end for spoken lines. Every script that speaks plays its
// lines through it by a plain name ("ONBOARDING_FREEBUILDER_INTRO",
// "RACE_WRONG_WAY", "RX_VO_TRUNDAX_LOSE_RANDOM"): the name is the file name
// of a voice-over resource under "Voiceovers/", loaded again at every call,
// and the class of that resource (a single line, a random set, a sequence)
// decides how it plays. The controller keeps a short repeat guard per name,
// remembers the name of the line last started, filters the end reports of
// sequences cut short, and holds the flags by which the speaking scripts
// remember that a one-time line was already said. Nothing is logged here: an
// unknown name plays nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/utilities/Timer.h"

namespace Tamsel::Audio::Voiceovers::Assets {
class VoiceoverResource;
}

namespace Tamsel::Racing {

class VOController {
public:
    using VoiceoverResource = ::Tamsel::Audio::Voiceovers::Assets::VoiceoverResource;
    /// Told with the resource of the line (the voice-over manager's copy).
    using VoiceoverCallback = std::function<void(VoiceoverResource*)>;
    using TimerMap = std::map<std::string, std::shared_ptr<Tamsel::Utilities::Timer>, std::less<>>;

    static constexpr std::string_view VO_Path = "Voiceovers/";
    static constexpr float DEFAULT_TIMER_DELAY = 0.5f;

    /// One line the front end handed to the voice-over manager under its repeat guard.
    struct PlayedVoiceOver {
        std::string Name;       // the voice-over name
        float TimerDelay = 0;   // the repeat guard it asked for, seconds
        std::string TimerName;  // the guard's name
    };

    // ---- playing --------------------------------------------------------------------------
    /// Plays the line named `voName` under the repeat guard: nothing at all
    /// (no callback) when the name has no resource, or, with a `timerDelay`
    /// above 0, while the guard of `overridenTimerName` (the line's own name
    /// when empty) runs; otherwise that guard starts for `timerDelay` seconds
    /// of game time. `onEnd` hears the end (of a sequence: only when it ran
    /// to its last item, unless `forceVOSequenceOnEndAction`), and also the
    /// end of a line the manager ignored. True when the line was handed to
    /// the voice-over manager (its end report will come).
    static bool PlayVoiceOver(std::string_view voName, VoiceoverCallback onEnd = {},
                              float timerDelay = DEFAULT_TIMER_DELAY, std::string_view overridenTimerName = {},
                              VoiceoverCallback onInterruptAction = {}, bool forceVOSequenceOnEndAction = false);
    static bool PlayVoiceOver(const std::shared_ptr<VoiceoverResource>& voResource, VoiceoverCallback onEnd = {},
                              float timerDelay = DEFAULT_TIMER_DELAY, std::string_view overridenTimerName = {},
                              VoiceoverCallback onInterruptAction = {}, bool forceVOSequenceOnEndAction = false);
    /// Plays the line as queueable for this one play: it waits for the line
    /// now playing instead of competing with it. No guard; the current name stays.
    static void PlayVoiceOverQueuedOnce(std::string_view voName);
    /// Plays one item of a random set, drawn uniformly (the set's own mode
    /// plays no part), and returns it; null when the name is no random set.
    static std::shared_ptr<VoiceoverResource> PlayCustomRandomVoiceover(std::string_view voName);
    /// The same draw without playing.
    static std::shared_ptr<VoiceoverResource> GetRandomVoiceOver(std::string_view voName);
    /// Plays one name of the table entry of `dataKey`, drawn uniformly.
    static void PlayRandomSequence(std::string_view dataKey);
    /// Plays the line's clip once as a flat sound effect (outside the
    /// manager's priorities), when voice-overs are switched on.
    static void PlayVOAsSFX(std::string_view resourceName);

    // ---- queries ----------------------------------------------------------------------------
    /// Seconds: a sequence's items' playback durations summed, else the clip's
    /// length; 0 when the resource or its clip is missing.
    static float GetClipLength(std::string_view voName);
    /// The manager is enabled and the resource exists and has a clip.
    static bool WillVOPlay(std::string_view voName);
    static bool IsPlaying();
    /// An onboarding line ("FTUX", "INFO" or "INTRO" in its name) started last and plays.
    static bool IsFtuxVoiceOverPlaying();
    /// The name of the line last started (kept after it ends; empty at first).
    static const std::string& CurrentVoiceOver();
    static const TimerMap& VOTimers();
    static bool StopAllVoiceOversTriggered();
    static void SetStopAllVoiceOversTriggered(bool value);
    /// The lines handed to the manager by the guarded plays, oldest first (the latest 256).
    static const std::vector<PlayedVoiceOver>& PlayedVoiceOvers();

    // ---- stopping -------------------------------------------------------------------------------
    static void CancelVO(std::string_view voName);
    static void ClearCallbacks(std::string_view resourceName);
    static void StopCurrentVoiceOver();
    /// Stops every line; StopAllVoiceOversTriggered reads true meanwhile.
    static void StopAllVoiceOvers();
    static void PauseVOs();
    static void ResumeVOs();
    static void UnloadAllVOResources();

    /// The resource of a name; null for an unknown or empty name or another asset type.
    static std::shared_ptr<VoiceoverResource> GetVOResource(std::string_view resourceName);

    // ---- session flags ----------------------------------------------------------------------------
    struct PerGameSessionFlags {
        static inline bool s_FirstPuzzlePlayCTAVOPlayed = false;
        static inline bool s_FirstCarCrashVOPlayed = false;
    };
    struct PerGameSessionCount {
        static inline int s_TryPlayChallengeCTAVO = 0;
    };
    struct PerBuilderModeSessionFlags {
        static inline bool s_PuzzleCompletedCTAVOPlayed = false;
        static void ResetFlags() { s_PuzzleCompletedCTAVOPlayed = false; }
    };
    struct PerRacingModeSessionFlags {
        static inline bool s_AcceleratorCTAVOPlayed = false;
        static inline bool s_BoostReadyCTAVOPlayed = false;
        static inline bool s_BoostReactionVOPlayed = false;
        static void ResetFlags() {
            s_AcceleratorCTAVOPlayed = s_BoostReadyCTAVOPlayed = s_BoostReactionVOPlayed = false;
        }
    };
    struct PerStadiumSessionFlags {
        static inline bool s_DidPlayEntryVO = false;
        static inline bool s_DidPlayPlaceHolderCardVO = false;
        static void ResetFlags() { s_DidPlayEntryVO = s_DidPlayPlaceHolderCardVO = false; }
    };
    struct PerVehicleSelectionSessionFlags {
        static void ResetFlags() {}
    };
};

/// The table of random sequences: a data key to a list of voice-over names.
struct RandomVOSequencesData {
    RandomVOSequencesData() = default;
    explicit RandomVOSequencesData(std::vector<std::string> names) : m_SequenceNames(std::move(names)) {}
    /// One of the names drawn uniformly; empty for an empty list.
    std::string GetRandomVOSequence() const;

    std::vector<std::string> m_SequenceNames;
};

class VODataBase {
public:
    /// Created empty; the game adds no entries.
    static std::map<std::string, RandomVOSequencesData, std::less<>>& RANDOM_VO_SEQUENCES();
};

}  // namespace Tamsel::Racing

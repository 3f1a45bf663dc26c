// What the code below the racing mode asks of the race: the phase the track
// switches to and reads, how the race was started (from a puzzle, as a race
// challenge, by two players on one device), whether the marketing camera
// runs, where along the race a distance before its end lies, and stopping
// its sounds for a screen opened over it. The racing mode's context answers
// it; GameSceneContext finds it on the scene's context. The racing states'
// ids are here too, since the pieces that freeze in the pause read them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing {

class GameSceneContext;
class IRaceHUD;

/// The racing states' ids, in declaration order (each value's text is its name).
struct eRacingModeStateID {
    static constexpr std::string_view INACTIVE = "INACTIVE";
    static constexpr std::string_view INITIALIZE = "INITIALIZE";
    static constexpr std::string_view INTRO = "INTRO";
    static constexpr std::string_view COUNTDOWN = "COUNTDOWN";
    static constexpr std::string_view START = "START";
    static constexpr std::string_view PLAY = "PLAY";
    static constexpr std::string_view PAUSE = "PAUSE";
    static constexpr std::string_view PAYOFF = "PAYOFF";
    static constexpr std::string_view END = "END";
    static constexpr std::string_view RESTART = "RESTART";
    static constexpr std::string_view VORTEX_END = "VORTEX_END";
    static constexpr std::string_view POST_INTRO = "POST_INTRO";
};

class IRaceModeQueries {
public:
    /// The race's phases that the track switches to by name.
    static constexpr std::string_view PLAY_STATE = "PLAY";
    static constexpr std::string_view VORTEX_END_STATE = "VORTEX_END";
    static constexpr std::string_view END_STATE = "END";

    virtual ~IRaceModeQueries() = default;

    virtual void SwitchRaceState(std::string_view stateId) = 0;
    /// The phase last switched to (PLAY_STATE at the start).
    virtual const std::string& RaceStateId() const = 0;
    /// The race was started from a puzzle.
    virtual bool IsFromPuzzleMode() const = 0;
    /// A race challenge (a race with a target time).
    virtual bool IsRaceChallenge() const = 0;
    /// Two people race on one device, each with a camera of their own.
    virtual bool IsMultiplayer() const = 0;
    virtual bool IsMarketingCameraActive() const = 0;
    /// The ratio along the race that lies `distance` before its end (the
    /// progress bars' measure; 0 without a race distance).
    virtual float GetRatioFromEnd(float distance) const = 0;
    /// The winner of a one-player race (NONE while there is none).
    virtual GameEnums::ePlayerID SinglePlayerWinnerId() const { return GameEnums::ePlayerID::NONE; }
    /// The race's HUD, or null without one.
    virtual IRaceHUD* RaceHUD() const { return nullptr; }
    /// Stops the race's own sounds (a payoff opened over the race).
    virtual void StopRaceSFX() {}
};

/// Whether the race is in its pause state (true) or its play state (false);
/// nothing outside a race or in any other state. What freezes in the pause
/// follows this.
std::optional<bool> RacePausedOrPlaying(const GameSceneContext* scene);

}  // namespace Tamsel::Racing

// The builder's states that other screens test by kind.
// Stand-in: the states' own work (saving, the camera moves, the intro sequence).
// Saving the track (with its track-name payoff), the track camera, and the
// puzzle's intro.
#pragma once

#include <string>
#include <string_view>

#include "game/framework/states/MachineState.h"

namespace Tamsel::Racing {

class BuilderModeSaveMapState : public MachineState {
public:
    /// The three name slots of a track name split at single spaces (empty
    /// pieces kept): one piece fills the middle; two fill first and middle;
    /// three or more give the first, the last, and the rest between them
    /// joined by single spaces as the middle.
    static void SplitName(std::string_view fullName, std::string& firstWord, std::string& middleWord,
                          std::string& lastWord);

    /// Whether the track-name payoff is on screen.
    bool IsShowingNamePayoff() const { return m_IsShowingNamePayoff; }
    void SetIsShowingNamePayoff(bool showing) { m_IsShowingNamePayoff = showing; }
    /// Skips the track-name payoff: it is no longer showing.
    void SkipPayoff() {
        m_IsShowingNamePayoff = false;
        ++m_PayoffSkips;
    }
    int PayoffSkips() const { return m_PayoffSkips; }

private:
    bool m_IsShowingNamePayoff = false;
    int m_PayoffSkips = 0;
};

class BuilderModeTrackCameraState : public MachineState {};

class PuzzleModeIntroState : public MachineState {};

}  // namespace Tamsel::Racing

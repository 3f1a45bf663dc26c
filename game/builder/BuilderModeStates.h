// The builder's states that other screens test by kind.
// Stand-in: the states' own work (saving, the camera moves, the intro sequence).
// Saving the track (with its track-name payoff), the track camera, and the
// puzzle's intro.
#pragma once

#include "game/framework/states/MachineState.h"

namespace Tamsel::Racing {

class BuilderModeSaveMapState : public MachineState {
public:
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

// The pause of a mode other than the race (the endless runner, the
// monster-truck stadium) as the shared pause popup drives it: the back
// button's flow action, whether the home button shows, home (unpause and
// close the popup), resume, and the mode's context.
#pragma once

#include <string>

namespace Tamsel::Racing {

class GameSceneContext;

class IPauseState {
public:
    virtual ~IPauseState() = default;

    /// The flow action the pause menu's back button triggers ("CLOSE" by default).
    virtual const std::string& BackButtonFlowAction() const = 0;
    virtual bool ShowHomeButton() const { return true; }
    /// Unpauses the mode and closes the popup.
    virtual void OnHomeButtonPressed() = 0;
    /// Continues the mode.
    virtual void ResumePressed() = 0;
    /// The mode's context, or null.
    virtual GameSceneContext* Context() const = 0;
};

}  // namespace Tamsel::Racing

// What a mode's states ask of the scene's stage, which lives above the
// modes: the stage id, leaving the scene or opening a popup through the
// scene's view, hearing the screen regain the focus with what a closed popup
// returned, the stage's saved records and the stage chosen for the next
// race, the device's room for saving, and the stage's pause and frame-time
// factor. The stage registers itself in RacingServices under this interface
// while it runs.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "game/framework/states/ParameterDictionary.h"

namespace Tamsel::Racing::Grids {
class StageDataManager;
}

namespace Tamsel::Racing {

class GameContextProperties;
class VehicleDefinition;

class IModeStage {
public:
    using FocusGainEvent = Tamsel::Event<const ParameterDictionary&>;

    virtual ~IModeStage() = default;

    virtual const std::string& ModeStageId() const = 0;
    /// Asks the scene's view to leave the scene (isPopUp false) or open a popup.
    virtual void TriggerFlowAction(const std::string& actionKey, const ParameterDictionary& parameters,
                                   bool isPopUp) = 0;
    /// Raised when the screen regains the focus, with the closed popup's answer.
    virtual FocusGainEvent& OnFocusGainActionTriggered() = 0;
    /// The saved-track records of the game, or null when there are none.
    virtual Grids::StageDataManager* StageRecords() const = 0;
    /// Records the stage that the next race runs on.
    virtual void SetSelectedStageId(std::string_view stageId) = 0;
    /// Checks again whether the device has room left for saving.
    virtual void CheckSufficientMemory() = 0;
    /// The stage's own pause: while paused it drives nothing of the scene. With
    /// resetDeltaTimeMultiplier the frame-time multiplier goes back to 1.
    virtual bool IsPaused() const = 0;
    virtual void SetIsPaused(bool isPaused, bool resetDeltaTimeMultiplier) = 0;
    /// The factor of the frame time the stage drives the scene with (clamped to 0..2).
    virtual void SetDeltaTimeMultiplier(float value) = 0;
    virtual float DeltaTimeMultiplier() const = 0;
    /// The stage's own copy of the mode's tuning (the cars' speed factor), or null.
    virtual GameContextProperties* ModeContextProperties() const = 0;

    // The puzzle's way to its race: its layout is raced under the temporary
    // stage id by one human racer in the puzzle's car. Nothing by default.
    /// Renames the running stage (and its grid).
    virtual void SetModeStageId(const std::string& /*stageId*/) {}
    /// Empties every racer seat and seats a human player one in the car.
    virtual void SetSoloHumanRacer(const std::shared_ptr<VehicleDefinition>& /*vehicle*/) {}
};

}  // namespace Tamsel::Racing

// The builder states that open the builder scene and let the player build:
// START prepares the grid and the race validation and hands over at once;
// INTRO runs the camera intro and then switches touches and the builder
// camera on; PLAY is the building state (touches on, the race re-validated
// on every change, idle voice-overs while the screen has the focus);
// FTUX_PLAY starts the builder onboarding and moves on; END shuts the
// builder down.
#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Director.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/core/patterns/observer/ISubject.h"
#include "framework/flow_ui/views/View.h"
#include "game/builder/BuilderModeState.h"
#include "game/framework/events/BuilderModeEvents.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/grid/IGridObjectTouchBehaviour.h"

namespace Tamsel::Racing {

class DynamicCameraHandler;
class GridObject;

class BuilderModeStartState : public BuilderModeState {
public:
    /// Hides the interface, tells the cars and effects, validates the race
    /// with the finish line, tells the grid objects, then ends at once.
    void StartState() override;
};

/// The intro of a builder scene: it ends when the intro sequence raises
/// BuilderModeIntroEndedGameEvent.
class BuilderModeIntroSequenceState : public BuilderModeState {
public:
    void StartState() override;
    void EndState() override;
    void CleanUp() override;
    virtual void TriggerIntro() {}
    /// Stage touches on, the builder camera on, the start and finish billboards started.
    virtual void OnIntroDone();

private:
    void OnIntroEnded(BuilderModeIntroEndedGameEvent& gameEvent);
    void StopListening();
};

/// The free-play builder's intro: the far view onto the grid, then the
/// builder camera on the start piece. Its director plays the intro sequence,
/// whose signal INTRO_DONE_SIGNAL at the end reaches this component (the
/// director's signal track is bound to its node); without a director the
/// intro ends at once.
class BuilderModeIntroSequenceManager : public Engine::Behaviour, public Engine::INotificationReceiver {
public:
    static constexpr float START_POSITION_DISTANCE_FROM_GRID = 400.0f;
    static constexpr int FAR_VIEW_PRIORITY = 15;      // the far view leads while the intro runs
    static constexpr int FAR_VIEW_DONE_PRIORITY = 5;  // and gives way when it is done
    static constexpr std::string_view INTRO_DONE_SIGNAL = "OnIntroSequenceDone";

    virtual void Initialize(class BuilderModeContext* context);
    virtual void CleanUp() { m_BuilderModeContext = nullptr; }
    /// Aims the camera and plays the intro sequence.
    virtual void StartIntroSequence();
    /// The end of the intro sequence: the interface shown, the intro's end announced.
    virtual void OnIntroSequenceDone();
    /// Nothing: the director plays the sequence with the engine's frames.
    virtual void UpdateManager(float /*deltaTime*/) {}
    /// The far-view camera at the grid's centre, backed off along its own
    /// view START_POSITION_DISTANCE_FROM_GRID units.
    virtual void SetupInitialCameraPosition();
    bool IsIntroCompleted() const { return m_IsIntroCompleted; }
    bool IsNewGrid() const { return m_IsNewGrid; }
    /// The builder camera's framing, or null.
    DynamicCameraHandler* CameraHandler() const;
    /// Where the intro camera looks: the start piece with two or more
    /// snapping objects on the grid, else the empty map's look-at point.
    Engine::Vector3 IntroLookAtPoint() const;
    Engine::Director* SequenceDirector() const { return m_SequenceDirector.get(); }
    Engine::Rig::VirtualCamera* FarViewShotVirtualCamera() const { return m_FarViewShotVirtualCamera.get(); }

    /// The intro sequence's signal.
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    static void DescribeFields(Engine::FieldTable<BuilderModeIntroSequenceManager>& fields);

protected:
    Engine::Ref<Engine::Director> m_SequenceDirector;                    // plays the intro's keyframed sequence
    Engine::Ref<Engine::Rig::VirtualCamera> m_FarViewShotVirtualCamera;  // the intro's far view; may be absent
    class BuilderModeContext* m_BuilderModeContext = nullptr;
    bool m_IsNewGrid = false;  // the stage has no saved record or an empty one
    bool m_IsIntroCompleted = false;
    bool m_IsPlaying = false;  // the intro sequence runs
};

class FreePlayIntroState : public BuilderModeIntroSequenceState {
public:
    void Initialize(MachineContext* context) override;
    void TriggerIntro() override;
    void UpdateState(float deltaTime) override;
    void CleanUp() override;

    Engine::Ref<BuilderModeIntroSequenceManager> m_BuilderModeIntroSequenceManager;  // may be absent

    static void DescribeFields(Engine::FieldTable<FreePlayIntroState>& fields);
};

class BuilderModePlayState : public BuilderModeState,
                             public IGridObjectTouchBehaviour,
                             public Patterns::Observer::IObserver {
public:
    /// The puzzle scene's idle line and the quiet spell before it (in place
    /// of the builder's idle voice-overs).
    static constexpr std::string_view PUZZLE_IDLE_VO_KEY = "PUZZLE_CHALLENGE_IDLE_RANDOM";
    static constexpr float PUZZLE_IDLE_VO_INTERVAL = 30.0f;

    void StartState() override;
    void UpdateState(float deltaTime) override;
    void EndState() override;
    void CancelState() override;
    void CleanUp() override;

    eGridObjectTouchPriority Priority() const override { return eGridObjectTouchPriority::RACE_VALIDATION; }
    bool OnGridObjectDeselected(GridObject* gridObject, IGridObjectTouchBehaviour* intercepting) override;
    /// A drop finished: the race is validated again, and the stage's race
    /// results go when a track piece really changed.
    void OnPostProcessGridObjectDeselected(GridObject* gridObject) override;
    std::string_view BehaviourName() const override { return "BuilderModePlayState"; }
    Tamsel::Event<GridObject*>& OnPlacementSuccessful() { return m_OnPlacementSuccessful; }

    /// Validates the race again; with `trackChanged` and a track piece the
    /// stage's saved race results are deleted.
    virtual void OnTrackConfigurationChanged(GridObject* gridObject, bool trackChanged);
    /// The observed screen: opening or opened resumes the idle voice-overs,
    /// losing the focus pauses them.
    void OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) override;

    const ManualUpdateTimer& PuzzleIdleTimer() const { return m_PuzzleIdleTimer; }
    /// The puzzle's idle spell ran out: the countdown starts again and, unless
    /// the puzzle is solved or the puzzle holds its idle line, a variant of
    /// the puzzle idle line plays.
    void PlayPuzzleChallengeIdleVO();

protected:
    /// The puzzle holds its idle line (its help button waits for the
    /// onboarding's tap); never in the builder.
    virtual bool IsPuzzleIdleVOHeld() const { return false; }

private:
    void OnGridObjectSelected(GridObject* gridObject);
    void OnGridObjectDestructionFailed(GridObject* gridObject);
    void OnManualDeletion(GridObjectManualDeletionEvent& gameEvent);
    void EndProcessing();

    // The selected object's place when it was picked up, to tell a move from a tap.
    Engine::Ref<GridObject> m_SelectedObject;
    Engine::Vector3 m_SelectedPosition;
    Engine::Quaternion m_SelectedRotation;
    Tamsel::Event<GridObject*> m_OnPlacementSuccessful;  // a drop was placed
    Engine::Ref<Flow::View> m_ObservedView;
    bool m_IsListening = false;
    ManualUpdateTimer m_PuzzleIdleTimer{PUZZLE_IDLE_VO_INTERVAL};  // runs in the puzzle scene only
};

class BuilderModeFtuxPlayState : public BuilderModePlayState {
public:
    /// PLAY's start, the builder onboarding started, then PLAY's end.
    void StartState() override;
};

class BuilderModeEndState : public BuilderModeState {
public:
    /// The interface nodes off, the builder camera off, the cars destroyed.
    void StartState() override;
};

}  // namespace Tamsel::Racing

// The steps of the puzzle tutorial, in the order of the scene's links:
// START_STATE takes touches away and turns the tray to the tutorial item,
// ZOOM_IN closes in on the gap, HANT_HINT locks every other tile and shows
// the hand's drag and a pulsing see-through piece until the right item
// covers the target tiles, PIECE_PLACED locks the piece, plays the thumbs-up
// and puts the car before it, CAR_DEMO sends the car over it (until it
// crashes, finishes or respawns), ZOOM_OUT pulls back to the start piece and
// END_STATE hands the builder back and fires the done callback once.
#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/motion/Tween.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/grid/IGridObjectTouchBehaviour.h"
#include "game/puzzles/PuzzleTutorialContext.h"

namespace Engine {
class Director;
class Material;
class MeshRenderer;
class Renderer;
class Shader;
}  // namespace Engine

namespace Tamsel::Racing {

class DragHintEndedGameEvent;
class Tile;
class VehicleComponent;
class VehicleCrashEvent;
class VehicleCrossingFinishLineGameEvent;
class VehicleRespawnEvent;

class PuzzleTutorialStartState : public PuzzleTutorialState {
public:
    static constexpr float TIMER_DURATION = 1.0f;
    static constexpr float TRAY_SCROLL_SPEED = 2000.0f;

    void StartState() override;
    void UpdateState(float deltaTime) override;
    void EndState() override;
    void CleanUp() override;

private:
    ManualUpdateTimer m_StateEndTimer{TIMER_DURATION};
};

/// A step that ends when its 1 s transition timer (on the pause-aware clock) runs out.
class PuzzleTutorialTimedZoomState : public PuzzleTutorialState {
public:
    static constexpr float TRANSITION_DURATION = 1.0f;

    /// The transition timer, its end ending the step.
    void Initialize(MachineContext* context) override;
    void UpdateState(float deltaTime) override;
    void EndState() override;
    void CleanUp() override;
    const ManualUpdateTimer& TransitionTimer() const { return m_StateTransitionTimer; }

protected:
    void StartTransition();
    void StopTransition();
    ManualUpdateTimer m_StateTransitionTimer{TRANSITION_DURATION};
};

class PuzzleTutorialZoomInState : public PuzzleTutorialTimedZoomState {
public:
    void StartState() override;
    void PlayStateVO() override;
    /// The tutorial camera position, or the piece's own when it is (0, 0, 0).
    static Engine::Vector3 ZoomTarget(const GridObject* tutorialPiece, Engine::Vector3 tutorialCameraPosition);
};

class PuzzleTutorialHandHintState : public PuzzleTutorialState, public IGridObjectTouchBehaviour {
public:
    static constexpr float HINT_INACTIVITY_DURATION = 8.0f;
    static constexpr std::string_view MATERIAL_GROUP_SUFFIX = "PUZZLE_TUTORIAL";
    static constexpr std::string_view DEFAULT_HINT_SHADER_NAME = "Custom/PuzzleTutorialHint";

    void StartState() override;
    void EndState() override;
    void CleanUp() override;
    void PlayStateVO() override;

    eGridObjectTouchPriority Priority() const override { return eGridObjectTouchPriority::NONE; }
    /// Never takes a drop.
    bool OnGridObjectDeselected(GridObject* /*gridObject*/, IGridObjectTouchBehaviour* /*intercepting*/) override {
        return false;
    }
    /// After every drop: a correct placement ends the step, anything else restarts the idle hint.
    void OnPostProcessGridObjectDeselected(GridObject* gridObject) override;
    std::string_view BehaviourName() const override { return "PuzzleTutorialHandHintState"; }

    /// The drop has the tutorial item and every target tile holds a snapping object of that item.
    bool IsCorrectlyPlaced(const GridObject* gridObject) const;
    /// The tiles under the piece's non-optional cells (cells off the grid skipped).
    static std::vector<Tile*> GetTargetTiles(GridObject* tutorialPiece);
    const std::vector<Tile*>& TargetTiles() const { return m_TargetTiles; }
    int DragHintCount() const { return m_DragHintCount; }
    float FadeValue() const { return m_FadeValue; }
    const std::vector<std::shared_ptr<Engine::Material>>& TargetGridObjectMaterials() const {
        return m_TargetGridObjectMaterials;
    }

    static void DescribeFields(Engine::FieldTable<PuzzleTutorialHandHintState>& fields);

private:
    void OnDragHintEnded(DragHintEndedGameEvent& gameEvent);
    void ShowSeeThroughTarget();
    void HideSeeThroughTarget();
    void SetFade(float value);
    void Release();
    void UnlockTiles();

    std::string m_HintShaderName;                        // the see-through piece's shader (scene)
    Engine::Color m_HintColour{1.0f, 1.0f, 1.0f, 1.0f};  // its colour (scene)
    float m_Boost = 0.0f;                                // "_Boost" (scene)
    float m_TrackBoost = 0.0f;                           // "_TrackBoost" (scene)
    std::vector<Tile*> m_TargetTiles;                    // the only tiles accepting a piece
    std::vector<Tile*> m_PreviouslyUnlockedTiles;        // locked by this step, unlocked at its end
    std::vector<std::shared_ptr<Engine::Material>> m_TargetGridObjectMaterials;  // the see-through duplicates
    std::vector<std::string> m_MaterialGroups;                                   // their duplicator groups
    std::unordered_set<const Engine::Renderer*> m_TargetGridObjectRenderers;     // renderers given one
    float m_FadeValue = 0.0f;
    Engine::Tweening::Tween m_FadeTweener;
    int m_DragHintCount = 0;  // every second drag hint replays the hint voice-over
    bool m_Listening = false;
};

class PuzzleTutorialPiecePlacedState : public PuzzleTutorialState, public Engine::INotificationReceiver {
public:
    static constexpr std::string_view REWARD_VO = "GENERIC_REWARD_RANDOM";
    static constexpr std::string_view THUMBS_UP_DONE_SIGNAL = "OnThumbsUpAnimationDone";

    void StartState() override;
    void PlayStateVO() override;

    /// The LOCKED colour, touches locked, neither destructible nor replaceable.
    static void SetGridObjectLocked(GridObject* gridObject);
    /// The thumbs-up sequence's signal: deactivates it and ends the step.
    void OnThumbsUpAnimationDone();
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    /// Puts the first car before or behind the demonstration anchor of the
    /// tutorial piece (the left bound columns taken off); false when the car
    /// stays where it was.
    static bool PlaceCarForDemonstration(const Grids::Component::PuzzleDataComponent& tutorialData);

    static void DescribeFields(Engine::FieldTable<PuzzleTutorialPiecePlacedState>& fields);

private:
    void DetachMissingPiecesKeepingDirections();
    Engine::Ref<Engine::Director> m_ThumbsUpTimeline;  // the thumbs-up sequence (scene)
};

class PuzzleTutorialCarDemoState : public PuzzleTutorialState {
public:
    void StartState() override;
    void EndState() override;
    void CleanUp() override;
    void PlayStateVO() override;

private:
    void OnVehicleCrash(VehicleCrashEvent& gameEvent);
    void OnVehicleRespawn(VehicleRespawnEvent& gameEvent);
    void OnVehicleFinish(VehicleCrossingFinishLineGameEvent& gameEvent);
    void OnDemonstrationOver();
    void Release();
    bool m_Listening = false;
};

class PuzzleTutorialZoomOutState : public PuzzleTutorialTimedZoomState {
public:
    void StartState() override;
    void PlayStateVO() override;
};

class PuzzleTutorialEndState : public PuzzleTutorialState {
public:
    void StartState() override;
    void EndState() override;
};

}  // namespace Tamsel::Racing

// The states of the manual-rotation tutorial. START goes to IDLE once the
// tutorial was completed, else to WAIT_FOR_TRIGGER, which tests every
// dropped track piece and hands the last one over when two of the last
// three matched. TAP_PIECE darkens the screen around the piece and waits for
// a tap on it; ROTATE waits for the rotate button and goes to CONFIRM when
// the turned piece covers its target tiles, else to DRAG, which highlights
// them until a drop; CONFIRM waits for the confirm button; END restores the
// interface and saves the completion.
//
// A tutorial line that cannot play (no resource, refused by its re-trigger
// guard, voice-overs off) leads on at once, and a safety timeout turns
// touches back on, so touches never stay off. A touch callback of a state
// that is not current is ignored.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "framework/core/collections/FixedSizedQueue.h"
#include "game/builder/ManualRotationTutorialContext.h"
#include "game/framework/states/MachineState.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/grid/IGridObjectTouchBehaviour.h"

namespace Tamsel::Gameplay::Tracks::Track {
class TrackAnchor;
}

namespace Tamsel::Racing {

class BuilderModeContext;
class DragHint;
class GridObject;
class TileGridHintManager;
class TrackPieceComponent;

class ManualRotationTutorialState : public MachineState {
public:
    /// Binds the context; the id becomes m_TutorialStateID (InvalidCastException when it names no value).
    void Initialize(MachineContext* context) override;
    ManualRotationTutorialContext* TutorialContext() const {
        return dynamic_cast<ManualRotationTutorialContext*>(Context());
    }
    void SetTutorialStateID(const eManualRotationTutorialStateID& id) { m_TutorialStateID = id.Value(); }

    static void DescribeFields(Engine::FieldTable<ManualRotationTutorialState>& fields);

protected:
    bool IsCurrent() const;
    BuilderModeContext* Builder() const;
    std::string m_TutorialStateID;  // the eManualRotationTutorialStateID text, set in the scene
};

/// A tutorial state that hears every processed drop (after the placement
/// rules ran) and never takes a drop itself.
class ManualRotationTutorialDropState : public ManualRotationTutorialState, public IGridObjectTouchBehaviour {
public:
    eGridObjectTouchPriority Priority() const override { return eGridObjectTouchPriority::NONE; }
    bool OnGridObjectDeselected(GridObject* /*gridObject*/, IGridObjectTouchBehaviour* /*intercepting*/) override {
        return false;
    }

protected:
    /// Listens to the grid's drops (once).
    void RegisterDrops();
    void UnregisterDrops();

private:
    bool m_Registered = false;
};

class ManualRotationTutorialIdleState : public ManualRotationTutorialState {};

class ManualRotationTutorialStartState : public ManualRotationTutorialState {
public:
    void StartState() override;
    MachineState* GetNextState() override;
};

/// The start of the puzzle scene: only once the puzzle help was heard.
class ManualRotationTutorialPuzzleStartState : public ManualRotationTutorialStartState {
public:
    MachineState* GetNextState() override;
};

class ManualRotationTutorialTriggerState : public ManualRotationTutorialDropState {
public:
    using TrackAnchor = Gameplay::Tracks::Track::TrackAnchor;
    static constexpr int QUEUE_SIZE = 3;
    static constexpr int REQUIRED_COUNT_FOR_TRIGGER = 2;

    void StartState() override;
    void EndState() override;
    void CleanUp() override;
    void CleanState();

    /// A processed drop of a track piece on the grid is tested and recorded.
    void OnPostProcessGridObjectDeselected(GridObject* gridObject) override;
    std::string_view BehaviourName() const override { return "ManualRotationTutorialTriggerState"; }

    /// Whether the drop matches: unconnected, and turned wrong at a nearby open end.
    bool ValidateTrigger(GridObject* gridObject);
    bool IsGridObjectUnconnected(GridObject* gridObject);
    bool IsPerpendicularToNearbyTrack(GridObject* gridObject);
    /// The tiles the piece would cover once its nearest anchor meets the target; empty when it cannot.
    std::vector<Tile*> GetTilesToConnectPiece(GridObject* gridObjectToConnect, const TrackAnchor* targetAnchor);
    bool CanAnyJumpReachGridObject(GridObject* gridObject);
    bool HasReachedTrigger() const;
    /// The recorded drops, oldest first (1 a match).
    std::vector<int> History() const { return m_LastGridObjectsMatchTrigger.ToArray(); }

private:
    bool CanAnchorReachTile(const TrackAnchor* anchor) const;
    void ClearWorkLists();

    Types::FixedSizedQueue<int> m_LastGridObjectsMatchTrigger{QUEUE_SIZE};
    std::vector<Engine::Vector3> m_CalculatedDirections;       // directions already searched
    std::vector<TrackPieceComponent*> m_TrackPieceSearchList;  // pieces found by a search
    std::vector<Tile*> m_TilesUnderGridObject;                 // the tested piece's tiles
    std::vector<GridObject*> m_GridObjectSearchList;           // objects next to the tested piece
};

class ManualRotationTutorialTapPieceState : public ManualRotationTutorialState {
public:
    static constexpr float TAP_HINT_IDLE_TIME = 5.0f;
    static constexpr float TOUCHES_SAFETY_TIMEOUT = 8.0f;  // touches come back even without a line's end
    static constexpr std::string_view FOCUS_VO = "TUTORIAL_ROTATION_PANEL_1";
    static constexpr std::string_view TAP_VO = "TUTORIAL_ROTATION_PANEL_2";

    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CleanUp() override;

    /// The first line ended (or could not play): touches on, only on the piece, and the tap asked for.
    void OnVOEnd();
    void PlayTapHint();
    void OnGridObjectTouchEnded(GridObject* gridObject);
    const ManualUpdateTimer& TapHintTimer() const { return m_TapHintTimer; }

private:
    void OnTutorialPieceTapped();

    ManualUpdateTimer m_TapHintTimer{TAP_HINT_IDLE_TIME};
    ManualUpdateTimer m_SafetyTimer{TOUCHES_SAFETY_TIMEOUT};
    bool m_WaitsForVO = false;
    bool m_ListensToTouches = false;
};

class ManualRotationTutorialRotateState : public ManualRotationTutorialState {
public:
    void StartState() override;
    void CancelState() override;
    /// CONFIRM when the piece covers its target tiles (or has none), else DRAG.
    MachineState* GetNextState() override;
    void OnRotationDone();

private:
    void Release();
    bool m_Listening = false;
};

class ManualRotationTutorialConfirmState : public ManualRotationTutorialDropState {
public:
    void StartState() override;
    void EndState() override;
    void CancelState() override;
    void CleanUp() override;

    void OnPostProcessGridObjectDeselected(GridObject* gridObject) override;
    std::string_view BehaviourName() const override { return "ManualRotationTutorialConfirmState"; }

private:
    void Release();
};

class ManualRotationTutorialDragState : public ManualRotationTutorialDropState {
public:
    void StartState() override;
    void EndState() override;
    void CancelState() override;
    void CleanUp() override;

    void OnPostProcessGridObjectDeselected(GridObject* gridObject) override;
    std::string_view BehaviourName() const override { return "ManualRotationTutorialDragState"; }

    void PlayDragHint();
    void OnGridObjectMoved(GridObject* gridObject);

    Engine::Color TILE_COLOR{240.0f / 255.0f, 0.0f, 0.0f, 1.0f};

    static void DescribeFields(Engine::FieldTable<ManualRotationTutorialDragState>& fields);

private:
    void Release();
    void OnDragHintHidden();
    Engine::Ref<TileGridHintManager> m_TileGridHintManager;  // the red target tiles
    Engine::Ref<DragHint> m_DragHint;                        // the looping hand
    bool m_HintPlaying = false;
};

class ManualRotationTutorialEndState : public ManualRotationTutorialState {
public:
    void StartState() override;
};

}  // namespace Tamsel::Racing

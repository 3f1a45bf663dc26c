// The grid hint's jump arrows, in two pools: the arrows the grid hint places
// for the jumps of a held piece, and the idle arrows that show every jump of
// the valid race path for a few seconds while the player is idle (8 s of
// waiting, 3 s showing, then round again). Opening the basic or epic tray
// shows the idle arrows at once; any other tray puts the cycle to rest.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/builder/GridTray.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

class GridTrayController;
class JumpHint;
class TrackPieceComponent;

class GridJumpHintsHandler : public Engine::Behaviour {
public:
    using eGridTrayType = GridTray::eGridTrayType;

    static constexpr int DEFAULT_ON_GRID_OBJECT_HINT_LIST_SIZE = 5;
    static constexpr int DEFAULT_DRAGGED_GRID_OBJECT_HINT_LIST_SIZE = 5;
    static constexpr float HINT_Hide_DURATION = 8.0f;
    static constexpr float HINT_SHOW_DURATION = 3.0f;
    static const std::vector<eGridTrayType> TRAY_TYPES_TO_SHOW_HINT;

    GridJumpHintsHandler();
    ~GridJumpHintsHandler() override;

    /// Fills each empty pool; the timer respects the global pause.
    void Initialize();
    /// In a builder scene, follows tray switches; then starts the idle wait.
    void ProcessGameStarted();
    void CleanUp();
    void UpdateHandler(float deltaTime);

    void StartHintHideTimer();
    void StopOnGridJumpHints(bool fadeOut);
    void ShowOnGridJumpHints();
    bool IsIdleHintEnabled() const { return m_IsIdleHintEnabled; }
    /// False also hides the idle arrows at once.
    void SetIsIdleHintEnabled(bool value);

    JumpHint* GetNextAvailableHint(std::vector<Engine::Ref<JumpHint>>& hintList);
    JumpHint* CreateNewJumpHint(std::vector<Engine::Ref<JumpHint>>& hintList);
    void PopulateHintList(std::vector<Engine::Ref<JumpHint>>& hintList, int size);
    void CleanUpHintList(std::vector<Engine::Ref<JumpHint>>& hintList);

    /// The jump anchor of the first piece facing the second, and the second's anchor nearest to it.
    static bool FindJumpAndLandingAnchors(TrackPieceComponent* jumpTrackPieceComponent,
                                          TrackPieceComponent* landingTrackPieceComponent,
                                          Engine::Transform*& jumpAnchor, Engine::Transform*& landingAnchor);
    static float GetVectorDistance(Engine::Vector3 a, Engine::Vector3 b, bool countYDistance);

    std::vector<Engine::Ref<JumpHint>>& DraggedObjectJumpHints() { return m_DraggedObjectJumpHints; }
    const std::vector<Engine::Ref<JumpHint>>& OnGridObjectJumpHints() const { return m_OnGridObjectJumpHints; }
    const ManualUpdateTimer& HintTimer() const { return *m_HintTimer; }
    void SetJumpHintAsset(std::string path) { m_JumpHintAsset = std::move(path); }

    static void DescribeFields(Engine::FieldTable<GridJumpHintsHandler>& fields);

private:
    void OnHideTimerDone();
    void OnShowTimerDone();
    void OnTraySwitched(eGridTrayType oldTrayType, eGridTrayType newTrayType);

    std::string m_JumpHintAsset;                                  // the arrow template's path
    std::vector<Engine::Ref<JumpHint>> m_OnGridObjectJumpHints;   // the idle arrows
    std::vector<Engine::Ref<JumpHint>> m_DraggedObjectJumpHints;  // the held piece's arrows
    std::unique_ptr<ManualUpdateTimer> m_HintTimer;               // the idle cycle
    bool m_IsIdleHintEnabled = true;
    Engine::Ref<GridTrayController> m_SubscribedTray;  // the tray controller followed, if any
};

}  // namespace Tamsel::Racing

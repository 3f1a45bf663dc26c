// The puzzle editor's tutorial mode: a tap on a track piece makes it the
// tutorial piece (purple; a second tap clears it and its voice-overs), or,
// with the car-spawn toggle on, the piece where the demonstration car spawns
// (cyan). The car's anchor comes from the race path: on the first lane of the
// earliest path piece of the car-spawn piece (else the tutorial piece), the
// anchor closest to the piece before it, facing back towards it. For the
// path's first piece the piece before is the last one of a looping path;
// on an open path it is the lane's own start anchor. The anchor and the
// camera position are stored on the tutorial piece.
#pragma once

#include <optional>
#include <utility>

#include "engine/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "tools/level_editor/EditorSelectionMode.h"

namespace Tamsel::Racing {
class RaceConfigurationManager;
}

namespace Tamsel::Racing::LevelEditor {

class TutorialVOsPanel;

class TutorialSelectionMode : public EditorSelectionMode {
public:
    static constexpr Engine::Color TUTORIAL_SELECTED_COLOR{69.0f / 255.0f, 0.0f, 1.0f, 1.0f};
    static constexpr Engine::Color TUTORIAL_CAR_DEMO_SELECTED_COLOR{0.0f, 1.0f, 1.0f, 1.0f};

    void Initialize() override;
    void CleanUp() override;
    void EnableMode() override;
    void DisableMode() override;
    void OnGridObjectTapped(GridObject* gridObject) override;

    /// The scene toggle: taps choose the car-spawn piece instead of the tutorial piece.
    void SetCarDemoPlacementTrack(bool status) { m_SetCarSpawnTrack = status; }
    bool SetsCarSpawnTrack() const { return m_SetCarSpawnTrack; }
    /// The builder camera's position, also stored on the tutorial piece.
    void CacheCurrentCameraPosition();
    void ToggleTutorialPiece(GridObject* gridObject);
    void ToggleCarDemoSpawn(GridObject* gridObject);
    /// The demonstration car's anchor onto the tutorial piece (see the file comment).
    void CacheCarDemoAnchor();

    /// The path positions to take the anchor from: the found piece and the one
    /// before it (-1: none, use the lane's start); nothing when not on the path.
    static std::optional<std::pair<int, int>> AnchorPathPositions(int lowestIndex, int pathSize, bool looping);

    GridObject* TutorialPiece() const;
    GridObject* CarSpawnPiece() const;
    Engine::Vector3 CameraPosition() const { return m_CameraPosition; }
    bool DrawsGizmo() const { return m_DrawGizmo; }

    static void DescribeFields(Engine::FieldTable<TutorialSelectionMode>& f);

private:
    void UnsetTutorialPiece(GridObject* piece);
    void UnsetCarSpawnPiece(GridObject* piece);

    Engine::Ref<TutorialVOsPanel> m_TutorialVOPanel;
    RaceConfigurationManager* m_Race = nullptr;
    bool m_SetCarSpawnTrack = false;
    Engine::Vector3 m_CameraPosition;
    bool m_DrawGizmo = false;
};

}  // namespace Tamsel::Racing::LevelEditor

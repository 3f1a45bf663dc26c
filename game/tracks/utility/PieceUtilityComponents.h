// The small behaviours a piece or decoration is assembled from: an idle
// sound loop for the race, booster arrows and animation that follow the race
// direction, the holder of the piece's state machines, objects shown per
// direction, spinning parts, extra cinematic cameras, a piece that turns
// itself to the race direction and renderers kept out of the builder's
// greyed-out look. Each works through the grid-object hooks, running the base
// hook first.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Vector3.h"
#include "game/audio/GameAudioEvents.h"
#include "game/grid/GridObjectComponent.h"
#include "game/grid/Tile.h"

namespace Engine {
class Director;
class GameObject;
class MeshRenderer;
class Transform;
namespace Rig {
class ClearShotChildCamera;
}
}  // namespace Engine

namespace Tamsel::Racing {

class MachineContext;
class RaceConfigurationManager;
class TrackPieceComponent;

/// True when the piece is driven from its end to its start (none: forwards).
bool IsPieceConnectedBackwards(const TrackPieceComponent* piece);

/// Runs a stadium sound loop from the race's start to the piece's clean-up.
class IdleLoopingAudioComponent : public GridObjectComponent {
public:
    using eEventType = Audio::StadiumAudioEvents::eEventType;

    void OnRaceModeInitialized() override;
    void CleanUp() override;

    static void DescribeFields(Engine::FieldTable<IdleLoopingAudioComponent>& fields);

private:
    eEventType m_StartEventType = eEventType::NONE;
    eEventType m_StopEventType = eEventType::NONE;
};

/// Booster arrows and a looping booster animation that run with the race
/// direction; a race shows no arrows.
class BoosterVisualComponent : public GridObjectComponent {
public:
    void UpdateComponent(float deltaTime) override;
    void OnRaceValidated() override;

    void SetTrackPieceComponent(TrackPieceComponent* piece) { m_TrackPieceComponent = piece; }
    std::vector<Engine::Ref<Engine::GameObject>>& ForwardArrows() { return m_ForwardArrows; }
    std::vector<Engine::Ref<Engine::GameObject>>& BackArrows() { return m_BackArrows; }
    std::vector<Engine::Ref<Engine::Transform>>& RightRotationParts() { return m_RightRotationPart; }
    std::vector<Engine::Ref<Engine::Transform>>& LeftRotationParts() { return m_LeftRotationPart; }
    void SetTimeline(Engine::Director* timeline);

    static void DescribeFields(Engine::FieldTable<BoosterVisualComponent>& fields);

private:
    Engine::Ref<TrackPieceComponent> m_TrackPieceComponent;
    std::vector<Engine::Ref<Engine::GameObject>> m_ForwardArrows;
    std::vector<Engine::Ref<Engine::GameObject>> m_BackArrows;
    Engine::Ref<Engine::Director> m_Timeline;
    std::vector<Engine::Ref<Engine::Transform>> m_RightRotationPart;
    std::vector<Engine::Ref<Engine::Transform>> m_LeftRotationPart;
};

/// Holds the piece's state machines and drives them from the grid-object
/// hooks; in the builder's tray the machines run by themselves.
class ContextComponent : public GridObjectComponent {
public:
    static constexpr std::string_view INITIALIZE_FOR_TRAY_PARAM = "INITIALIZE_FOR_TRAY_PARAM";

    void Initialize(GridObject* gridObject) override;
    void UpdateComponent(float deltaTime) override;
    void LateUpdateComponent(float deltaTime) override;
    void OnObjectPlacedOnGrid() override;
    void OnRaceValidated() override;
    void OnRaceModeInitialized() override;
    /// The tray's preview: every machine updates itself each frame and
    /// starts on initialisation, told by "INITIALIZE_FOR_TRAY_PARAM".
    void InitializeForTray();

    std::vector<Engine::Ref<MachineContext>>& Contexts() { return m_Contexts; }

    static void DescribeFields(Engine::FieldTable<ContextComponent>& fields);

private:
    void StartContexts(bool onlyIdle);

    std::vector<Engine::Ref<MachineContext>> m_Contexts;
};

/// A grid object that paints terrain while it is dragged in the builder: its
/// selection, moves and deselection reach the builder's terrain painter as
/// the object's current touch beginning, moving and ending. The terrain is
/// the painter's own choice; the authored one is kept as data.
class GridPainterComponent : public GridObjectComponent {
public:
    void OnObjectSelected() override;
    void OnObjectMoved() override;
    void OnObjectDeselected() override;

    Tile::eTerrainType m_TerrainType{};

    static void DescribeFields(Engine::FieldTable<GridPainterComponent>& fields);
};

/// Shows one set of objects when the race runs forwards through the piece and
/// another when it runs backwards; in the builder too when asked.
class DirectionObjectEnablerComponent : public GridObjectComponent {
public:
    void OnRaceValidated() override;
    void OnRaceModeInitialized() override;

    void SetTrackPieceComponent(TrackPieceComponent* piece) { m_TrackPieceComponent = piece; }
    std::vector<Engine::Ref<Engine::GameObject>>& ForwardObjects() { return m_ConnectedForwardGO; }
    std::vector<Engine::Ref<Engine::GameObject>>& BackwardObjects() { return m_ConnectedBackwardGO; }
    void SetDirectionInBuilder(bool value) { _setDirectionInBuilder = value; }

    static void DescribeFields(Engine::FieldTable<DirectionObjectEnablerComponent>& fields);

private:
    void ApplyDirection();

    Engine::Ref<TrackPieceComponent> m_TrackPieceComponent;
    std::vector<Engine::Ref<Engine::GameObject>> m_ConnectedForwardGO;
    std::vector<Engine::Ref<Engine::GameObject>> m_ConnectedBackwardGO;
    bool _setDirectionInBuilder = false;
};

/// Spins parts of a piece on the race path, the other way on a piece driven
/// backwards when asked.
class RotationComponent : public GridObjectComponent {
public:
    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    void UpdateComponent(float deltaTime) override;
    void RotateAnchor(Engine::Transform* anchor, float deltaTime) const;

    void SetTrackPieceComponent(TrackPieceComponent* piece) { m_TrackPieceComponent = piece; }
    std::vector<Engine::Ref<Engine::Transform>>& RotationAnchors() { return m_RotationAnchors; }
    void SetRotation(Engine::Vector3 axis, float degreesPerSecond, bool usePathDirection) {
        m_RotationAxis = axis;
        m_RotationSpeed = degreesPerSecond;
        m_SetDirectionUsingPathDirection = usePathDirection;
    }

    static void DescribeFields(Engine::FieldTable<RotationComponent>& fields);

private:
    Engine::Ref<TrackPieceComponent> m_TrackPieceComponent;
    std::vector<Engine::Ref<Engine::Transform>> m_RotationAnchors;
    Engine::Vector3 m_RotationAxis{0.0f, 0.0f, 1.0f};
    float m_RotationSpeed = 0.0f;  // degrees per second
    bool m_SetDirectionUsingPathDirection = false;
    RaceConfigurationManager* m_RaceConfigurationManager = nullptr;  // the scene's, from Initialize to CleanUp
};

/// Extra cameras of a piece, gathered by the race's cinematic camera.
class VirtualCameraComponent : public GridObjectComponent {
public:
    const std::vector<Engine::Ref<Engine::Rig::ClearShotChildCamera>>& Cameras() const { return m_Cameras; }

    static void DescribeFields(Engine::FieldTable<VirtualCameraComponent>& fields);

private:
    std::vector<Engine::Ref<Engine::Rig::ClearShotChildCamera>> m_Cameras;
};

/// Registers the piece utility components with the type registry.
void RegisterPieceUtilityTypes();

}  // namespace Tamsel::Racing

namespace RXN {

/// Turns its piece around after a validation so that it faces the race
/// direction (against it when inverted).
class ForceDirectionRotateComponent : public Tamsel::Racing::GridObjectComponent {
public:
    void OnRaceValidated() override;

    void SetTrackPieceComponent(Tamsel::Racing::TrackPieceComponent* piece) { _trackPieceComponent = piece; }
    void SetForceInverse(bool value) { _forceInverse = value; }

    static void DescribeFields(Engine::FieldTable<ForceDirectionRotateComponent>& fields);

private:
    bool _forceInverse = false;
    Engine::Ref<Tamsel::Racing::TrackPieceComponent> _trackPieceComponent;
};

/// Keeps renderers of a piece out of the free-play builder's greyed-out look
/// of pieces off the start-finish path.
class IgnoreDisconnectedRenderersComponent : public Tamsel::Racing::GridObjectComponent {
public:
    void Initialize(Tamsel::Racing::GridObject* gridObject) override;

    std::vector<Engine::Ref<Engine::MeshRenderer>>& RenderersToIgnore() { return _renderersToIgnore; }

    static void DescribeFields(Engine::FieldTable<IgnoreDisconnectedRenderersComponent>& fields);

private:
    std::vector<Engine::Ref<Engine::MeshRenderer>> _renderersToIgnore;
};

}  // namespace RXN

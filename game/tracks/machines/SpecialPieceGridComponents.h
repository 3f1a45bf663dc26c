// Grid-object components of special pieces: a decoration turned with the
// piece's direction and frozen while the race is paused (and the yeti
// jump's builder animation), the crossroad arrows raised for human cars in
// their player's camera, the turnkicker's boost arrow shown only on the race
// path, and the zipper's checkerboard of boost zones, each row boosting a car
// once per visit.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "game/grid/GridObjectComponent.h"

namespace Engine {
class Animator;
class GameObject;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class RacingModeContext;
class TrackPieceComponent;
class VehicleComponent;

class RotateObjectGridObjectComponent : public GridObjectComponent {
public:
    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    void OnRaceValidated() override;
    /// The animator stops in the race's pause state and runs again in its play state.
    void OnRacingContextStatusUpdate();

    bool IsInRacingMode() const { return _racingModeContext.get() != nullptr; }
    Engine::Animator* Animator() const { return _animator.get(); }

    void SetPiece(TrackPieceComponent* piece, Engine::Animator* animator, Engine::GameObject* objectToRotate);
    void SetPlacements(Engine::Vector3 forwardAngle, Engine::Vector3 forwardPosition, Engine::Vector3 reverseAngle,
                       Engine::Vector3 reversePosition);

    static void DescribeFields(Engine::FieldTable<RotateObjectGridObjectComponent>& fields);

private:
    Engine::Ref<TrackPieceComponent> _trackPiece;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::GameObject> _objectToRotate;
    Engine::Vector3 _forwardLocalAngle{};
    Engine::Vector3 _forwardLocalPosition{};
    Engine::Vector3 _reverseLocalAngle{};
    Engine::Vector3 _reverseLocalPositon{};
    Engine::Ref<RacingModeContext> _racingModeContext;  // none outside a race
};

/// The yeti jump: in the builder it fires its animation when initialised.
class YetiJumpGridObjectComponent : public RotateObjectGridObjectComponent {
public:
    void Initialize(GridObject* gridObject) override;

    void SetTrigger(bool onInitialize, std::string trigger) {
        _triggerAnimationOnInitialize = onInitialize;
        _animatorTrigger = std::move(trigger);
    }

    static void DescribeFields(Engine::FieldTable<YetiJumpGridObjectComponent>& fields);

private:
    bool _triggerAnimationOnInitialize = false;
    std::string _animatorTrigger;
};

class CrossroadWallComponent : public GridObjectComponent {
public:
    static constexpr Engine::Vector3 HIDDEN_POSITION{0.0f, -2.0f, 0.0f};
    static constexpr float ARROWS_TWEEN_SECONDS = 0.2f;

    void Initialize(GridObject* gridObject) override;
    void OnRaceValidated() override;
    void CleanUp() override;
    void OnVehicleAttached(VehicleComponent* car);
    void OnVehicleDetached(VehicleComponent* car);
    void ShowArrows(int layer);
    void HideArrows();
    void OnHidden();

    bool WallsActive() const { return m_WallsActive; }
    std::size_t AttachedVehicleCount() const { return m_AttachedVehicles.size(); }
    void SetArrows(TrackPieceComponent* piece, Engine::Transform* parent, std::vector<Engine::MeshFilter*> left,
                   std::vector<Engine::MeshFilter*> right);

    static void DescribeFields(Engine::FieldTable<CrossroadWallComponent>& fields);

private:
    void Subscribe();
    void Unsubscribe();
    void ApplyAuthoredMeshes(bool backwards);

    Engine::Ref<TrackPieceComponent> m_TrackPieceComponent;
    Engine::Ref<Engine::Transform> m_ArrowsParent;
    std::vector<Engine::Ref<Engine::MeshFilter>> m_LeftArrows;
    std::vector<Engine::Ref<Engine::MeshFilter>> m_RightArrows;
    bool m_WallsActive = false;
    std::vector<Engine::Ref<VehicleComponent>> m_AttachedVehicles;
    // The meshes as authored, read once, so each validation sets them by direction.
    std::shared_ptr<Engine::Mesh> m_AuthoredLeftMesh;
    std::shared_ptr<Engine::Mesh> m_AuthoredRightMesh;
    bool m_MeshesRead = false;
    Engine::Ref<TrackPieceComponent> m_SubscribedPiece;
    Engine::Tweening::Tween m_ArrowsTween;
};

/// The turnkicker's boost arrow: shown only on a piece of the valid race path,
/// pointing the race's way.
class TurnkickerBoostComponent : public GridObjectComponent {
public:
    void Initialize(GridObject* gridObject) override;
    void InitializeMaterial();
    void CleanUp() override;
    void CleanUpMaterial();
    void OnRaceValidated() override;
    void RefreshArrowMaterial();

    const std::string& GroupID() const { return m_GroupID; }
    void SetArrow(TrackPieceComponent* piece, Engine::MeshRenderer* arrowRenderer);

    static void DescribeFields(Engine::FieldTable<TurnkickerBoostComponent>& fields);

private:
    Engine::Ref<TrackPieceComponent> m_TrackPiece;
    Engine::Ref<Engine::MeshRenderer> m_ArrowRenderer;
    std::string m_GroupID;
};

/// The zipper's boost zones: R rows along the piece, K columns across it, the
/// zones of each row in the columns of its parity. A car is boosted by each
/// row once per visit, and only by rows beyond the last one that boosted it.
class ZipperBoostComponent : public GridObjectComponent {
public:
    static constexpr float DEFAULT_ZONE_LENGTH = 1.5f;
    static constexpr int GIZMOS_PER_ZONE = 10;

    void Initialize(GridObject* gridObject) override;
    void InitializeMaterial();
    void UpdateComponent(float deltaTime) override;
    void CheckForVehiclesInZones();
    void CleanUp() override;
    void DestroyMaterials();
    void OnRaceValidated() override;
    void SetIsConnectedBackwards(Engine::Material* material) const;
    void SetShaderProperties(Engine::Material* material) const;
    void OnVehicleAttached(VehicleComponent* car);
    void OnVehicleDetached(VehicleComponent* car);
    /// The highest row a corner of the car's visual lies in a zone of, or -1.
    int GetInZoneRow(VehicleComponent* car);
    /// The row whose zone holds the point (across 0..1, along as a ratio of L), or -1.
    int GetInZoneRow(float widthPosition, float trackRatio, float trackLength) const;

    void SetLayout(TrackPieceComponent* piece, int rows, int columns, float distanceFromAnchors, float zoneLength,
                   bool reverseUVs);
    const std::vector<std::shared_ptr<Engine::Material>>& DuplicatedMaterials() const { return m_DuplicatedMaterials; }
    /// The last row that boosted the car in this visit (-1: none), or -2 when it is not on the piece.
    int BoostedRow(VehicleComponent* car) const;

    static void DescribeFields(Engine::FieldTable<ZipperBoostComponent>& fields);

private:
    float BasePathLength() const;

    int m_NumRows = 2;
    int m_NumColumns = 2;
    float m_DistanceFromAnchors = 0.0f;
    float m_ZoneLength = DEFAULT_ZONE_LENGTH;
    Engine::Ref<TrackPieceComponent> m_TrackPiece;
    bool m_ReverseUVs = false;
    std::vector<std::string> m_MaterialGroupIDs;
    std::vector<std::shared_ptr<Engine::Material>> m_DuplicatedMaterials;
    struct ZipperVisit {
        Engine::Ref<VehicleComponent> car;  // goes null when the car is destroyed on the piece
        int boostedRow = -1;
    };
    std::vector<ZipperVisit> m_AttachedVehicles;
    std::vector<Engine::Ref<VehicleComponent>> m_CachedKeys;
    std::vector<Engine::Vector3> m_FourCornerLocalPositions;
    Engine::Ref<TrackPieceComponent> m_SubscribedPiece;
};

}  // namespace Tamsel::Racing

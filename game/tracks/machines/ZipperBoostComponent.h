// The zipper: a chequer of boost zones painted across the road in rows, drawn
// by its own copies of the road's material. A car whose body touches a zone
// gets a zipper boost, once per row on each visit, and only from rows further
// on than the last that boosted it.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/grid/GridObjectComponent.h"

namespace Engine {
class Material;
}  // namespace Engine

namespace Tamsel::Racing {

class TrackPieceComponent;
class VehicleComponent;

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

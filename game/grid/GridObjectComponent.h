// The base of everything a grid object does beyond standing on tiles (road
// pieces, finish lines, pickups, terrain pieces, props, vehicles, visuals).
// The grid object keeps its components in a list and passes every event of
// its life to each of them, in list order, through the hooks below; the
// order of the hooks is the order of their virtual slots. Beyond the hooks, a
// component can answer two questions the grid asks without knowing the
// subsystem it belongs to: whether it is a track piece (with its left lane's
// anchors and its neighbours' connectors) and the height of its terrain surface.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/json/JsonValue.h"
#include "game/grid/TrackAnchorLink.h"
#include "game/rendering/ITierExcludable.h"

namespace Engine {
struct Vector3;
}

namespace Tamsel::Racing {

class GridObject;
class TerrainComponent;
class AssetVisual;

class GridObjectComponent : public Engine::Behaviour, public ITierExcludable {
public:
    // --- The hooks, in slot order.
    /// The class's full type name, after the owner's item id and " - " when it has an owner.
    virtual std::string ToString() const;
    /// Binds the owner and marks the component initialized (overrides do the same).
    virtual void Initialize(GridObject* gridObject);
    /// Clears the initialized mark (overrides do the same).
    virtual void CleanUp();
    /// The component's record for the track file, or none when it has nothing to save.
    virtual Json::JsonObjectPtr Save();
    /// The saved record (none when the saved value was not a table).
    virtual void Load(const Json::JsonObjectPtr& table);
    virtual void UpdateComponent(float deltaTime);
    virtual void LateUpdateComponent(float deltaTime);
    virtual void PrePlaceOnGridSetup();
    virtual void OnObjectPlacedOnGrid();
    virtual void OnObjectSelected();
    virtual void OnObjectMoved();
    virtual void OnObjectDeselected();
    virtual void OnObjectRemovedFromGrid();
    virtual void OnPostObjectRemovedFromGrid();
    virtual void OnNearbyComponentConnected(GridObjectComponent* otherComponent, GridObject* detectedGridObject);
    virtual void OnNearbyComponentDisconnected(GridObjectComponent* otherComponent, GridObject* detectedGridObject);
    virtual void OnObjectRotated();
    virtual void OnTerrainSwapped(TerrainComponent* terrain);
    virtual void OnTerrainTransferred(TerrainComponent* terrain);
    virtual void OnRaceValidated();
    virtual void OnBuilderModeInitialized();
    virtual void OnRaceModeInitialized();
    virtual void OnGridObjectVisualInitialized(AssetVisual* gridObjectVisual);
    virtual void SetupVehicle(GridObject* gridObject);

    // --- What the grid asks of particular components.
    /// True for the track-piece component of a road piece.
    virtual bool IsTrackPieceComponent() const { return false; }
    /// A track piece appends the start and the end anchor of its left lane.
    virtual void AppendLeftLaneAnchors(std::vector<TrackAnchorLink>& /*anchors*/) const {}
    /// A track piece appends the world positions of the grid connectors of every
    /// connecting anchor of the pieces joined at its start and at its end anchor.
    virtual void AppendConnectedPiecesConnectorPositions(std::vector<Engine::Vector3>& /*positions*/) const {}
    /// A terrain component answers the world height of its surface.
    virtual std::optional<float> TerrainSurfaceHeight() const { return std::nullopt; }
    /// A car's hub component answers true: cars are neither parked nor saved as decorations.
    virtual bool IsVehicleComponent() const { return false; }

    // --- Properties
    GridObject* OwnerGridObject() const { return m_GridObject.get(); }
    bool IsInitialized() const { return m_Initialized; }
    bool WasDeselected() const { return m_WasDeselected; }
    bool ExcludeInTier() const { return m_ExcludeInTier; }
    void SetExcludeInTier(bool value) override { m_ExcludeInTier = value; }

    static void DescribeFields(Engine::FieldTable<GridObjectComponent>& fields);

protected:
    Engine::Ref<GridObject> m_GridObject;  // the owner, set by Initialize
    bool m_Initialized = false;
    bool m_WasDeselected = false;  // true between a release and the next placement or removal
    bool m_ExcludeInTier = false;  // never added to an object's list
};

}  // namespace Tamsel::Racing

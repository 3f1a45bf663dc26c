/*
 * Supplies the default behaviour of a grid object's components: most event hooks do nothing, so a
 * derived component overrides just those it needs. The base itself tracks its owner, whether it is
 * initialized, and whether a deselection has happened since the last placement or removal.
 */
#include "game/grid/GridObjectComponent.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/TypeRegistry.h"
#include "game/grid/GridObject.h"

namespace Tamsel::Racing {

std::string GridObjectComponent::ToString() const {
    // typeid on the dereferenced this yields the run-time class, so a derived component reports
    // its own name; with an owner whose id is "Ramp" the result is "Ramp - " plus that name.
    std::string name = Engine::TypeRegistry::DisplayName(typeid(*this));
    if (const GridObject* owner = m_GridObject.get()) return owner->ItemID() + " - " + name;
    return name;
}

void GridObjectComponent::Initialize(GridObject* gridObject) {
    m_GridObject = gridObject;
    m_Initialized = true;
}

// The owner reference stays set, so ToString can still prefix the item id after clean-up.
void GridObjectComponent::CleanUp() { m_Initialized = false; }
// Null means the component has no state to save.
Json::JsonObjectPtr GridObjectComponent::Save() { return nullptr; }
void GridObjectComponent::Load(const Json::JsonObjectPtr&) {}
void GridObjectComponent::UpdateComponent(float) {}
void GridObjectComponent::LateUpdateComponent(float) {}
void GridObjectComponent::PrePlaceOnGridSetup() {}
void GridObjectComponent::OnObjectPlacedOnGrid() { m_WasDeselected = false; }
void GridObjectComponent::OnObjectSelected() {}
void GridObjectComponent::OnObjectMoved() {}
// Stays set through a new selection; placement or removal clears it.
void GridObjectComponent::OnObjectDeselected() { m_WasDeselected = true; }
void GridObjectComponent::OnObjectRemovedFromGrid() { m_WasDeselected = false; }
void GridObjectComponent::OnPostObjectRemovedFromGrid() {}
void GridObjectComponent::OnNearbyComponentConnected(GridObjectComponent*, GridObject*) {}
void GridObjectComponent::OnNearbyComponentDisconnected(GridObjectComponent*, GridObject*) {}
void GridObjectComponent::OnObjectRotated() {}
void GridObjectComponent::OnTerrainSwapped(TerrainComponent*) {}
void GridObjectComponent::OnTerrainTransferred(TerrainComponent*) {}
void GridObjectComponent::OnRaceValidated() {}
void GridObjectComponent::OnBuilderModeInitialized() {}
void GridObjectComponent::OnRaceModeInitialized() {}
void GridObjectComponent::OnGridObjectVisualInitialized(AssetVisual*) {}
void GridObjectComponent::SetupVehicle(GridObject*) {}

void GridObjectComponent::DescribeFields(Engine::FieldTable<GridObjectComponent>& fields) {
    fields.Field("m_ExcludeInTier", &GridObjectComponent::m_ExcludeInTier);
}

}  // namespace Tamsel::Racing

/*
 * Passes the grid object's life cycle and frame time on to the piece's receivers and avalanche
 * stretches. Both lists may hold empty references, which are skipped. The stretches get just the
 * frame time from here; initialising and cleaning up is done for the receivers alone.
 */
#include "game/tracks/collision/CollisionReceiversComponent.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/grid/GridObject.h"
#include "game/tracks/collision/CollisionCastReceiver.h"
#include "game/tracks/hazards/AvalancheSpawnObjectTrackAttachedComponent.h"

namespace Tamsel::Racing {

// The base is initialised first here and cleaned up last in CleanUp, so the receivers are set up
// and torn down while the base part is still initialised.
void CollisionReceiversComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    for (const auto& receiver : m_CollisionReceivers)
        if (receiver) receiver->Initialize(gridObject);
}

void CollisionReceiversComponent::CleanUp() {
    for (const auto& receiver : m_CollisionReceivers)
        if (receiver) receiver->CleanUp();
    GridObjectComponent::CleanUp();
}

void CollisionReceiversComponent::UpdateComponent(float deltaTime) {
    GridObjectComponent::UpdateComponent(deltaTime);
    for (const auto& receiver : m_CollisionReceivers)
        if (receiver) receiver->UpdateCollisionCastReceiver(deltaTime);
    for (const auto& spawn : m_AvalancheSpawns)
        if (spawn) spawn->ManualUpdate(deltaTime);
}

void CollisionReceiversComponent::DescribeFields(Engine::FieldTable<CollisionReceiversComponent>& f) {
    f.Field("m_CollisionReceivers", &CollisionReceiversComponent::m_CollisionReceivers);
    f.Field("m_AvalancheSpawns", &CollisionReceiversComponent::m_AvalancheSpawns);
}

}  // namespace Tamsel::Racing

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/framework/animation/AnimationStateTypes.h"
#include "game/tracks/hazards/BreakablePieces.h"
#include "game/tracks/collision/CollisionReceiversComponent.h"
#include "game/tracks/hazards/TrackHazards.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Tamsel::Racing {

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

namespace Tamsel::Rallux {

void RegisterTrackHazardTypes() {
    using Engine::TypeRegistry;
    using Racing::CollisionCastReceiver;
    // The stalactite's animator reports its idle state through the game's state behaviour.
    KOVA::Animation::RegisterAnimationStateTypes();
    TypeRegistry::Register<Racing::BreakablePiecesData, Engine::DataAsset>("Tamsel.Racing.BreakablePiecesData");
    TypeRegistry::Register<Racing::BreakablePiece, Engine::Behaviour>("Tamsel.Racing.BreakablePiece");
    TypeRegistry::Register<Racing::BreakablePiecesController, Engine::Behaviour>(
        "Tamsel.Racing.BreakablePiecesController");
    TypeRegistry::Register<Racing::BreakableCollider, CollisionCastReceiver>("Tamsel.Racing.BreakableCollider");
    TypeRegistry::Register<Racing::CollisionReceiversComponent, Racing::GridObjectComponent>(
        "Tamsel.Racing.CollisionReceiversComponent");
    TypeRegistry::Register<SpinoutCollider, CollisionCastReceiver>("Tamsel.Rallux.SpinoutCollider");
    TypeRegistry::Register<AnimatorTriggerEventComponent, HazardEventComponent>(
        "Tamsel.Rallux.AnimatorTriggerEventComponent");
    TypeRegistry::Register<AvalancheBall, Engine::Behaviour>("Tamsel.Rallux.AvalancheBall");
    TypeRegistry::Register<BaseSpawnObjectTrackAttachedComponent, HazardEventComponent>(
        "Tamsel.Rallux.BaseSpawnObjectTrackAttachedComponent");
    TypeRegistry::Register<AvalancheSpawnObjectTrackAttachedComponent, BaseSpawnObjectTrackAttachedComponent>(
        "Tamsel.Rallux.AvalancheSpawnObjectTrackAttachedComponent");
    TypeRegistry::Register<NoSpawnObjectTrackAttachedComponent, HazardEventComponent>(
        "Tamsel.Rallux.NoSpawnObjectTrackAttachedComponent");
    TypeRegistry::Register<Stalactite, Engine::Behaviour>("Tamsel.Rallux.Stalactite");
    TypeRegistry::Register<StalactiteRowEventComponent, HazardEventComponent>(
        "Tamsel.Rallux.StalactiteRowEventComponent");
}

}  // namespace Tamsel::Rallux

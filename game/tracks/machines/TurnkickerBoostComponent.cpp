/*
 * Controls a turnkicker's arrow renderer from set-up to clean-up. Initialize gives the arrow its
 * own material and hides it; OnRaceValidated then decides whether it shows and refreshes its
 * direction. CleanUp deletes the material group and takes the arrow off the builder's ignore list.
 */
#include "game/tracks/machines/TurnkickerBoostComponent.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IBuilderModeQueries.h"
#include "game/grid/GridObject.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/stations/StationPieceSupport.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

// Stores the references and nothing more, so call it before Initialize; an arrow set later is
// neither hidden nor given its own material there.
void TurnkickerBoostComponent::SetArrow(TrackPieceComponent* piece, Engine::MeshRenderer* arrowRenderer) {
    m_TrackPiece = piece;
    m_ArrowRenderer = arrowRenderer;
}

void TurnkickerBoostComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    InitializeMaterial();
    Engine::MeshRenderer* arrow = m_ArrowRenderer.get();
    if (arrow == nullptr) return;
    arrow->setEnabled(false);
    // The scene context may offer no builder queries, and the step is then skipped. CleanUp holds
    // the matching removal.
    if (auto* builder = GameSceneContextWrapperService::SceneContextAs<IBuilderModeQueries>())
        builder->AddRendererToDisconnectedTrackEffectIgnore(arrow);
}

void TurnkickerBoostComponent::InitializeMaterial() {
    Engine::MeshRenderer* arrow = m_ArrowRenderer.get();
    if (arrow == nullptr || arrow->sharedMaterial() == nullptr) return;
    // The group ID is kept because CleanUpMaterial needs it to delete the copy.
    m_GroupID = StationPieces::DuplicateRendererMaterial(arrow, *this);
    RefreshArrowMaterial();
}

void TurnkickerBoostComponent::OnRaceValidated() {
    GridObjectComponent::OnRaceValidated();
    if (Engine::MeshRenderer* arrow = m_ArrowRenderer.get()) {
        const auto* race = RacingServices::Get<RaceConfigurationManager>();
        const RacePath* path = race != nullptr ? race->ValidRacePath() : nullptr;
        // Assigned on each validation, so an arrow shown earlier is hidden again once its piece
        // drops off the path or the race stops being valid.
        arrow->setEnabled(race != nullptr && race->IsRaceValid() && path != nullptr &&
                          path->Contains(m_TrackPiece.get()));
    }
    RefreshArrowMaterial();
}

void TurnkickerBoostComponent::RefreshArrowMaterial() {
    Engine::MeshRenderer* arrow = m_ArrowRenderer.get();
    // Writes to the renderer's shared material, so InitializeMaterial must have put the copy there
    // first.
    const auto material = arrow != nullptr ? arrow->sharedMaterial() : nullptr;
    if (material != nullptr)
        material->SetFloat("_IsConnectedBackwards", IsPieceConnectedBackwards(m_TrackPiece.get()) ? 0.0f : 1.0f);
}

void TurnkickerBoostComponent::CleanUpMaterial() { StationPieces::DeleteMaterialGroup(m_GroupID); }

void TurnkickerBoostComponent::CleanUp() {
    GridObjectComponent::CleanUp();
    CleanUpMaterial();
    if (auto* builder = GameSceneContextWrapperService::SceneContextAs<IBuilderModeQueries>())
        builder->RemoveRendererFromDisconnectedTrackEffectIgnore(m_ArrowRenderer.get());
}

void TurnkickerBoostComponent::DescribeFields(Engine::FieldTable<TurnkickerBoostComponent>& fields) {
    fields.Field("m_TrackPiece", &TurnkickerBoostComponent::m_TrackPiece);
    fields.Field("m_ArrowRenderer", &TurnkickerBoostComponent::m_ArrowRenderer);
}

}  // namespace Tamsel::Racing

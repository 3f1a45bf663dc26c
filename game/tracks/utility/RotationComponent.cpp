/*
 * Turns a piece's moving parts a little each frame while that piece lies on the valid race path.
 * The race configuration is looked up once in Initialize and dropped in CleanUp, so updates
 * outside that span turn nothing.
 */
#include "game/tracks/utility/RotationComponent.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Quaternion.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

void RotationComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    m_RaceConfigurationManager = RacingServices::Get<RaceConfigurationManager>();
}

void RotationComponent::CleanUp() {
    GridObjectComponent::CleanUp();
    m_RaceConfigurationManager = nullptr;
}

void RotationComponent::UpdateComponent(float deltaTime) {
    GridObjectComponent::UpdateComponent(deltaTime);
    const RaceConfigurationManager* race = m_RaceConfigurationManager;
    const RacePath* path = race != nullptr ? race->ValidRacePath() : nullptr;
    // Contains answers false for a null piece, so a component without its track piece stands still
    // too.
    if (path == nullptr || !path->Contains(m_TrackPieceComponent.get())) return;
    for (const auto& anchor : m_RotationAnchors)
        if (anchor) RotateAnchor(anchor.get(), deltaTime);
}

// The step scales with frame time: an axis of (0, 0, 1) at 90 degrees per second over 0.02 seconds
// turns 1.8 degrees, or -1.8 on a backwards piece when the path direction is used.
void RotationComponent::RotateAnchor(Engine::Transform* anchor, float deltaTime) const {
    const float sign =
        m_SetDirectionUsingPathDirection && IsPieceConnectedBackwards(m_TrackPieceComponent.get()) ? -1.0f : 1.0f;
    const Engine::Vector3 euler = m_RotationAxis * (m_RotationSpeed * deltaTime * sign);
    // Multiplying on the right applies the turn about the anchor's own axes.
    anchor->setLocalRotation(anchor->localRotation() * Engine::Quaternion::Euler(euler));
}

void RotationComponent::DescribeFields(Engine::FieldTable<RotationComponent>& fields) {
    fields.Field("m_TrackPieceComponent", &RotationComponent::m_TrackPieceComponent);
    fields.Field("m_RotationAnchors", &RotationComponent::m_RotationAnchors);
    fields.Field("m_RotationAxis", &RotationComponent::m_RotationAxis);
    fields.Field("m_RotationSpeed", &RotationComponent::m_RotationSpeed);
    fields.Field("m_SetDirectionUsingPathDirection", &RotationComponent::m_SetDirectionUsingPathDirection);
}

}  // namespace Tamsel::Racing

/*
 * Steps the booster's timeline by hand and poses its parts by how the piece is connected.
 * UpdateComponent asks for the direction afresh on each call, while OnRaceValidated sets the
 * arrows and the turning parts once and leaves them so until the next validation. Both take the
 * direction from IsPieceConnectedBackwards, and both run the base hook first.
 */
#include "game/tracks/utility/BoosterVisualComponent.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Director.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/utilities/TRUtilities.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/utility/PieceUtilitySupport.h"

namespace Tamsel::Racing {

namespace {

GameSceneContext* PieceUtilitySceneContext() {
    const auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    return wrapper != nullptr ? wrapper->GameSceneContextInstance() : nullptr;
}

// Without a wrapper service or a scene context the answer is false, so the arrows are then shown
// as in the builder.
bool PieceUtilityIsRacingScene() {
    const GameSceneContext* context = PieceUtilitySceneContext();
    return context != nullptr && context->IsRacingMode();
}

void PieceUtilitySetLocalEuler(const std::vector<Engine::Ref<Engine::Transform>>& parts, Engine::Vector3 euler) {
    for (const auto& part : parts)
        if (part) part->setLocalEulerAngles(euler);
}

}  // namespace

}  // namespace Tamsel::Racing

namespace Tamsel::Racing {

void BoosterVisualComponent::SetTimeline(Engine::Director* timeline) { m_Timeline = timeline; }

void BoosterVisualComponent::UpdateComponent(float deltaTime) {
    GridObjectComponent::UpdateComponent(deltaTime);
    Engine::Director* timeline = m_Timeline.get();
    if (timeline == nullptr) return;
    const float direction = IsPieceConnectedBackwards(m_TrackPieceComponent.get()) ? -1.0f : 1.0f;
    const auto duration = static_cast<float>(timeline->duration());
    // The duration is the period handed to Modulo, so an empty timeline is left alone.
    if (duration <= 0.0f) return;
    // The step can pass either end of the loop: with a duration of 2, 1.99 + 0.02 gives 2.01, and
    // backwards 0.01 - 0.02 gives -0.01. The sum therefore goes through Modulo before it is set.
    const float time = static_cast<float>(timeline->time()) + direction * deltaTime;
    timeline->setTime(Utilities::TRUtilities::Modulo(time, duration));
    timeline->Evaluate();
}

void BoosterVisualComponent::OnRaceValidated() {
    GridObjectComponent::OnRaceValidated();
    const bool forward = !IsPieceConnectedBackwards(m_TrackPieceComponent.get());
    const bool racing = PieceUtilityIsRacingScene();
    PieceUtilitySetActive(m_ForwardArrows, forward && !racing);
    PieceUtilitySetActive(m_BackArrows, !forward && !racing);
    const Engine::Vector3 straight{0.0f, 0.0f, 0.0f};
    const Engine::Vector3 turned{0.0f, 180.0f, 0.0f};
    // The two lists are set half a turn apart: forward gives the right parts 0 and the left parts
    // 180 about y, backwards the reverse. The angles are absolute, so repeated validations do not
    // add up.
    PieceUtilitySetLocalEuler(m_RightRotationPart, forward ? straight : turned);
    PieceUtilitySetLocalEuler(m_LeftRotationPart, forward ? turned : straight);
}

void BoosterVisualComponent::DescribeFields(Engine::FieldTable<BoosterVisualComponent>& fields) {
    fields.Field("m_TrackPieceComponent", &BoosterVisualComponent::m_TrackPieceComponent);
    fields.Field("m_ForwardArrows", &BoosterVisualComponent::m_ForwardArrows);
    fields.Field("m_BackArrows", &BoosterVisualComponent::m_BackArrows);
    fields.Field("m_Timeline", &BoosterVisualComponent::m_Timeline);
    fields.Field("m_RightRotationPart", &BoosterVisualComponent::m_RightRotationPart);
    fields.Field("m_LeftRotationPart", &BoosterVisualComponent::m_LeftRotationPart);
}

}  // namespace Tamsel::Racing

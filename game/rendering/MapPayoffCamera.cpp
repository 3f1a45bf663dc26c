/*
 * Moves a follow target along a path and a look-at target between points over the grid, both
 * driven by one distance that grows with time. ActivateCamera raises the camera's priority and
 * places the look-at targets, UpdateCamera advances the flight while that priority is above the
 * default, and DeactivateCamera halts it by lowering the priority. Activation does not touch the
 * distance, so a caller that wants to begin at the path's start has to set it to 0.
 */
#include "game/rendering/MapPayoffCamera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/tracks/curves/BezierPath.h"
#include "game/framework/ui/EaseField.h"
#include "game/rendering/BaseCameraController.h"
#include "game/rendering/IRaceCameraScene.h"

namespace Tamsel::Racing {

namespace {

// The half tile taken off suits a grid whose first tile is centred on the origin. With 8 by 6
// tiles of width 10, a share of 0.25 gives x = 10 * (2 - 0.5) = 15 and z = 10 * (3 - 0.5) = 25; a
// share of 0.75 gives x = 55.
void PlaceOverGrid(Engine::Transform* target, const IRaceCameraScene::GridTiles& tiles, float widthShare) {
    if (target == nullptr) return;
    const float t = tiles.TileWidth;
    target->setPosition({t * (static_cast<float>(tiles.Width) * widthShare - 0.5f), 0.0f,
                         t * (static_cast<float>(tiles.Depth) * 0.5f - 0.5f)});
}

}  // namespace

void MapPayoffCamera::ActivateCamera() {
    if (Engine::Rig::VirtualCamera* camera = m_Camera.get())
        camera->SetPriority(BaseCameraController::VIEWRIG_VIRTUAL_CAMERA_LIVE_PRIORITY);
    const IRaceCameraScene* scene = RaceCameraScene();
    if (const auto tiles = scene != nullptr ? scene->Tiles() : std::nullopt) {
        PlaceOverGrid(m_FirstLookAtTarget.get(), *tiles, 0.25f);
        PlaceOverGrid(m_SecondLookAtTarget.get(), *tiles, 0.75f);
    }
    // Starts the look point at the first target, so a position left from an earlier flight does
    // not show before a transition moves it.
    Engine::Transform* current = m_CurrentLookAtTarget.get();
    if (const Engine::Transform* first = m_FirstLookAtTarget.get(); current != nullptr && first != nullptr)
        current->setPosition(first->position());
}

void MapPayoffCamera::UpdateCamera(float deltaTime) {
    const Engine::Rig::VirtualCamera* camera = m_Camera.get();
    const Curves::BezierPath* path = m_FollowTargetBezier.get();
    if (camera == nullptr || camera->Priority() <= BaseCameraController::VIEWRIG_VIRTUAL_CAMERA_DEFAULT_PRIORITY ||
        path == nullptr)
        return;
    const float length = path->Length();
    float distance = m_CurrentDistance + m_CameraVelocity * deltaTime;
    // A path of no length keeps the target at its start instead of dividing by zero.
    float ratio = length > 0.0f ? distance / length : 0.0f;
    // The excess carries over into the next lap: 103 on a path of 100 becomes 3, ratio 0.03. Only
    // one length is taken off, so a step must be no longer than the path. A ratio of exactly 1
    // stays at the end.
    if (ratio > 1.0f) {
        distance -= length;
        ratio = distance / length;
    }
    m_CurrentDistance = distance;
    m_Ratio = ratio;
    if (Engine::Transform* follow = m_FollowTarget.get()) follow->setPosition(path->GetPointOnPath(ratio));

    Engine::Transform* lookAt = m_CurrentLookAtTarget.get();
    if (lookAt == nullptr) return;
    for (const LookAtTransition& transition : m_LookAtTransitions) {
        // Both ends count as inside. Between listed stretches nothing matches and the look point
        // rests where it was.
        if (ratio < transition.StartRatio || ratio > transition.EndRatio) continue;
        const Engine::Transform* from = transition.StartTarget.get();
        const Engine::Transform* to = transition.EndTarget.get();
        // A matching stretch without both targets ends the search, so a later overlapping one is
        // not tried.
        if (from == nullptr || to == nullptr) return;
        // The ease works in path ratios, not seconds: at 0.3 in a stretch from 0.2 to 0.6 it gets
        // 0.1 of 0.4, and InOutSine returns about 0.15. The clamp keeps overshooting eases between
        // the two targets.
        const float e = std::clamp(Engine::Tweening::Easing::Evaluate(m_LookAtEaseType, ratio - transition.StartRatio,
                                                                      transition.EndRatio - transition.StartRatio),
                                   0.0f, 1.0f);
        lookAt->setPosition(from->position() + (to->position() - from->position()) * e);
        return;
    }
}

void MapPayoffCamera::DeactivateCamera() {
    if (Engine::Rig::VirtualCamera* camera = m_Camera.get())
        camera->SetPriority(BaseCameraController::VIEWRIG_VIRTUAL_CAMERA_DEFAULT_PRIORITY);
}

void MapPayoffCamera::LookAtTransition::DescribeFields(Engine::FieldTable<LookAtTransition>& fields) {
    fields.Field("StartRatio", &LookAtTransition::StartRatio);
    fields.Field("EndRatio", &LookAtTransition::EndRatio);
    fields.Field("StartTarget", &LookAtTransition::StartTarget);
    fields.Field("EndTarget", &LookAtTransition::EndTarget);
}

void MapPayoffCamera::DescribeFields(Engine::FieldTable<MapPayoffCamera>& fields) {
    using C = MapPayoffCamera;
    fields.Field("m_Camera", &C::m_Camera);
    fields.Field("m_FollowTarget", &C::m_FollowTarget);
    fields.Field("m_CurrentLookAtTarget", &C::m_CurrentLookAtTarget);
    fields.Field("m_FirstLookAtTarget", &C::m_FirstLookAtTarget);
    fields.Field("m_SecondLookAtTarget", &C::m_SecondLookAtTarget);
    fields.Field("m_FollowTargetBezier", &C::m_FollowTargetBezier);
    fields.Field("m_CameraVelocity", &C::m_CameraVelocity);
    fields.Field("m_LookAtTransitions", &C::m_LookAtTransitions);
    fields.Text("m_LookAtEaseType", &C::m_LookAtEaseType, EaseField::ToText, EaseField::FromText);
    // Progress is a described field too, so a loaded value decides where the flight begins unless
    // a caller resets it.
    fields.Field("m_CurrentDistance", &C::m_CurrentDistance);
    fields.Field("m_Ratio", &C::m_Ratio);
}

}  // namespace Tamsel::Racing

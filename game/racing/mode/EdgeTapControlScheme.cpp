/*
 * Turns the holds of two tap zones into a signed motion ratio and a rotation-speed target for the
 * player's car. Initialize has to run first: it sizes the colliders and subscribes to the zones,
 * whose events then reset the ratio and are passed on as the scheme's own. An update advances the
 * zones before reading them, so a hold that expires in that update has already been reported as
 * ended.
 */
#include "game/racing/mode/EdgeTapControlScheme.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/framework/stage/IRaceParticipants.h"
#include "game/framework/vehicles/VehicleRaceInputData.h"
#include "game/racing/mode/EdgeTapZone.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

bool EdgeTapControlScheme::IsTouching() const {
    const EdgeTapZone* left = m_LeftEdge.get();
    const EdgeTapZone* right = m_RightEdge.get();
    return (left != nullptr && left->IsTouching()) || (right != nullptr && right->IsTouching());
}

void EdgeTapControlScheme::Initialize() {
    EdgeTapZone* left = m_LeftEdge.get();
    EdgeTapZone* right = m_RightEdge.get();
    if (left != nullptr) left->Initialize(m_PlayerID);
    if (right != nullptr) right->Initialize(m_PlayerID);
    const Engine::Camera* camera = Tamsel::Cameras::CameraManager::IsInstanceNull()
                                       ? nullptr
                                       : Tamsel::Cameras::CameraManager::Instance()->GUICamera();
    if (camera != nullptr) {
        // With a GUI width of 20, a lone player gets colliders 10 wide centred at -5 and 5, which
        // meet in the middle. With two players they are 5 wide at -2.5 and 2.5, so together they
        // span half the width.
        const float w = 2.0f * camera->orthographicSize * camera->aspect();
        const IRaceParticipants* participants = IRaceParticipants::Current();
        const bool twoPlayers = participants != nullptr && participants->IsMultiplayer();
        const float width = twoPlayers ? w / 4.0f : w / 2.0f;
        const float centre = twoPlayers ? w / 8.0f : w / 4.0f;
        const auto layOut = [&](Engine::BoxCollider* collider, float x) {
            if (collider == nullptr) return;
            Engine::Vector3 size = collider->size();
            size.x = width;
            collider->setSize(size);
            Engine::Vector3 c = collider->center();
            c.x = x;
            collider->setCenter(c);
        };
        layOut(m_RightSideCollider.get(), centre);
        layOut(m_LeftSideCollider.get(), -centre);
    }
    const VehicleComponent* car = Vehicle();
    // These handlers stay until the zone's CleanUp clears its events. Without a car the zone keeps
    // the grace period it already has.
    for (EdgeTapZone* zone : {left, right}) {
        if (zone == nullptr) continue;
        zone->OnInputBegan().Add({this, &EdgeTapControlScheme::OnZoneInputBegan});
        zone->OnInputEnded().Add({this, &EdgeTapControlScheme::OnZoneInputEnded});
        if (car != nullptr)
            zone->SetGracePeriodDuration(car->GetVehicleStatsHandler().RaceInputData().m_EdgeTapGracePeriod);
    }
}

void EdgeTapControlScheme::OnZoneInputBegan() {
    m_CurrentMotionRangeRatio = 0.0f;
    const EdgeTapZone* left = m_LeftEdge.get();
    const EdgeTapZone* right = m_RightEdge.get();
    // A zone marks itself touched before raising this event, so both touching means a second side
    // joined a running hold. The ratio restarts from 0, but listeners hear no second start.
    if (left != nullptr && right != nullptr && left->IsTouching() && right->IsTouching()) return;
    m_OnInputBegan.Invoke(this);
}

void EdgeTapControlScheme::OnZoneInputEnded() {
    // The zone that ended has already cleared its touched flag, so a true result here means the
    // other side is still held and steering goes on.
    if (IsTouching()) return;
    m_CurrentMotionRangeRatio = 0.0f;
    if (VehicleComponent* car = Vehicle()) {
        if (TRVehicleBase* follower = car->VehicleBase()) follower->SetRotationSpeedTarget(0.0f);
        car->SetCurrentInputRatio(std::nullopt);
    }
    m_OnInputEnded.Invoke(this);
}

void EdgeTapControlScheme::UpdateControlScheme(float deltaTime) {
    EdgeTapZone* left = m_LeftEdge.get();
    EdgeTapZone* right = m_RightEdge.get();
    if (left != nullptr) left->UpdateTouches(deltaTime);
    if (right != nullptr) right->UpdateTouches(deltaTime);
    VehicleComponent* car = Vehicle();
    if (!IsTouching() || car == nullptr) return;
    // Opposite directions cancel: -1 + 1 = 0, which leaves the ratio unchanged and sets a target
    // of 0.
    const int d = (left != nullptr ? left->TouchDirection() : 0) + (right != nullptr ? right->TouchDirection() : 0);
    const float t = std::max(left != nullptr ? left->TimeSinceTouchStart() : 0.0f,
                             right != nullptr ? right->TimeSinceTouchStart() : 0.0f);
    // The hold time itself is added, not the frame time, so the ratio speeds up. With a maximum of
    // 1 s and updates of 0.1 s, the first three add 0.1, 0.2 and 0.3. A maximum of 0 or less skips
    // the division.
    const VehicleRaceInputData& input = car->GetVehicleStatsHandler().RaceInputData();
    // Added once per update: the app's frame time is fixed, so the growth is too.
    if (input.m_EdgeTapMaxHeldTime > 0.0f)
        SetRatio(m_CurrentMotionRangeRatio + t / input.m_EdgeTapMaxHeldTime * static_cast<float>(d));
    if (TRVehicleBase* follower = car->VehicleBase()) {
        // The curve sees only the ratio's size; the side comes from the current direction. An
        // amount of 0.5 with a top speed of 90 and direction -1 gives -45.
        const float amount =
            std::clamp(input.m_EdgeTapSteeringCurve.Evaluate(std::fabs(m_CurrentMotionRangeRatio)), 0.0f, 1.0f);
        follower->SetRotationSpeedTarget(static_cast<float>(d) * amount * follower->MaxRotationSpeedABS());
    }
}

void EdgeTapControlScheme::SetTouchesActive(bool active) {
    VehicleControlScheme::SetTouchesActive(active);
    if (Engine::BoxCollider* collider = m_LeftSideCollider.get()) collider->setEnabled(active);
    if (Engine::BoxCollider* collider = m_RightSideCollider.get()) collider->setEnabled(active);
}

void EdgeTapControlScheme::CleanUp() {
    VehicleControlScheme::CleanUp();
    // Clearing the zones' events also drops this scheme's handlers, so they are not removed one by
    // one.
    if (EdgeTapZone* left = m_LeftEdge.get()) left->CleanUp();
    if (EdgeTapZone* right = m_RightEdge.get()) right->CleanUp();
}

void EdgeTapControlScheme::DescribeFields(Engine::FieldTable<EdgeTapControlScheme>& f) {
    f.Field("m_LeftEdge", &EdgeTapControlScheme::m_LeftEdge);
    f.Field("m_RightEdge", &EdgeTapControlScheme::m_RightEdge);
    f.Field("m_LeftSideCollider", &EdgeTapControlScheme::m_LeftSideCollider);
    f.Field("m_RightSideCollider", &EdgeTapControlScheme::m_RightSideCollider);
}

}  // namespace Tamsel::Racing

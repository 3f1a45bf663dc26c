/*
 * Plays a car's warp timeline, drives the emission of the car's duplicated materials, and lines
 * the car up with the vortex of the grid's end piece. StartAnimation or SetVortexRenderQueue
 * duplicates the materials, whichever comes first, and UpdateAnimation then advances the timeline
 * and writes the emission level to them. ResetToInitialState works on those same materials, so it
 * has to run before CleanUp, which empties the list.
 */
#include "game/vehicles/VehicleWarpToVortexAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/AnimatedProperties.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/rendering/AssetVisual.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

namespace {

// Below this length a direction counts as undefined, which avoids dividing by a length near zero.
constexpr float MIN_DISTANCE = 1e-5f;

/// The unit vector from `from` to `to`, or zero when they are (nearly) the same point.
Engine::Vector3 DirectionTo(Engine::Vector3 from, Engine::Vector3 to) {
    const Engine::Vector3 offset = to - from;
    const float length = offset.magnitude();
    // Callers rely on the zero result: a zero forward leaves the car's heading alone, and a zero
    // line direction makes GetLineOfSightAtDistance return the camera position.
    return length > MIN_DISTANCE ? offset / length : Engine::Vector3::zero;
}

}  // namespace

void VehicleWarpToVortexAnimator::DescribeFields(Engine::FieldTable<VehicleWarpToVortexAnimator>& fields) {
    fields.Field("m_Timeline", &VehicleWarpToVortexAnimator::m_Timeline);
    fields.Field("m_EmissionColourLevel", &VehicleWarpToVortexAnimator::m_EmissionColourLevel);
    fields.Field("m_VortexEndParticleAnchor", &VehicleWarpToVortexAnimator::m_VortexEndParticleAnchor);
    fields.Field("m_VehicleWarpDistance", &VehicleWarpToVortexAnimator::m_VehicleWarpDistance);
}

// The setter changes only the field; the value reaches the materials at the next WriteEmission.
void VehicleWarpToVortexAnimator::RegisterAnimatedProperties() {
    Engine::AnimatedProperties::Register<VehicleWarpToVortexAnimator>(
        "Tamsel.Racing.VehicleWarpToVortexAnimator", "m_EmissionColourLevel",
        [](VehicleWarpToVortexAnimator& warp, float value) { warp.m_EmissionColourLevel = value; },
        [](const VehicleWarpToVortexAnimator& warp) { return warp.m_EmissionColourLevel; });
}

void VehicleWarpToVortexAnimator::Awake() {
    if (Engine::Director* director = m_Timeline.get()) director->setEnabled(false);
    CaptureInitialState();
}

void VehicleWarpToVortexAnimator::CaptureInitialState() {
    // The pose is captured once, so a later call cannot replace the rest pose with an animated
    // one. Without an accessor or anchor the flag stays false, and ResetToInitialState then leaves
    // the anchor as it is.
    if (m_HasInitialState || m_VehicleVisualElementsAccessor.get() == nullptr) return;
    const Engine::Transform* anchor = m_VehicleVisualElementsAccessor->VortexAnimatorTransform();
    if (anchor == nullptr) return;
    m_VortexAnimatorTransformInitialLocalPosition = anchor->localPosition();
    m_VortexAnimatorTransformInitialLocalEulerAngles = anchor->localEulerAngles();
    m_VortexAnimatorTransformInitialLocalScale = anchor->localScale();
    m_HasInitialState = true;
}

// A null vehicle or a vehicle without a visual gives an empty list, so callers can loop over the
// result unchecked.
std::vector<Engine::MeshRenderer*> VehicleWarpToVortexAnimator::CarRenderers(const VehicleComponent* vehicle) {
    const Engine::GameObject* visual = vehicle != nullptr ? vehicle->Visual() : nullptr;
    return visual != nullptr ? visual->GetComponentsInChildren<Engine::MeshRenderer>(true)
                             : std::vector<Engine::MeshRenderer*>{};
}

void VehicleWarpToVortexAnimator::DuplicateMaterials(VehicleComponent* vehicle) {
    // A filled list means the work is done. Running again after SetVortexRenderQueue would record
    // the vortex queue as the initial one, and the true value would be lost.
    if (!m_DuplicatedMaterials.empty()) return;
    // Without the scene's duplicator the shared materials are left alone: nothing is listed.
    MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>();
    if (duplicator == nullptr) return;
    for (Engine::MeshRenderer* renderer : CarRenderers(vehicle)) {
        // Duplication comes before the material is read, so that the list holds this car's copy
        // and later writes do not reach other users of the shared material.
        duplicator->DuplicateRendererMaterials(renderer);
        if (std::shared_ptr<Engine::Material> material = renderer->sharedMaterial())
            m_DuplicatedMaterials.push_back(std::move(material));
    }
    // The queues are stored in the same order as the materials; ResetToInitialState pairs them by
    // index.
    m_DuplicatedMaterialInitialRenderQueue.clear();
    for (const auto& material : m_DuplicatedMaterials)
        m_DuplicatedMaterialInitialRenderQueue.push_back(material->renderQueue());
}

void VehicleWarpToVortexAnimator::WriteEmission() {
    for (const auto& material : m_DuplicatedMaterials) material->SetFloat(EMISSION_COLOUR_LEVEL, m_EmissionColourLevel);
}

void VehicleWarpToVortexAnimator::StartAnimation(VehicleComponent* vehicle) {
    DuplicateMaterials(vehicle);
    m_EmissionColourLevel = 0.0f;
    if (Engine::Director* director = m_Timeline.get()) {
        // Awake left the director disabled, so it is enabled before it is told to play.
        director->setEnabled(true);
        director->setInitialTime(0.0);
        director->Play();
    }
}

void VehicleWarpToVortexAnimator::UpdateAnimation(float deltaTime) {
    Engine::Director* director = m_Timeline.get();
    // The timeline advances before the emission is written, so the materials get this frame's
    // level. Once it stops playing, the last level goes on being written.
    if (director != nullptr && director->isPlaying()) director->Advance(deltaTime, false, false);
    WriteEmission();
}

void VehicleWarpToVortexAnimator::SetVortexRenderQueue(VehicleComponent* vehicle) {
    // This makes the call valid before StartAnimation too, and records the initial queues before
    // they are overwritten below.
    DuplicateMaterials(vehicle);
    for (const auto& material : m_DuplicatedMaterials) material->setRenderQueue(CAR_VORTEX_RENDER_QUEUE);
}

// After CleanUp both lists are empty, so this would reset only the timeline, the level and the
// transforms.
void VehicleWarpToVortexAnimator::ResetToInitialState(VehicleComponent* /*vehicle*/) {
    const std::size_t count = std::min(m_DuplicatedMaterials.size(), m_DuplicatedMaterialInitialRenderQueue.size());
    for (std::size_t i = 0; i < count; ++i)
        m_DuplicatedMaterials[i]->setRenderQueue(m_DuplicatedMaterialInitialRenderQueue[i]);
    if (Engine::Director* director = m_Timeline.get()) director->Stop();
    m_EmissionColourLevel = 0.0f;
    // The zero level is pushed at once, because no further UpdateAnimation may come to do it.
    WriteEmission();
    VehicleVisualElementsAccessor* accessor = m_VehicleVisualElementsAccessor.get();
    // The materials and timeline are already reset here; a missing accessor skips only the
    // transforms.
    if (accessor == nullptr) return;
    if (Engine::Transform* anchor = accessor->VortexAnimatorTransform(); anchor != nullptr && m_HasInitialState) {
        anchor->setLocalPosition(m_VortexAnimatorTransformInitialLocalPosition);
        anchor->setLocalEulerAngles(m_VortexAnimatorTransformInitialLocalEulerAngles);
        anchor->setLocalScale(m_VortexAnimatorTransformInitialLocalScale);
    }
    // These two rotations are the ones AdjustTowardsVortexCenter changes, so both are cleared.
    if (Engine::Transform* root = accessor->RootTransform()) root->setLocalEulerAngles(Engine::Vector3::zero);
    accessor->transform()->setLocalEulerAngles(Engine::Vector3::zero);
}

// Pass the vehicle whose materials were duplicated, since its renderers are looked up again to be
// reverted. Emptying the list also lets DuplicateMaterials run afresh for the next warp.
void VehicleWarpToVortexAnimator::CleanUp(VehicleComponent* vehicle) {
    if (m_DuplicatedMaterials.empty()) return;
    m_DuplicatedMaterials.clear();
    m_DuplicatedMaterialInitialRenderQueue.clear();
    if (MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>())
        for (Engine::MeshRenderer* renderer : CarRenderers(vehicle)) duplicator->RevertRenderer(renderer);
}

// Finds the point on the camera-to-vortex line that lies `distance` from the car, on the vortex
// side. It drops a perpendicular from the car to the line, then moves along the line by
// Pythagoras. With the camera at (0,0,0), the vortex end at (0,0,100), the car at (3,0,10) and a
// distance of 5, the foot is (0,0,10), the radicand 25 - 9 = 16, and the result (0,0,14).
Engine::Vector3 VehicleWarpToVortexAnimator::GetLineOfSightAtDistance(Engine::Vector3 carPosition,
                                                                      Engine::Vector3 cameraPosition,
                                                                      Engine::Vector3 vortexEnd, float distance) {
    const Engine::Vector3 direction = DirectionTo(cameraPosition, vortexEnd);
    const Engine::Vector3 foot =
        cameraPosition + direction * Engine::Vector3::Dot(carPosition - cameraPosition, direction);
    // A car farther than `distance` from the line aims at the line's nearest point.
    const float radicand = distance * distance - (foot - carPosition).sqrMagnitude();
    // Clamping at zero keeps sqrt from returning NaN: in the same example a distance of 2 gives 4
    // - 9 = -5, and the foot itself is returned.
    return foot + direction * std::sqrt(std::max(radicand, 0.0f));
}

void VehicleWarpToVortexAnimator::AdjustTowardsVortexCenter() {
    VehicleVisualElementsAccessor* accessor = m_VehicleVisualElementsAccessor.get();
    const GridObjectManager* manager = RacingServices::Get<GridObjectManager>();
    const GridObject* endPiece = manager != nullptr ? manager->GetEndPiece() : nullptr;
    const AssetVisual* visual = endPiece != nullptr ? endPiece->Visual() : nullptr;
    if (accessor == nullptr || visual == nullptr) return;
    const Engine::Transform* camera = visual->GetAsset<Engine::Transform>(VORTEX_CAMERA_ANCHOR);
    const Engine::Transform* vortexEnd = visual->GetAsset<Engine::Transform>(VORTEX_END);
    // All look-ups are checked before the first write, so a missing piece leaves the car
    // untouched.
    if (camera == nullptr || vortexEnd == nullptr) return;

    Engine::Transform* car = accessor->transform();
    const Engine::Vector3 carPosition = car->position();
    // Read before setForward changes it, because the root is given this rotation afterwards.
    const Engine::Quaternion rotationBefore = car->rotation();
    // The aim uses one unit more than the particle anchor's distance, so it stays clear of the car
    // even at a warp distance of 0.
    const Engine::Vector3 aim =
        GetLineOfSightAtDistance(carPosition, camera->position(), vortexEnd->position(), m_VehicleWarpDistance + 1.0f);
    const Engine::Vector3 forward = DirectionTo(carPosition, aim);
    if (forward != Engine::Vector3::zero) car->setForward(forward);
    // Giving the root the car's earlier world rotation keeps the turn of the accessor's transform
    // from showing in how the root faces.
    if (Engine::Transform* root = accessor->RootTransform()) root->setRotation(rotationBefore);
    // Placed after both rotations, so that they cannot carry the anchor away if it sits below
    // either transform.
    if (Engine::Transform* particles = m_VortexEndParticleAnchor.get())
        particles->setPosition(
            GetLineOfSightAtDistance(carPosition, camera->position(), vortexEnd->position(), m_VehicleWarpDistance));
}

}  // namespace Tamsel::Racing

/*
 * Runs the tutorial's camera overlay: it hangs the overlay on the builder's main camera, has its
 * materials duplicated and plays its show and hide sequences on one timeline. The context advances
 * that timeline by its own delta time. Its Cleanup drops the tutorial's grid object and tiles,
 * stops the pulsing hint and has the overlay's materials reverted.
 */
#include "game/builder/ManualRotationTutorialContext.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/builder/BuilderModeContext.h"
#include "game/framework/effects/PulsingSpriteUIButtonEffects.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/utilities/TRUtilities.h"
#include "game/grid/GridObject.h"
#include "game/rendering/BuilderModeCameraController.h"

namespace Tamsel::Racing {

// --- The overlay -----------------------------------------------------------------------

void BuilderCameraOverlay::Initialize(BuilderModeContext* builder) {
    // Any link from the builder to its main camera may be null; the overlay then keeps its parent
    // and its shared materials.
    const BuilderModeCameraController* camera =
        builder != nullptr ? builder->GetBuilderModeCameraController() : nullptr;
    const Engine::Camera* main = camera != nullptr ? camera->MainCamera() : nullptr;
    if (main == nullptr) return;
    transform()->SetParent(main->transform(), false);
    transform()->setLocalPosition(Engine::Vector3::zero);
    // The sequences fade the overlay's own copy, never the shared material.
    if (auto* duplicator = RacingServices::Get<MaterialDuplicator>())
        if (Engine::MeshRenderer* overlay = m_Overlay.get()) duplicator->DuplicateRendererMaterials(overlay);
}

// Counterpart of the duplication in Initialize; the overlay stays parented to the camera.
void BuilderCameraOverlay::CleanUp() {
    if (auto* duplicator = RacingServices::Get<MaterialDuplicator>())
        if (Engine::MeshRenderer* overlay = m_Overlay.get()) duplicator->RevertRenderer(overlay);
}

// Without a director or a sequence nothing plays, so an overlay lacking one animation still
// changes its showing state.
void BuilderCameraOverlay::Play(const std::shared_ptr<Engine::SequenceAsset>& sequence) {
    if (Engine::Director* director = m_Timeline.get(); director != nullptr && sequence != nullptr)
        director->Play(sequence);
}

void BuilderCameraOverlay::ShowOverlay() {
    m_IsShowing = true;
    // Activated before playing, so that the sequence starts on an active object.
    gameObject()->SetActive(true);
    Play(m_ShowAnimation);
}

// m_IsShowing turns false as the hide sequence starts, not when it ends. The object is left
// active, since deactivating it here would cut the fade short.
void BuilderCameraOverlay::HideOverlay() {
    m_IsShowing = false;
    Play(m_HideAnimation);
}

void BuilderCameraOverlay::UpdateAnimation(float deltaTime) {
    Utilities::TRUtilities::AdvanceTimeline(m_Timeline.get(), deltaTime, false, false);
}

void BuilderCameraOverlay::DescribeFields(Engine::FieldTable<BuilderCameraOverlay>& fields) {
    fields.Field("m_Timeline", &BuilderCameraOverlay::m_Timeline);
    fields.Field("m_ShowAnimation", &BuilderCameraOverlay::m_ShowAnimation);
    fields.Field("m_HideAnimation", &BuilderCameraOverlay::m_HideAnimation);
    fields.Field("m_Overlay", &BuilderCameraOverlay::m_Overlay);
}

// --- The context -----------------------------------------------------------------------

void ManualRotationTutorialContext::UpdateContext(float deltaTime) {
    // The base context updates first, so an overlay sequence started during that update already
    // advances by this frame's delta time.
    MachineContext::UpdateContext(deltaTime);
    if (BuilderCameraOverlay* overlay = m_BuilderCameraOverlay.get()) overlay->UpdateAnimation(deltaTime);
}

// The references to the overlay, the effects and the builder context are not cleared here; the
// grid object and the tiles are, so they must be set again for another run.
void ManualRotationTutorialContext::Cleanup() {
    MachineContext::Cleanup();
    m_TutorialGridObject = nullptr;
    if (PulsingSpriteUIButtonEffects* effects = m_PulsingEffects.get()) effects->StopIdleHint();
    m_TilesToPlaceGridObject.clear();
    if (BuilderCameraOverlay* overlay = m_BuilderCameraOverlay.get()) overlay->CleanUp();
}

// Only the two component references are listed; the builder context and the grid object arrive
// through the setters below.
void ManualRotationTutorialContext::DescribeFields(Engine::FieldTable<ManualRotationTutorialContext>& fields) {
    fields.Field("m_PulsingEffects", &ManualRotationTutorialContext::m_PulsingEffects);
    fields.Field("m_BuilderCameraOverlay", &ManualRotationTutorialContext::m_BuilderCameraOverlay);
}

void ManualRotationTutorialContext::SetBuilderModeContext(BuilderModeContext* context) {
    m_BuilderModeContext = context;
}

void ManualRotationTutorialContext::SetTutorialGridObject(GridObject* gridObject) { m_TutorialGridObject = gridObject; }

}  // namespace Tamsel::Racing

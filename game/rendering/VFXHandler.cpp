/*
 * Coordinates the visual effects of a scene: it passes start-up, clean-up, game start and track
 * changes on to optional helpers, and moves the highlight effect between cameras as the mode
 * changes. Initialize must come before the builder and racing set-ups have their full effect, and
 * it also finds the UI camera that the mode switches use. The highlight colour depends on a shared
 * list of open invalid requests and returns to the default only when that list is empty.
 */
#include "game/rendering/VFXHandler.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderSettings.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/rendering/HighlightEffect.h"
#include "game/rendering/IGridTextureHandler.h"
#include "game/rendering/IGridVFXHandler.h"
#include "game/rendering/PostProcessCamera.h"
#include "game/rendering/PostProcessEffect.h"

namespace Tamsel::Racing {

namespace {

// The set-ups skip a view the scene lacks (a scene without a UI view's
// post-process camera, a builder view not handed in yet) instead of failing.
void RegisterOn(VFXHandler::PostProcessCamera* camera, PostProcessEffect* effect) {
    // Register throws on a null camera, so the test has to come first.
    if (camera != nullptr) VFXHandler::Register(camera, effect);
}

void UnregisterFrom(VFXHandler::PostProcessCamera* camera, PostProcessEffect* effect) {
    if (camera != nullptr) VFXHandler::Unregister(camera, effect);
}

}  // namespace

// The builder, UI and racing cameras are not listed: they are found or handed in while the scene
// runs.
void VFXHandler::DescribeFields(Engine::FieldTable<VFXHandler>& fields) {
    fields.Field("m_ParticlePools", &VFXHandler::m_ParticlePools);
    fields.Field("m_InGameLight", &VFXHandler::m_InGameLight);
    fields.Field("m_GridTextureHandler", &VFXHandler::m_GridTextureHandler);
    fields.Field("m_StageLightManager", &VFXHandler::m_StageLightManager);
    fields.Field("m_GridVFXHandler", &VFXHandler::m_GridVFXHandler);
    fields.Field("m_SkyboxMaterial", &VFXHandler::m_SkyboxMaterial);
    fields.Field("m_HighlightEffect", &VFXHandler::m_HighlightEffect);
}

void VFXHandler::Initialize() {
    // A repeated call changes nothing, so the helpers are not set up twice.
    if (m_HasInitialized) return;
    if (IGridTextureHandler* grid = GetGridTextureHandler()) grid->Initialize();
    m_ParticleProvider.Initialize(m_ParticlePools, transform());
    if (StageLightManager* lights = m_StageLightManager.get()) lights->Initialize(m_SkyboxMaterial);
    if (IGridVFXHandler* paint = GetGridVFXHandler()) paint->Initialize(this);
    // Asking for the instance is left out when there is no camera manager. Without one, or without
    // a post-process component on its camera, m_UICamera stays empty and the set-ups pass over the
    // UI view.
    if (!Cameras::CameraManager::IsInstanceNull()) {
        if (Engine::Camera* ui = Cameras::CameraManager::Instance()->GUICamera())
            m_UICamera = ui->gameObject()->GetComponent<PostProcessCamera>();
    }
    m_HasInitialized = true;
    ApplyRenderSettings();
}

void VFXHandler::CleanUp() {
    // Nothing was set up before Initialize, so there is nothing to take down.
    if (!m_HasInitialized) return;
    if (HighlightEffect* effect = m_HighlightEffect.get()) effect->CleanUp();
    if (IGridTextureHandler* grid = GetGridTextureHandler()) grid->CleanUp();
    m_ParticleProvider.CleanUp();
    if (StageLightManager* lights = m_StageLightManager.get()) lights->CleanUp();
    if (IGridVFXHandler* paint = GetGridVFXHandler()) paint->Cleanup();
}

void VFXHandler::OnGameStart() {
    // The grid textures are told first, so listeners of the event run after the grid has handled
    // the start.
    if (IGridTextureHandler* grid = GetGridTextureHandler()) grid->OnGameStart();
    m_OnGameStarted.Invoke();
}

void VFXHandler::ProcessRaceConfigurationUpdated() {
    // Same order as at game start: the grid refreshes its track connections before listeners hear
    // of the change.
    if (IGridTextureHandler* grid = GetGridTextureHandler()) grid->UpdateTrackConnection();
    m_OnTrackConnectionsUpdated.Invoke();
}

void VFXHandler::OnVehicleAttachedToPath(VehicleComponent* vehicleComponent,
                                         const Gameplay::Tracks::Track::TrackPath* path) {
    if (IGridTextureHandler* grid = GetGridTextureHandler()) grid->OnVehicleAttachedtoPath(vehicleComponent, path);
}

void VFXHandler::OnVehicleDetachedFromPath(VehicleComponent* vehicleComponent) {
    if (IGridTextureHandler* grid = GetGridTextureHandler()) grid->OnVehicleRemovedFromTrack(vehicleComponent);
}

void VFXHandler::SetToBuilderMode() {
    // The mode is recorded even before Initialize; the rest of the switch is skipped then and
    // needs another call afterwards.
    m_IsInUIMode = false;
    if (!m_HasInitialized) return;
    HighlightEffect* effect = m_HighlightEffect.get();
    // The effect is set up on first use, before its render action is handed to a camera.
    if (effect != nullptr && !effect->IsInitialized()) effect->Initalize();
    if (IGridTextureHandler* grid = GetGridTextureHandler()) grid->UpdateShaderKeywords(true);
    if (effect != nullptr) {
        // Taken off the UI camera before it goes on the builder camera, so the highlight is not
        // drawn in both views.
        UnregisterFrom(m_UICamera.get(), effect);
        RegisterOn(m_BuilderCamera.get(), effect);
    }
}

void VFXHandler::SetToRacingMode() {
    m_IsInUIMode = false;
    if (!m_HasInitialized) return;
    if (IGridTextureHandler* grid = GetGridTextureHandler()) grid->UpdateShaderKeywords(false);
    HighlightEffect* effect = m_HighlightEffect.get();
    // SetToUIMode puts the effect on the UI camera only when a builder camera is set, and the same
    // condition guards both removals here.
    if (effect != nullptr && m_BuilderCamera.get() != nullptr) {
        UnregisterFrom(m_BuilderCamera.get(), effect);
        UnregisterFrom(m_UICamera.get(), effect);
    }
}

void VFXHandler::SetToUIMode() {
    m_IsInUIMode = true;
    HighlightEffect* effect = m_HighlightEffect.get();
    // Without a builder camera the highlight is left where it is. Unlike the other two switches,
    // this one does not wait for Initialize.
    if (effect != nullptr && m_BuilderCamera.get() != nullptr) {
        UnregisterFrom(m_BuilderCamera.get(), effect);
        RegisterOn(m_UICamera.get(), effect);
    }
}

// Only stores the camera; the highlight effect reaches it with the next SetToBuilderMode.
void VFXHandler::AddBuilderCamera(PostProcessCamera* builderCamera) { m_BuilderCamera = builderCamera; }

void VFXHandler::AddRacingCamera(PostProcessCamera* racingCamera) {
    // A camera added twice is listed once, so one removal is enough.
    const auto listed = std::find_if(m_RacingCamera.begin(), m_RacingCamera.end(),
                                     [racingCamera](const auto& camera) { return camera.get() == racingCamera; });
    if (listed == m_RacingCamera.end()) m_RacingCamera.emplace_back(racingCamera);
}

void VFXHandler::RemoveRacingCamera(PostProcessCamera* racingCamera) {
    std::erase_if(m_RacingCamera, [racingCamera](const auto& camera) { return camera.get() == racingCamera; });
}

void VFXHandler::Register(PostProcessCamera* camera, PostProcessEffect* effect) {
    if (camera == nullptr) throw Tamsel::ArgumentNullException("camera");
    if (effect == nullptr) throw Tamsel::ArgumentNullException("effect");
    camera->AddOnRenderImageAction(effect->RenderImageAction());
}

void VFXHandler::Unregister(PostProcessCamera* camera, PostProcessEffect* effect) {
    if (camera == nullptr) throw Tamsel::ArgumentNullException("camera");
    if (effect == nullptr) throw Tamsel::ArgumentNullException("effect");
    // Asks the effect for its action again, so what it returns has to match the action that was
    // added.
    camera->RemoveOnRenderImageAction(effect->RenderImageAction());
}

// The skybox is a global render setting, so this replaces whatever was set before, for everything
// drawn with it.
void VFXHandler::ApplyRenderSettings() { Engine::RenderSettings::skybox = m_SkyboxMaterial; }

void VFXHandler::SetHighlightInvalidColour(eHighlightRequestType requestType) {
    // A type is recorded once however often it is reported, so a single SetHighlightDefaultColour
    // clears it. NONE turns the highlight invalid without being recorded and so cannot hold the
    // colour there.
    if (requestType != eHighlightRequestType::NONE && !IsHighlightInvalid(requestType))
        m_InvalidHighlightRequestList.push_back(requestType);
    if (HighlightEffect* effect = m_HighlightEffect.get()) effect->SetToInvalidColour();
}

bool VFXHandler::SetHighlightDefaultColour(eHighlightRequestType requestType,
                                           const Engine::Component* referenceObject) {
    const auto recorded =
        std::find(m_InvalidHighlightRequestList.begin(), m_InvalidHighlightRequestList.end(), requestType);
    if (recorded != m_InvalidHighlightRequestList.end()) m_InvalidHighlightRequestList.erase(recorded);
    // With two types recorded, clearing the first returns false and keeps the invalid colour;
    // clearing the second empties the list, restores the default and returns true. A type that was
    // not recorded also restores it if the list is empty.
    if (!m_InvalidHighlightRequestList.empty()) return false;
    if (HighlightEffect* effect = m_HighlightEffect.get()) effect->SetToDefaultColour(referenceObject);
    // True means no invalid request is left, even when there is no highlight effect to recolour.
    return true;
}

bool VFXHandler::IsHighlightInvalid(eHighlightRequestType requestType) const {
    return std::find(m_InvalidHighlightRequestList.begin(), m_InvalidHighlightRequestList.end(), requestType) !=
           m_InvalidHighlightRequestList.end();
}

StageLight* VFXHandler::InGameLight() const {
    // The light assigned directly wins; the stage light manager's is used only without one, and
    // with neither the result is null.
    if (StageLight* light = m_InGameLight.get()) return light;
    const StageLightManager* lights = m_StageLightManager.get();
    return lights != nullptr ? lights->InGameLight() : nullptr;
}

Engine::Vector3 VFXHandler::LightDirection() const {
    const StageLight* light = InGameLight();
    // The zero vector stands for no light. It has no direction, so callers must check for it
    // before normalising.
    return light != nullptr ? light->transform()->forward() : Engine::Vector3::zero;
}

IGridTextureHandler* VFXHandler::GetGridTextureHandler() const {
    // The field holds a plain behaviour and the interface is found by a cast. An empty field and a
    // behaviour without the interface both give null, which the callers treat as no handler.
    return dynamic_cast<IGridTextureHandler*>(m_GridTextureHandler.get());
}

void VFXHandler::SetGridTextureHandler(Engine::Behaviour* handler) { m_GridTextureHandler = handler; }

IGridVFXHandler* VFXHandler::GetGridVFXHandler() const {
    return dynamic_cast<IGridVFXHandler*>(m_GridVFXHandler.get());
}

// Only swaps the reference; a handler set after Initialize gets no Initialize call from here.
void VFXHandler::SetGridVFXHandler(Engine::Behaviour* handler) { m_GridVFXHandler = handler; }

VFXHandler::HighlightEffect* VFXHandler::GetHighlightEffect() const { return m_HighlightEffect.get(); }

void VFXHandler::SetHighlightEffect(HighlightEffect* effect) { m_HighlightEffect = effect; }

VFXHandler::PostProcessCamera* VFXHandler::BuilderModePostProcessCamera() const { return m_BuilderCamera.get(); }

VFXHandler::PostProcessCamera* VFXHandler::UIPostProcessCamera() const { return m_UICamera.get(); }

}  // namespace Tamsel::Racing

/*
 * Outlines a grid object's meshes through the builder camera while that camera is active.
 * Initialize hooks this object onto the grid-object manager in three places: the selected
 * callback, the touch-moved callback and the deselect chain. Selection and drag both end in
 * HighlightGridObject, which gathers the renderers and hands them to the camera; deselection hands
 * it null to drop them. CleanUp takes the hooks off again and also runs from the destructor.
 */
#include "game/builder/BuilderCameraSelectionHighlight.h"

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/VFXHandler.h"

namespace Tamsel::Racing {

void BuilderCameraSelectionHighlight::Initialize(BuilderModeCameraController* camera) {
    if (m_IsInitialized) return;
    m_Camera = camera;
    GridObjectManager* manager = RacingServices::Get<GridObjectManager>();
    // With no manager the flag stays false, so a later call can try again.
    if (manager == nullptr) return;
    manager->OnGridObjectSelectedCallback().Add({this, &BuilderCameraSelectionHighlight::OnGridObjectSelected});
    manager->OnGridObjectTouchMovedCallback().Add({this, &BuilderCameraSelectionHighlight::OnGridObjectDragMoved});
    manager->RegisterToDeselectedBehaviour(this);
    m_IsInitialized = true;
}

void BuilderCameraSelectionHighlight::CleanUp() {
    if (!m_IsInitialized) return;
    // Cleared first, so the destructor's call after an explicit CleanUp returns at once.
    m_IsInitialized = false;
    if (GridObjectManager* manager = RacingServices::Get<GridObjectManager>()) {
        manager->OnGridObjectSelectedCallback().Remove({this, &BuilderCameraSelectionHighlight::OnGridObjectSelected});
        manager->OnGridObjectTouchMovedCallback().Remove(
            {this, &BuilderCameraSelectionHighlight::OnGridObjectDragMoved});
        manager->UnregisterToDeselectedBehaviour(this);
    }
    // Goes through m_Camera and not ActiveCamera, so the outline is dropped even from a camera
    // that is no longer active.
    if (BuilderModeCameraController* camera = m_Camera.get()) camera->HighlightRenderers(nullptr);
    m_Camera = nullptr;
}

BuilderModeCameraController* BuilderCameraSelectionHighlight::ActiveCamera() const {
    BuilderModeCameraController* camera = m_Camera.get();
    return camera != nullptr && camera->IsCameraActive() ? camera : nullptr;
}

// The visual decides the source: an object that has one but no renderers in it sends two empty
// lists and does not fall back to its node. Both lists are locals passed by address, so the
// pointers hold only for the duration of the HighlightRenderers call.
void BuilderCameraSelectionHighlight::HighlightGridObject(GridObject* gridObject) {
    BuilderModeCameraController* camera = ActiveCamera();
    if (camera == nullptr || gridObject == nullptr) return;
    std::vector<Engine::Renderer*> meshes;
    std::vector<Engine::Renderer*> skinned;
    if (const AssetVisual* visual = gridObject->Visual()) {
        for (Engine::MeshRenderer* renderer : visual->GetAllAssetsOfType<Engine::MeshRenderer>())
            meshes.push_back(renderer);
        for (Engine::SkinnedMeshRenderer* renderer : visual->GetAllAssetsOfType<Engine::SkinnedMeshRenderer>())
            skinned.push_back(renderer);
    } else {
        // A piece whose meshes stand in its own template, with no visual
        // loaded for it, is outlined through the meshes under its node.
        for (Engine::MeshRenderer* renderer : gridObject->GetComponentsInChildren<Engine::MeshRenderer>())
            meshes.push_back(renderer);
        for (Engine::SkinnedMeshRenderer* renderer : gridObject->GetComponentsInChildren<Engine::SkinnedMeshRenderer>())
            skinned.push_back(renderer);
    }
    camera->HighlightRenderers(&meshes, &skinned);
}

void BuilderCameraSelectionHighlight::OnGridObjectSelected(GridObject* gridObject) {
    // Tested here as well as in HighlightGridObject, because the colour request below must also be
    // skipped without an active camera.
    if (ActiveCamera() == nullptr || gridObject == nullptr) return;
    HighlightGridObject(gridObject);
    if (VFXHandler* effects = RacingServices::Get<VFXHandler>())
        effects->SetHighlightDefaultColour(VFXHandler::eHighlightRequestType::NONE, gridObject);
}

void BuilderCameraSelectionHighlight::OnGridObjectDragMoved(GridObject* gridObject) { HighlightGridObject(gridObject); }

bool BuilderCameraSelectionHighlight::OnGridObjectDeselected(
    GridObject* /*gridObject*/, IGridObjectTouchBehaviour* /*interceptingTouchBehaviour*/) {
    if (BuilderModeCameraController* camera = m_Camera.get()) camera->HighlightRenderers(nullptr);
    return false;
}

}  // namespace Tamsel::Racing

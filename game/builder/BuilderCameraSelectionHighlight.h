// The builder camera's part in the selection: while the builder camera is
// active, the selected grid object and the object being dragged are
// outlined through the camera's highlight (in the highlight's default
// colour for that object unless an invalid request is pending), and the
// outline goes when the object is let go. It sits in the deselect chain at
// the camera's priority and never takes a drop.
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "game/grid/IGridObjectTouchBehaviour.h"

namespace Tamsel::Racing {

class BuilderModeCameraController;

class BuilderCameraSelectionHighlight final : public IGridObjectTouchBehaviour {
public:
    BuilderCameraSelectionHighlight() = default;
    BuilderCameraSelectionHighlight(const BuilderCameraSelectionHighlight&) = delete;
    BuilderCameraSelectionHighlight& operator=(const BuilderCameraSelectionHighlight&) = delete;
    ~BuilderCameraSelectionHighlight() override { CleanUp(); }

    /// Follows the scene's grid-object manager for this camera.
    void Initialize(BuilderModeCameraController* camera);
    void CleanUp();

    eGridObjectTouchPriority Priority() const override { return eGridObjectTouchPriority::CAMERA; }
    bool OnGridObjectDeselected(GridObject* gridObject, IGridObjectTouchBehaviour* interceptingTouchBehaviour) override;
    std::string_view BehaviourName() const override { return "BuilderCameraSelectionHighlight"; }

private:
    void OnGridObjectSelected(GridObject* gridObject);
    void OnGridObjectDragMoved(GridObject* gridObject);
    void HighlightGridObject(GridObject* gridObject);
    BuilderModeCameraController* ActiveCamera() const;

    Engine::Ref<BuilderModeCameraController> m_Camera;
    bool m_IsInitialized = false;
};

}  // namespace Tamsel::Racing

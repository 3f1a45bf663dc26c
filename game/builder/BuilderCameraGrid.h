// The builder camera's view of the scene's grid: the grid handler's plane
// and box, the grid-object manager's pieces and their touch bounds, and the
// camera controller's selection, drag and deselect callbacks hung on that
// manager (the camera sits in the deselect chain at its own priority and
// never takes a drop), with the stage touch manager given the camera
// handler. The builder's and the benchmark's contexts each own one and hand
// it to their camera controller before it initialises.
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "game/grid/IGridObjectTouchBehaviour.h"
#include "game/rendering/IBuilderCameraGrid.h"

namespace Tamsel::Racing {

class BuilderModeCameraController;

class BuilderCameraGrid final : public IBuilderCameraGrid, private IGridObjectTouchBehaviour {
public:
    BuilderCameraGrid() = default;
    BuilderCameraGrid(const BuilderCameraGrid&) = delete;
    BuilderCameraGrid& operator=(const BuilderCameraGrid&) = delete;
    ~BuilderCameraGrid() override { CleanUp(); }

    /// Gives the camera this grid (before the camera's own Initialize).
    void Initialize(BuilderModeCameraController* camera);
    /// Takes every callback back.
    void CleanUp();

    std::optional<GridFrame> Frame() const override;
    GridObject* StartPiece() const override;
    void ForEachFramedPiece(const std::function<void(GridObject&)>& visit) const override;
    std::optional<Engine::Bounds> TouchBounds(const GridObject& gridObject) const override;
    Engine::Vector3 Position(const GridObject& gridObject) const override;
    Engine::Component* AsComponent(GridObject& gridObject) const override;
    std::vector<Engine::Vector3> OccupiedGridPositions(GridObject& gridObject) const override;
    void HighlightRenderers(const GridObject& gridObject, std::vector<Engine::Renderer*>& meshes,
                            std::vector<Engine::Renderer*>& skinnedMeshes) const override;
    void ListenToSelection(IBuilderCameraSelectionListener* listener, bool listen) override;
    void RegisterDeselectBehaviour(IBuilderCameraSelectionListener* listener, bool registered) override;
    void AssignTouchCameraHandler(IDynamicCameraHandler* handler) override;

private:
    eGridObjectTouchPriority Priority() const override { return eGridObjectTouchPriority::CAMERA; }
    bool OnGridObjectDeselected(GridObject* gridObject, IGridObjectTouchBehaviour* interceptingTouchBehaviour) override;
    void OnPostProcessGridObjectDeselected(GridObject* gridObject) override;
    std::string_view BehaviourName() const override { return "BuilderModeCameraController"; }

    void OnGridObjectSelected(GridObject* gridObject);
    void OnGridObjectDragMoved(GridObject* gridObject);

    Engine::Ref<BuilderModeCameraController> m_Camera;
    IBuilderCameraSelectionListener* m_SelectionListener = nullptr;
    IBuilderCameraSelectionListener* m_DeselectListener = nullptr;
};

}  // namespace Tamsel::Racing

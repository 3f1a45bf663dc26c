// What the builder's cameras need of the grid and its objects, which this
// folder may not name: the grid's plane and box, the pieces a framing
// encloses, a piece's place, footprint and meshes, and the listeners the
// camera controller hangs on the grid-object manager and the stage touch
// manager while its camera is active. The builder implements it over the
// scene's grid handler and grid-object manager.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Component;
class Renderer;
}  // namespace Engine

namespace Tamsel::Racing {

class GridObject;
class IDynamicCameraHandler;

/// What a builder camera controller hears from the grid-object manager.
class IBuilderCameraSelectionListener {
public:
    virtual ~IBuilderCameraSelectionListener() = default;
    virtual void OnGridObjectSelected(GridObject* gridObject) = 0;
    virtual void OnGridObjectDragMoved(GridObject* gridObject) = 0;
    /// The camera never takes a drop: false.
    virtual bool OnGridObjectDeselected(GridObject* gridObject) = 0;
    virtual void OnPostProcessGridObjectDeselected(GridObject* gridObject) = 0;
};

class IBuilderCameraGrid {
public:
    /// The grid as the framing camera sees it (world space).
    struct GridFrame {
        Engine::Plane plane;
        Engine::Vector3 centre;                           // the grid box's centre
        Engine::Vector3 tileSize = Engine::Vector3::one;  // the reference tile's size
        int width = 0;                                    // tiles along x
        int depth = 0;                                    // tiles along z
    };

    virtual ~IBuilderCameraGrid() = default;

    /// None without a grid handler or its box.
    virtual std::optional<GridFrame> Frame() const = 0;
    virtual GridObject* StartPiece() const = 0;
    /// The pieces a whole-track framing encloses, snapping pieces first:
    /// those handling touch, then the free-form objects that are savable and
    /// handling touch.
    virtual void ForEachFramedPiece(const std::function<void(GridObject&)>& visit) const = 0;
    /// The world box of a piece's touch bounds collider; none without one.
    virtual std::optional<Engine::Bounds> TouchBounds(const GridObject& gridObject) const = 0;
    virtual Engine::Vector3 Position(const GridObject& gridObject) const = 0;
    /// The piece as the component it is.
    virtual Engine::Component* AsComponent(GridObject& gridObject) const = 0;
    /// The grid positions the piece's footprint covers (empty without one).
    virtual std::vector<Engine::Vector3> OccupiedGridPositions(GridObject& gridObject) const = 0;
    /// The renderers that outline the piece.
    virtual void HighlightRenderers(const GridObject& gridObject, std::vector<Engine::Renderer*>& meshes,
                                    std::vector<Engine::Renderer*>& skinnedMeshes) const = 0;

    /// Starts or stops the selection and drag callbacks (one subscription at most).
    virtual void ListenToSelection(IBuilderCameraSelectionListener* listener, bool listen) = 0;
    /// Puts the listener in the deselect chain at the camera's priority or takes it out.
    virtual void RegisterDeselectBehaviour(IBuilderCameraSelectionListener* listener, bool registered) = 0;
    /// Gives the builder's touch gestures the camera handler (none takes it back).
    virtual void AssignTouchCameraHandler(IDynamicCameraHandler* handler) = 0;
};

}  // namespace Tamsel::Racing

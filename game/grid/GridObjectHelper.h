// Questions about grid objects that several subsystems ask: whether an
// object is a plain terrain piece, which tile indexes its footprint covers,
// and the component of a type an object carries (made on a child node when
// it has none, as the track-file loader needs).
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "game/grid/GridObject.h"

namespace Tamsel::Racing {

class GridHandler;

class GridObjectHelper {
public:
    GridObjectHelper() = delete;

    /// Its own container, snapped to the grid, no track piece and a terrain component.
    static bool IsGridObjectGenericTerrainObject(GridObject* gridObject);
    /// Every grid object is its own container, so this is false for all of them.
    static bool IsGridObjectSubCompositeObject(GridObject* gridObject);
    /// Appends the tile index (+ offset) of every footprint cell, unless the
    /// object is optional; a cell off the grid gives offset - 1.
    static void GetTileIndexes(GridObject* gridObject, std::vector<int>& indexes, const GridHandler* gridHandler,
                               int indexOffset);

    /// The object's component of type T, or a new one on a child node called
    /// `sceneNodeName`, added to the object initialized and re-parented.
    template <typename T>
    static T* InstantiateNewComponent(GridObject* gridObject, const std::string& sceneNodeName) {
        if (gridObject == nullptr) return nullptr;
        if (T* existing = gridObject->GetGridObjectComponent<T>()) return existing;
        Engine::GameObject* node = Engine::GameObject::Create(sceneNodeName, gridObject->transform());
        T* component = node->AddComponent<T>();
        gridObject->AddGridObjectComponent(component, true, true);
        return component;
    }
};

}  // namespace Tamsel::Racing

// The game's loader of grid items: it instantiates a grid object from a
// loaded template for the tray, the track loader and the puzzle and endless
// spawners, and loads a grid object's built-in template by its item id. The
// stage that registered itself as the main stage initialises the objects it
// instantiates; a stage registers itself when it initialises and clears the
// registration at its clean-up, only while it is still the main stage.
//
// Item ids also come from track files, which are outside input: an id is
// checked (IsSafeItemId) before it becomes part of a resource path.
#pragma once

#include <string_view>

#include "engine/Object.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Racing {

class GridObject;
class Stage;
namespace Grids {
class IGridStage;
}

class GridItemLoader {
public:
    GridItemLoader() = delete;

    /// The registered main stage, or null (also once it was destroyed).
    static Stage* MainStage();
    /// The main stage's grid side (null once the stage is gone).
    static Grids::IGridStage* MainGridStage();
    /// The stage arrives as a weak handle, made where the stage's class is
    /// known, with its grid side, which initialises the objects loaded here.
    static void RegisterAsMainStage(Engine::Ref<Stage> stage, Grids::IGridStage* gridStage = nullptr);
    /// Clears the main stage only when it is that stage.
    static void UnRegisterAsMainStage(Stage* stage);

    /// Letters, digits, '_' and '-', 1 to 128 of them: nothing that can leave a folder.
    static bool IsSafeItemId(std::string_view itemId);

    /// Instantiates the template, takes its grid object (the copy is destroyed
    /// when it has none), drops "(Clone)" from the node's name and, when asked,
    /// initialises it with the given stage or else the main stage. Null when
    /// the template or its grid object is missing.
    static GridObject* InstantiateGridObjectFromResourceObject(const Engine::GameObject* gridObjectAsset,
                                                               bool initializeObject,
                                                               Grids::IGridStage* stage = nullptr);
    /// The built-in template at the folder followed by the item id, when it
    /// holds a grid object; null (logged) for an unsafe id or a missing one.
    static const Engine::GameObject* GetGridObjectResourceObject(std::string_view itemId, std::string_view folderPath);
};

}  // namespace Tamsel::Racing

/*
 * Keeps one process-wide record of the main stage and uses it to finish the grid objects it
 * instantiates. Built-in items pass through two calls: the id is checked and its template loaded,
 * then the template is copied, its node renamed and, on request, the object initialised. Both
 * calls report failure as null, so callers must test each result before going on. A stage has to
 * be registered before objects are made with initialisation requested and no stage of their own,
 * or they are initialised without one.
 */
#include "game/builder/GridItemLoader.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "framework/core/logging/Detamsel.h"
#include "game/grid/GridObject.h"
#include "game/grid/files/IGridStage.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kLogTag = "GridItemLoader";
constexpr std::string_view kCloneSuffix = "(Clone)";
constexpr std::size_t kMaxItemIdLength = 128;

// The grid side is a plain pointer belonging to the stage, so it may be used only while the weak
// handle beside it still resolves.
struct MainStageRecord {
    Engine::Ref<Stage> stage;
    Grids::IGridStage* gridStage = nullptr;
};

// The record is built on the first call, which also adds the reset hook exactly once. The hook
// calls back into this function, which works because it runs after the static has been built.
MainStageRecord& MainStageRef() {
    static MainStageRecord s_MainStage = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.GridItemLoader", [] { MainStageRef() = {}; });
        return MainStageRecord();
    }();
    return s_MainStage;
}

}  // namespace

Stage* GridItemLoader::MainStage() { return MainStageRef().stage.get(); }

// The raw pointer is handed out only after the stage handle resolves, so a grid side registered
// with a null stage is not returned either.
Grids::IGridStage* GridItemLoader::MainGridStage() {
    const MainStageRecord& record = MainStageRef();
    return record.stage.get() != nullptr ? record.gridStage : nullptr;
}

void GridItemLoader::RegisterAsMainStage(Engine::Ref<Stage> stage, Grids::IGridStage* gridStage) {
    MainStageRef() = {std::move(stage), gridStage};
}

// When a new stage registers before the old one finishes its clean-up, the old stage no longer
// matches and the new registration survives.
void GridItemLoader::UnRegisterAsMainStage(Stage* stage) {
    if (MainStageRef().stage.get() == stage) MainStageRef() = {};
}

bool GridItemLoader::IsSafeItemId(std::string_view itemId) {
    if (itemId.empty() || itemId.size() > kMaxItemIdLength) return false;
    return std::all_of(itemId.begin(), itemId.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

GridObject* GridItemLoader::InstantiateGridObjectFromResourceObject(const Engine::GameObject* gridObjectAsset,
                                                                    bool initializeObject, Grids::IGridStage* stage) {
    if (gridObjectAsset == nullptr) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(gridObjectAsset, nullptr, false);
    GridObject* gridObject = copy != nullptr ? copy->GetComponent<GridObject>() : nullptr;
    if (gridObject == nullptr) {
        Debugging::Detamsel::LogErrorFormat(kLogTag, "{0} holds no grid object; nothing is instantiated.",
                                            gridObjectAsset->name());
        if (copy != nullptr) Engine::Object::Destroy(copy);
        return nullptr;
    }
    std::string name = copy->name();
    // The first occurrence is cut, then trailing spaces go: "Ramp (Clone)" becomes "Ramp " and
    // then "Ramp".
    if (const auto at = name.find(kCloneSuffix); at != std::string::npos) {
        name.erase(at, kCloneSuffix.size());
        while (!name.empty() && name.back() == ' ') name.pop_back();  // the engine puts a space before it
        copy->setName(std::move(name));
    }
    if (initializeObject) {
        // An explicit stage wins over the main stage. With neither, the object initialises itself
        // with a null stage.
        if (Grids::IGridStage* initializer = stage != nullptr ? stage : MainGridStage())
            initializer->InitializeStageGridObject(gridObject, true);
        else
            gridObject->Initialize(nullptr, true);
    }
    return gridObject;
}

const Engine::GameObject* GridItemLoader::GetGridObjectResourceObject(std::string_view itemId,
                                                                      std::string_view folderPath) {
    if (!IsSafeItemId(itemId)) {
        Debugging::Detamsel::LogErrorFormat(kLogTag, "The item id \"{0}\" is refused; nothing is loaded.",
                                            itemId.substr(0, kMaxItemIdLength));
        return nullptr;
    }
    // No separator is added, so the folder must end with its own: "Items/" and "Ramp" give
    // "Items/Ramp".
    const Engine::GameObject* asset = Engine::Content::LoadTemplate(std::string(folderPath).append(itemId));
    if (asset != nullptr && asset->GetComponent<GridObject>() == nullptr) {
        Debugging::Detamsel::LogErrorFormat(kLogTag, "{0}{1} holds no grid object.", folderPath, itemId);
        return nullptr;
    }
    return asset;
}

}  // namespace Tamsel::Racing

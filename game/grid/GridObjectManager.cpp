#include "game/grid/GridObjectManager.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Racing {

namespace {

bool Holds(const std::vector<Engine::Ref<GridObject>>& list, const GridObject* gridObject) {
    return std::any_of(list.begin(), list.end(), [gridObject](const auto& ref) { return ref.get() == gridObject; });
}

void Erase(std::vector<Engine::Ref<GridObject>>& list, const GridObject* gridObject) {
    std::erase_if(list, [gridObject](const auto& ref) { return ref.get() == gridObject; });
}

void DropDestroyed(std::vector<Engine::Ref<GridObject>>& list) {
    std::erase_if(list, [](const auto& ref) { return ref.get() == nullptr; });
}

/// Cleans the object up (it leaves its tiles and the register) and destroys its node.
void CleanUpAndDestroy(GridObject* gridObject) {
    if (!gridObject->HasCleanedUp()) gridObject->CleanUp();
    Engine::Object::Destroy(gridObject->gameObject());
}

/// Destroys every object of the list, last first, and empties it.
void DestroyAll(std::vector<Engine::Ref<GridObject>>& list) {
    std::vector<Engine::Ref<GridObject>> objects;
    objects.swap(list);
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        if (GridObject* gridObject = it->get()) CleanUpAndDestroy(gridObject);
    }
}

}  // namespace

void GridObjectManager::RegisterGridObject(GridObject* gridObject) {
    if (gridObject == nullptr || IsRegistered(gridObject)) return;
    (gridObject->IsFreeForm() ? m_FreeFormGridObjects : m_SnappingGridObjects).emplace_back(gridObject);
}

void GridObjectManager::UnregisterGridObject(GridObject* gridObject) {
    if (gridObject == nullptr) return;
    Erase(m_SnappingGridObjects, gridObject);
    Erase(m_FreeFormGridObjects, gridObject);
    Erase(m_DeletedGridObjects, gridObject);
    if (m_EndPiece.get() == gridObject) m_EndPiece = nullptr;
}

bool GridObjectManager::IsRegistered(const GridObject* gridObject) const {
    return Holds(m_SnappingGridObjects, gridObject) || Holds(m_FreeFormGridObjects, gridObject);
}

void GridObjectManager::DeleteGridObject(GridObject* gridObject) {
    if (gridObject == nullptr || !IsRegistered(gridObject)) return;
    Erase(m_SnappingGridObjects, gridObject);
    Erase(m_FreeFormGridObjects, gridObject);
    if (m_EndPiece.get() == gridObject) m_EndPiece = nullptr;
    if (m_EnableDeletedCache) {
        gridObject->gameObject()->SetActive(false);
        m_DeletedGridObjects.emplace_back(gridObject);
    } else {
        CleanUpAndDestroy(gridObject);
    }
}

void GridObjectManager::UpdateAllRegisteredGridObjects(float deltaTime) {
    // By index: an object may register or destroy others during its update.
    for (std::size_t i = 0; i < m_SnappingGridObjects.size(); ++i) {
        if (GridObject* gridObject = m_SnappingGridObjects[i].get()) gridObject->UpdateGridObject(deltaTime);
    }
    for (std::size_t i = 0; i < m_FreeFormGridObjects.size(); ++i) {
        if (GridObject* gridObject = m_FreeFormGridObjects[i].get()) gridObject->UpdateGridObject(deltaTime);
    }
}

void GridObjectManager::LateUpdateAllRegisteredGridObjects(float deltaTime) {
    for (std::size_t i = 0; i < m_SnappingGridObjects.size(); ++i) {
        if (GridObject* gridObject = m_SnappingGridObjects[i].get()) gridObject->LateUpdateGridObject(deltaTime);
    }
    for (std::size_t i = 0; i < m_FreeFormGridObjects.size(); ++i) {
        if (GridObject* gridObject = m_FreeFormGridObjects[i].get()) gridObject->LateUpdateGridObject(deltaTime);
    }
}

void GridObjectManager::LateUpdateManager(float /*deltaTime*/) {
    DropDestroyed(m_SnappingGridObjects);
    DropDestroyed(m_FreeFormGridObjects);
    DropDestroyed(m_DeletedGridObjects);
}

void GridObjectManager::DestroyAllRegisteredObjects() {
    DestroyAll(m_FreeFormGridObjects);
    DestroyAll(m_SnappingGridObjects);
    if (m_EnableDeletedCache) DestroyAll(m_DeletedGridObjects);
    m_DeletedGridObjects.clear();
    m_EndPiece = nullptr;
}

void GridObjectManager::OnRaceValidated() {
    for (std::size_t i = 0; i < m_SnappingGridObjects.size(); ++i) {
        if (GridObject* gridObject = m_SnappingGridObjects[i].get()) gridObject->OnRaceValidated();
    }
    for (std::size_t i = 0; i < m_FreeFormGridObjects.size(); ++i) {
        if (GridObject* gridObject = m_FreeFormGridObjects[i].get()) gridObject->OnRaceValidated();
    }
}

void GridObjectManager::DescribeFields(Engine::FieldTable<GridObjectManager>& fields) {
    fields.Field("EnableDeletedCache", &GridObjectManager::m_EnableDeletedCache);
}

}  // namespace Tamsel::Racing

#include "game/builder/StageTouchManager.h"

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void StageTouchManager::CleanUp() {
    ForceInactiveState();
    m_GridObjectManager = nullptr;
    m_OnStageTouchBegan.Clear();
    m_OnStageTouchMoved.Clear();
    m_OnStageTouchEnded.Clear();
}

void StageTouchManager::SetGridObjectManager(Engine::Behaviour* gridObjectManager) {
    if (gridObjectManager != nullptr && dynamic_cast<IStageTouchGridObjectReceiver*>(gridObjectManager) == nullptr) {
        Engine::Debug::LogError("[StageTouchManager] " + gridObjectManager->name() +
                                " cannot take grid-object touches; the router keeps its manager.");
        return;
    }
    m_GridObjectManager = gridObjectManager;
}

IStageTouchGridObjectReceiver* StageTouchManager::GridObjectManager() const {
    return dynamic_cast<IStageTouchGridObjectReceiver*>(m_GridObjectManager.get());
}

void StageTouchManager::SetState(std::string_view id) {
    if (id == m_StateID) return;
    // Leaving the drag forgets the dragged object.
    if (m_StateID == eStageTouchManagerStateID::DRAG) m_DraggedGridObject = nullptr;
    m_StateID = id;
}

void StageTouchManager::ForceInactiveState() { SetState(eStageTouchManagerStateID::INACTIVE); }

void StageTouchManager::OnGridObjectTouchBegan(GridObject* gridObject, const Input::TouchEvent& touchEvent) {
    if (!m_IsEnabled) return;
    m_MostRecentTouchEvent = touchEvent;
    IStageTouchGridObjectReceiver* manager = GridObjectManager();
    // A new touch of the dragging finger means its end never reached the
    // router (the object went away mid-drag): the drag is over.
    if (m_StateID == eStageTouchManagerStateID::DRAG && touchEvent.FingerId == m_DragFingerId) ForceInactiveState();
    if (m_StateID == eStageTouchManagerStateID::INACTIVE) {
        if (gridObject != nullptr) {
            if (manager != nullptr) manager->OnGridObjectTouchBegan(gridObject);
            SetState(eStageTouchManagerStateID::DRAG);
            m_DraggedGridObject = gridObject;
            m_DragFingerId = touchEvent.FingerId;
        } else {
            SetState(eStageTouchManagerStateID::GRID_TOUCH);
            if (manager != nullptr) manager->ForceDeselectGridObject();
        }
    }
    // Seam: a second finger starting a pinch; track builder (subsystem 8).
    m_OnStageTouchBegan.Invoke(gridObject, touchEvent);
}

void StageTouchManager::OnGridObjectTouchMoved(GridObject* gridObject, const Input::TouchEvent& touchEvent) {
    if (!m_IsEnabled) return;
    m_MostRecentTouchEvent = touchEvent;
    if (m_StateID == eStageTouchManagerStateID::DRAG && gridObject != nullptr && gridObject == m_DraggedGridObject) {
        if (IStageTouchGridObjectReceiver* manager = GridObjectManager()) manager->OnGridObjectTouchMoved(gridObject);
    }
    m_OnStageTouchMoved.Invoke(gridObject, touchEvent);
}

void StageTouchManager::OnGridObjectTouchEnded(GridObject* gridObject, const Input::TouchEvent& touchEvent) {
    if (!m_IsEnabled) return;
    m_MostRecentTouchEvent = touchEvent;
    if (m_StateID == eStageTouchManagerStateID::DRAG && gridObject != nullptr && gridObject == m_DraggedGridObject) {
        if (IStageTouchGridObjectReceiver* manager = GridObjectManager()) manager->OnGridObjectTouchEnded(gridObject);
        ForceInactiveState();
    } else if (m_StateID == eStageTouchManagerStateID::GRID_TOUCH) {
        ForceInactiveState();
    }
    m_OnStageTouchEnded.Invoke(gridObject, touchEvent);
}

void StageTouchManager::DescribeFields(Engine::FieldTable<StageTouchManager>& fields) {
    fields.Field("m_IsEnabled", &StageTouchManager::m_IsEnabled);
}

}  // namespace Tamsel::Racing

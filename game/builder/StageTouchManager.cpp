#include "game/builder/StageTouchManager.h"

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Racing {

void StageTouchManager::CleanUp() {
    m_OnStageTouchBegan.Clear();
    m_OnStageTouchMoved.Clear();
    m_OnStageTouchEnded.Clear();
}

void StageTouchManager::OnGridObjectTouchBegan(GridObject* gridObject, const Input::TouchEvent& touchEvent) {
    if (m_IsEnabled) m_OnStageTouchBegan.Invoke(gridObject, touchEvent);
}

void StageTouchManager::OnGridObjectTouchMoved(GridObject* gridObject, const Input::TouchEvent& touchEvent) {
    if (m_IsEnabled) m_OnStageTouchMoved.Invoke(gridObject, touchEvent);
}

void StageTouchManager::OnGridObjectTouchEnded(GridObject* gridObject, const Input::TouchEvent& touchEvent) {
    if (m_IsEnabled) m_OnStageTouchEnded.Invoke(gridObject, touchEvent);
}

void StageTouchManager::DescribeFields(Engine::FieldTable<StageTouchManager>& fields) {
    fields.Field("m_IsEnabled", &StageTouchManager::m_IsEnabled);
}

}  // namespace Tamsel::Racing

/*
 * Forwards each pointer click to the listeners without the event's data.
 */
#include "tools/level_editor/GUIEventListener.h"

namespace Tamsel::Racing::LevelEditor {

void GUIEventListener::OnPointerClick(Engine::PointerEventData& eventData) {
    (void)eventData;
    m_OnPointerClickAction.Invoke();
}

}  // namespace Tamsel::Racing::LevelEditor

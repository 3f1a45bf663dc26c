// Turns the canvas UI's pointer clicks on its node into an event: the combo
// box listens on its input area to open its list.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/ui/EventHandlers.h"

namespace Tamsel::Racing::LevelEditor {

class GUIEventListener : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    /// Raised on every click on the node.
    Tamsel::Event<>& OnPointerClickAction() { return m_OnPointerClickAction; }

    void OnPointerClick(Engine::PointerEventData& eventData) override;

private:
    Tamsel::Event<> m_OnPointerClickAction;
};

}  // namespace Tamsel::Racing::LevelEditor

/*
 * Extends the base toggle so that two extra nodes follow its state. The base class handles the
 * change first, then each node that is set is switched, one being the inverse of the other.
 */
#include "game/framework/ui/EliteUIToggleButton.h"

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Racing {

void EliteUIToggleButton::SetButtonOn(bool buttonOn) {
    UIToggleButton::SetButtonOn(buttonOn);
    if (Engine::GameObject* on = m_ButtonOnAdditionalVisual.get()) on->SetActive(buttonOn);
    if (Engine::GameObject* off = m_ButtonOffAdditionalVisual.get()) off->SetActive(!buttonOn);
}

void EliteUIToggleButton::DescribeFields(Engine::FieldTable<EliteUIToggleButton>& f) {
    f.Field("m_ButtonOnAdditionalVisual", &EliteUIToggleButton::m_ButtonOnAdditionalVisual);
    f.Field("m_ButtonOffAdditionalVisual", &EliteUIToggleButton::m_ButtonOffAdditionalVisual);
}

}  // namespace Tamsel::Racing

/*
 * Turns a tap on a UI button into an event that carries this component's edge, connected by Init
 * and disconnected by CleanUp.
 */
#include "game/cars/EdgeButton.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/buttons/UIButton.h"

namespace Tamsel::Racing {

void EdgeButton::Init() {
    if (UI::UIButton* button = m_EdgeUiButton.get())
        button->ButtonFiredResponse.Add({this, &EdgeButton::OnButtonFired});
}

void EdgeButton::OnButtonFired() { m_EdgeTypeButtonFired.Invoke(m_EdgeType, false); }

void EdgeButton::CleanUp() {
    if (UI::UIButton* button = m_EdgeUiButton.get())
        button->ButtonFiredResponse.Remove({this, &EdgeButton::OnButtonFired});
    // Drops every listener, so they must subscribe again if the button is initialised once more.
    m_EdgeTypeButtonFired.Clear();
}

void EdgeButton::DescribeFields(Engine::FieldTable<EdgeButton>& f) {
    f.Field("m_EdgeType", &EdgeButton::m_EdgeType);
    f.Field("m_EdgeUiButton", &EdgeButton::m_EdgeUiButton);
}

}  // namespace Tamsel::Racing

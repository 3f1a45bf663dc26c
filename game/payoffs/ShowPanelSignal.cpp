/*
 * Listens to a sequence's markers and shows the panel when one carries the expected name.
 */
#include "game/payoffs/ShowPanelSignal.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/ui/EliteUIPanel.h"

namespace Tamsel::Racing {

void ShowPanelSignal::DescribeFields(Engine::FieldTable<ShowPanelSignal>& f) {
    f.Field("m_Panel", &ShowPanelSignal::m_Panel);
}

void ShowPanelSignal::ShowPanel() {
    // An unset panel makes the signal do nothing.
    if (EliteUIPanel* panel = m_Panel.get()) panel->Show(panel->AnimationDuration(), false, true);
}

void ShowPanelSignal::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                               const Engine::Marker& marker) {
    // Markers are matched by exact name, so others on the same sequence pass by.
    if (marker.name == SIGNAL) ShowPanel();
}

}  // namespace Tamsel::Racing
